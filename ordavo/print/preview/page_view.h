#pragma once

#include "ordavo/print/paper.h"

#include <QAbstractScrollArea>

namespace ordavo::print {

/// A paper's pages, one under the other. Only those in view are painted, however many there are.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// Zooms that follow the window's size; any other is a percentage.
    static constexpr int wholePage = -1, pageWidth = -2;
    static constexpr int trueSize = 100;

    explicit PageView(Paper paper, QWidget* parent = nullptr);

    /// Counted from 0.
    int currentPage() const;
    void showPage(int page);
    void setZoom(int zoom);

signals:
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit();
    QSize pagePixels() const { return (paper_.pageSize() * scale_).toSize(); }
    /// From the top of one page to the top of the next.
    int pitch() const;

    Paper paper_;
    int zoom_ = trueSize;
    double scale_ = 1;
};

} // namespace ordavo::print
