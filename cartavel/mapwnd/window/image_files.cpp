#include "cartavel/mapwnd/window/image_files.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace cartavel {

bool saveImage(const QImage& image, const QString& path, const char* format, int quality) {
    // Encoded first, because an encoder that writes to the file itself does not notice a full disk.
    QBuffer encoded;
    if (!image.save(&encoded, format, quality))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(encoded.data()) == encoded.size() && file.flush();
}

bool copyImage(const QImage& image) {
    if (image.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

} // namespace cartavel
