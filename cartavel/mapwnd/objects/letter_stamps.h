#pragma once

#include <QFont>
#include <QImage>

#include <array>
#include <functional>
#include <memory>

namespace cartavel {

class CLabelPath;

/// Writes in one label style by copying a picture of each letter, which is painted once. There is no kerning, but it is
/// many times faster than laying out and painting each of thousands of labels.
class LetterStamps {
public:
    LetterStamps(std::shared_ptr<const CLabelPath> style, const QFont& font);
    ~LetterStamps();

    /// False for a text with letters that may join or combine.
    static bool canWrite(const QString& text);
    /// Hands `stamp` each letter's picture and its upper left corner, and answers the area of the line written.
    QRect write(const std::function<void(QPoint, const QImage&)>& stamp, const QString& text, QPoint topLeft);

private:
    struct Stamp {
        QImage picture;
        QPoint offset;
        int advance = -1; ///< Until it is painted.
    };

    Stamp stampOf(QChar letter) const;

    std::shared_ptr<const CLabelPath> style_;
    QFont font_;
    int lineHeight_;
    std::array<Stamp, 256> stamps_;
};

} // namespace cartavel
