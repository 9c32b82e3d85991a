/*
 * Composes a layout over its data once, in the constructor, and afterwards only paints or reads
 * the finished pages. The body is composed and split into pages first, because the headers and
 * footers may print the number of pages and so must wait for it. All drawing goes through `paint`:
 * `print` calls it for each page asked for, and `writePdf` runs `print` on a PDF writer. Copies of
 * a Paper share one constant Contents, so they are cheap and cannot change each other.
 */
#include "ordavo/print/paper.h"

#include "ordavo/core/error.h"
#include "ordavo/print/files.h"
#include "ordavo/print/layout/composer.h"
#include "ordavo/print/layout/page_painter.h"
#include "ordavo/print/markup/sets_read.h"
#include "ordavo/print/markup/sources.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <numeric>

namespace ordavo::print {
namespace {

/// Between the body and the page's header or footer.
constexpr double bodyGap = 8;
// Ten units to a point, as there are 72 points to an inch.
constexpr int pdfResolution = 720;

// Puts a separator between two words by where they stand. After words that end at x 100, the next
// on the same baseline joins on directly at 100.5 and gets " | " at 140; on a lower baseline it is
// a wrapped line and gets a space if it starts left of 100, else " | ".
QString textOf(const Band& band, const Typefaces& faces) {
    QString text;
    double end = 0;
    float baseline = 0;
    for (const Band::Words& words : band.words) {
        const bool adjoins = words.baseline == baseline && std::abs(words.x - end) < 1;
        const bool wraps = words.baseline > baseline && words.x < end;
        text += (text.isEmpty() || adjoins ? "" : wraps ? " " : " | ") + words.text;
        end = words.x + faces.width(words.text, words.font);
        baseline = words.baseline;
    }
    return text.replace(QChar::Nbsp, ' ');
}

/// The words of the bands, one band for each baseline, from the top.
Bands linesOf(const Page& placed) {
    std::map<qint64, Band> lines; // By the baseline in hundredths of a point, which rounding cannot part.
    for (const PlacedBand& band : placed) {
        // Each word is copied, as the band itself belongs to the finished page and must not move.
        for (Band::Words words : band.band->words) {
            words.baseline += float(band.y);
            lines[qRound64(words.baseline * 100)].words.push_back(words);
        }
    }
    Bands bands;
    for (auto& [baseline, line] : lines) {
        std::ranges::sort(line.words, {}, &Band::Words::x);
        // `textOf` compares baselines exactly. Words that share a key may still differ by a
        // fraction, and without this adjoining words would be set apart.
        for (Band::Words& words : line.words)
            words.baseline = line.words.front().baseline;
        bands.push_back(std::make_shared<Band>(std::move(line)));
    }
    return bands;
}

} // namespace

struct Paper::Contents {
    QString name;
    QSizeF size;
    double margin = 0;
    Typefaces faces;
    std::vector<Page> pages;
    std::vector<Page> margins; ///< Each page's header and footer.
    std::vector<PrintedTable> tables;
};

// A layout that fails for want of rows names every set it lacks, not just the first.
Paper::Paper(const Markup& layout, PrintData data) try {
    auto contents =
        std::make_shared<Contents>(Contents{layout.name, look::paper(layout.landscape), look::sideMargin(layout)});
    const Typesetter setter(contents->faces);
    // Reads `data` by reference, so a variable set later shows in the next blocks composed.
    const auto bandsOf = [&](const Blocks& blocks, std::vector<PrintedTable>* tables = nullptr) {
        return compose(blocks, data, setter, contents->size.width() - 2 * contents->margin, layout.letter, tables);
    };

    const Bands body = bandsOf(layout.body, &contents->tables);
    // The real count is known only after `paginate`, which in turn needs the heights of the header
    // and footer. They are therefore measured here as page 1 of 1, and composed anew for each page
    // below.
    data.set("page", 1).set("pages", 1);
    const double footerTop = contents->size.height() - look::bottomMargin - heightOf(bandsOf(layout.footer));
    const double top = look::topMargin + (layout.header.empty() ? 0 : heightOf(bandsOf(layout.header)) + bodyGap);
    // The first page starts its body at the top margin if it has no header; the later ones start
    // below the header. A header 30 points high puts the body 38 below the margin, with the gap of
    // 8.
    contents->pages = paginate(body, {layout.headerOnFirstPage ? top : look::topMargin, top, footerTop - bodyGap});

    int number = 0;
    data.set("pages", contents->pages.size());
    for (Page& page : contents->pages) {
        data.set("page", ++number);
        Page& margins = contents->margins.emplace_back();
        if (number > 1 || layout.headerOnFirstPage)
            stack(margins, bandsOf(layout.header), look::topMargin);
        page.insert(page.begin(), margins.begin(), margins.end());
        // Marks where the footer begins in `margins`, so that only the footer goes behind the
        // body. The page then reads header, body, footer, which is the order `text` gives.
        const auto headerSize = qsizetype(margins.size());
        stack(margins, bandsOf(layout.footer), footerTop);
        page.insert(page.end(), margins.begin() + headerSize, margins.end());
    }
    contents_ = std::move(contents);
} catch (const Error&) {
    // If no set turns out to be missing, the first error goes on to the caller. The handler can
    // still use the parameters, but no longer the members.
    refuseMissingSets(layout, data);
    throw;
}

Paper::Paper(const QString& layoutName, PrintData data)
    : Paper(parseMarkup(layoutName, sources::text(sources::Kind::Layout, layoutName)), std::move(data)) {}

const QString& Paper::name() const {
    return contents_->name;
}

int Paper::pageCount() const {
    return int(contents_->pages.size());
}

QSizeF Paper::pageSize() const {
    return contents_->size;
}

void Paper::paint(QPainter& painter, int page) const {
    painter.save();
    // Only the side margin is added here; the bands' heights on the page already count from the
    // top of the sheet.
    painter.translate(contents_->margin, 0);
    paintPage(painter, contents_->pages.at(page), contents_->faces);
    painter.restore();
}

std::vector<int> Paper::allPages() const {
    std::vector<int> pages(pageCount());
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

void Paper::print(QPagedPaintDevice& device, const std::vector<int>& pages) const {
    const Error failure("The printer did not take the pages. Is one installed and switched on?");
    QPainter painter;
    if (!painter.begin(&device))
        throw failure;
    // The smaller ratio keeps the whole page on the sheet in its proportions. A page 612 points
    // wide on a device 6120 units wide is scaled by 10, unless the height allows less.
    const double scale = std::min(device.width() / pageSize().width(), device.height() / pageSize().height());
    painter.scale(scale, scale);
    for (const int& page : pages) {
        // The first page goes on the sheet that `begin` has opened. It is known by its address,
        // not its number, so a list may name a page twice.
        if (&page != pages.data() && !device.newPage())
            throw failure;
        paint(painter, page);
    }
    if (!painter.end())
        throw failure;
}

void Paper::writePdf(const QString& path) const {
    writePdf(path, allPages(),
             {QPageSize(QPageSize::Letter), isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
}

void Paper::writePdf(const QString& path, const std::vector<int>& pages, const QPageLayout& sheet) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(name());
    writer.setCreator("Ordavo");
    writer.setResolution(pdfResolution);
    writer.setPageLayout(sheet);
    print(writer, pages);
    // Reached only if every page was painted, so a failure before this leaves the file at `path`
    // as it was. The buffer is complete, as ending the painter in `print` finishes the document.
    writeFile(path, buffer.data());
}

QString Paper::text(int page) const {
    QString text;
    for (const PlacedBand& placed : contents_->pages.at(page)) {
        // Bands without words, such as bare rules, give no empty line.
        if (!placed.band->words.empty())
            text += textOf(*placed.band, contents_->faces) + '\n';
    }
    return text;
}

const std::vector<PrintedTable>& Paper::tables() const {
    return contents_->tables;
}

QStringList Paper::marginLines(int page) const {
    QStringList lines;
    // Unlike `text`, this joins words from different bands when they share a baseline.
    for (const BandPtr& line : linesOf(contents_->margins.at(page)))
        lines.append(textOf(*line, contents_->faces));
    return lines;
}

QString Paper::text() const {
    QString all;
    for (const int page : allPages())
        all += text(page);
    return all;
}

} // namespace ordavo::print
