#pragma once

#include <QBrush>

namespace cartavel {

/// A faint stone grain in that colour, which tiles without a seam.
QBrush MakeTexturedBrush(QRgb colour);

} // namespace cartavel
