#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace cartavel {

/// A boxed text above the pointer, moved as far as needed to stay within the view.
class HoverTip {
public:
    HoverTip(const QString& text, QPoint pointer, QSize view);

    const QString& text() const { return text_; }
    QRect area() const { return area_; }
    void draw(QPainter& painter) const;

private:
    QString text_;
    QRect area_;
};

} // namespace cartavel
