#pragma once

#include "ordavo/print/layout/schedule_lines.h"
#include "ordavo/print/print_data.h"

#include <QSizeF>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace ordavo::print {

struct Markup;

/// A layout run over its data: the finished pages, which the preview, the printer and a PDF file all paint.
class Paper {
public:
    /// Throws Error, naming the layout and the line.
    Paper(const Markup& layout, PrintData data);
    /// From one of the program's layouts, by its name in any case.
    Paper(const QString& layoutName, PrintData data);

    const QString& name() const;
    int pageCount() const;
    /// In points.
    QSizeF pageSize() const;
    bool isLandscape() const { return pageSize().width() > pageSize().height(); }

    /// Paints a page, counted from 0, with one point to the painter's unit.
    void paint(QPainter& painter, int page) const;
    /// Paints those pages, each fitted to the device's sheet. Throws Error.
    void print(QPagedPaintDevice& device, const std::vector<int>& pages) const;
    std::vector<int> allPages() const;
    /// Throws Error.
    void writePdf(const QString& path) const;
    /// Those pages, each fitted to a sheet of that layout. Throws Error.
    void writePdf(const QString& path, const std::vector<int>& pages, const QPageLayout& sheet) const;

    /// A page's words: a line for each band, its cells set apart by " | ".
    QString text(int page) const;
    /// All pages' words.
    QString text() const;
    /// The tables of the body, in their order, with the texts of their cells.
    const std::vector<PrintedTable>& tables() const;
    /// The lines of type of a page's header and footer, top to bottom, each the words on one baseline, set apart by
    /// " | " where they do not adjoin.
    QStringList marginLines(int page) const;

private:
    struct Contents;
    std::shared_ptr<const Contents> contents_;
};

} // namespace ordavo::print
