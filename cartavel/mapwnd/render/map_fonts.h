#pragma once

#include <QFont>

namespace cartavel {

/// Sizes are pixels of the view, so a print looks like the window.
QFont sansFont(int pixels, QFont::Weight weight = QFont::Normal);
QFont labelFont(int pixels);
QFont shieldFont(float shieldScale);
/// Place names at street level.
QFont titleFont();
/// The legend and the hover tip.
QFont captionFont();

} // namespace cartavel
