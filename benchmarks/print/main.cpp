/*
 * Times a list of at least 500 pages in the preview and as a PDF, without a visible window. The
 * made-up rows are put into one PrintData, and each timed run lays out a new Paper from it, so
 * building the paper counts in both figures.
 */
#include "benchmarks/measure.h"
#include "ordavo/print/preview/page_view.h"
#include "ordavo/store/schema.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace ordavo;
using namespace ordavo::print;

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    constexpr int adjustments = 15'500, leastPages = 500;
    Records rows;
    for (int number = 0; number < adjustments; ++number) {
        // Adjustment numbers begin again at 0 after 9998, and miles and fuel alternate.
        rows.push_back(Record(schema::table("audtrack"), {{"adjnbr", number % 9999},
                                                          {"jur", "NM"},
                                                          {"jurname", "New Mexico"},
                                                          {"retperiod", QDate(2024, 3, 31)},
                                                          {"fueltype", "Diesel"},
                                                          {"adjtype", number % 2 ? "Miles" : "Fuel"},
                                                          {"type", "Missing trip"},
                                                          {"adjamount", number * 37},
                                                          {"post", true},
                                                          {"posted", true}}));
    }
    PrintData data;
    data.add("v_taxpayer", {}).select("v_audtrack", std::move(rows));
    // With fewer pages the figures would not be what their names say, so none is printed.
    if (Paper("audtrack2", data).pageCount() < leastPages)
        return 1;

    const QTemporaryDir folder;
    // Grabbing paints the view into a pixmap, so it need not be shown.
    const auto preview = [&] { PageView(Paper("audtrack2", data)).grab(); };
    const auto pdf = [&] { Paper("audtrack2", data).writePdf(folder.filePath("list.pdf")); };
    bench::report("print.preview_500_pages", bench::medianMilliseconds(3, preview), 1000, "ms");
    bench::report("print.pdf_500_pages", bench::medianMilliseconds(3, pdf), 5000, "ms");
}
