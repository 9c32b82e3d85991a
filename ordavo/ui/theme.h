#pragma once

#include <QIcon>

namespace ordavo {

/// Gives every window the same style, font and colours, whatever the desktop's.
void applyTheme();

/// One of our icons, by the name of its file in data/icons.
QIcon icon(const QString& name);

namespace colours {
constexpr QRgb focus = qRgb(255, 255, 0);
constexpr QRgb evenColumn = qRgb(223, 255, 223);
constexpr QRgb oddColumn = qRgb(223, 223, 223);
constexpr QRgb totals = qRgb(192, 255, 255);
constexpr QRgb shownOnly = qRgb(240, 242, 245);
constexpr QRgb text = qRgb(26, 32, 41);
constexpr QRgb accent = qRgb(38, 92, 158);
} // namespace colours

} // namespace ordavo
