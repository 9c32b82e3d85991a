#pragma once

#include <QImage>

namespace cartavel {

constexpr int defaultQuality = -1;

/// True only when the whole picture has reached the file. `format` is "BMP" or "JPEG".
bool saveImage(const QImage& image, const QString& path, const char* format, int quality = defaultQuality);

bool copyImage(const QImage& image);

} // namespace cartavel
