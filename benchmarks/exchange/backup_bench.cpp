#include "benchmarks/exchange/bare_insert.h"
#include "benchmarks/measure.h"
#include "ordavo/exchange/backup/backup.h"
#include "ordavo/exchange/backup/restore.h"
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/forms/xml_table_form.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/exchange/utilities/data_utilities.h"
#include "tests/ordavo/support/large_inputs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

using namespace ordavo;
using namespace ordavo::exchange;

namespace {

/// The large audit's number of rows: a million, or as many as BENCH_EXCHANGE_ROWS says.
int largeAuditRows() {
    bool isGiven = false;
    const int rows = qEnvironmentVariableIntValue("BENCH_EXCHANGE_ROWS", &isGiven);
    return isGiven && rows >= 5 ? rows : 1'000'000;
}

/// Each trip with three jurisdictions and a purchase: five rows a trip.
QString addLargeAudit(Store& store, int trips) {
    QString audit = store.insert("taxpayer", {{"name", "Large Freight"}}).keyid();
    const QDate quarter(2024, 3, 31);
    store.transaction([&] {
        for (int number = 0; number < trips; ++number) {
            const QString unit = QString::number(number % 400);
            const QString trip = store
                                     .insert("if_mlsrv", {{"taxpayerid", audit},
                                                          {"unitno", unit},
                                                          {"fueltype", "DIESEL"},
                                                          {"tripqtr", quarter},
                                                          {"tripdate", quarter.addDays(-number % 90)},
                                                          {"begodom", number * 7},
                                                          {"tripdesc", "Reno, NV to Boise, ID"}})
                                     .keyid();
            for (const char* code : {"NV", "OR", "ID"})
                store.insert("if_missm", {{"taxpayerid", audit},
                                          {"tripkeyid", trip},
                                          {"junitno", unit},
                                          {"jretperiod", quarter},
                                          {"jjurisdict", code},
                                          {"jmilesrep", number % 311},
                                          {"jmilesaud", number % 313}});
            store.insert("if_fuelp", {{"taxpayerid", audit},
                                      {"tripkeyid", trip},
                                      {"retperiod", quarter},
                                      {"name", "Truck Stop"},
                                      {"nogallons", Decimal::fromScaled(number % 15'000, 2)}});
        }
    });
    return audit;
}

/// A tenth of the audit's trip lines changed, a tenth of its purchases deleted and a tenth more trips added, so that a
/// merge of its next backup has rows of each kind to take: newer ones, new ones and ones that the archive no longer
/// holds.
void changeAudit(Store& store, const QString& audit, int trips) {
    store.transaction([&] {
        store.update(Query("if_missm").where("taxpayerid", audit).where("jmilesrep", Query::Test::Less, 31),
                     {{"jmilesaud", 1}});
        store.remove(Query("if_fuelp").where("taxpayerid", audit).where("nogallons", Query::Test::Less, Decimal(15)));
        const QDate quarter(2024, 6, 30);
        for (int number = 0; number < trips / 10; ++number)
            store.insert("if_mlsrv", {{"taxpayerid", audit},
                                      {"unitno", QString::number(number % 400)},
                                      {"fueltype", "DIESEL"},
                                      {"tripqtr", quarter},
                                      {"tripdate", quarter.addDays(-number % 90)},
                                      {"tripdesc", "Boise, ID to Reno, NV"}});
    });
}

/// Gives the seconds, for the ratios.
double measure(const std::string& name, const std::function<void()>& work) {
    const double seconds = bench::milliseconds(work) / 1000;
    bench::report("exchange." + name, seconds, 20, "s");
    return seconds;
}

/// A restore's time as a multiple of the bare insert of the same rows in the same run, so that it does not hang on the
/// speed of the machine. Other work during either still moves it.
void reportRatio(const std::string& name, double seconds, double bareInsert) {
    bench::report("exchange." + name + "_ratio", seconds / bareInsert, 4, "times");
}

/// Files of 10 MB that work growing with the square of their size would take hours on: read, or refused, at once.
void measureLargeFiles(const QTemporaryDir& home) {
    const auto measureFile = [](const std::string& name, const std::function<void()>& work) {
        bench::report("exchange." + name + "_10mb", bench::medianMilliseconds(3, work) / 1000, 2, "s");
    };
    const auto refused = [](const QByteArray& xml) {
        return [xml] {
            try {
                rowsFromXml(xml);
            } catch (const Error&) {
            }
        };
    };
    const QString download = home.filePath("download.xml");
    writeFile(download, large::xmlDownloadWithEntities(2'000'000));
    Store store(home.filePath("inload.sqlite"));
    Context context;
    addNewTaxpayer(store, context);
    measureFile("xml_inload", [&] { getxmlirp(store, context, readLines(download)); });
    const QByteArray rows = large::xmlTableOfSparseRows(430'000, 1);
    measureFile("xml_table_rows", [&] { rowsFromXml(rows); });
    measureFile("xml_table_columns", refused(large::xmlTableOfSparseRows(420'000, 420'000)));
    measureFile("xml_table_attributes", refused(large::xmlRowWithAttributes(870'000)));
}

/// The window that shows an XML file of megabytes on one line, from reading the file to the window standing painted.
/// Making its table is measured above.
void measureXmlViews(const QTemporaryDir& home) {
    Store store(home.filePath("view.sqlite"));
    Context context;
    Desktop desktop;
    Workspace workspace(store, context, Paths(home.path()), desktop);
    const auto measureView = [&](const std::string& name, const QByteArray& xml) {
        const QString path = home.filePath("view.xml");
        writeFile(path, xml);
        const Records rows = rowsFromXml(xml);
        const double milliseconds = bench::medianMilliseconds(3, [&] {
            XmlTableForm form({workspace}, path, rows.front().tablePtr(), rows, "The XML file has been read.");
            form.grab();
        });
        bench::report("exchange.xml_view_" + name, milliseconds / 1000, 1, "s");
    };
    measureView("one_line_10mb", large::xmlTableOfSparseRows(590'000, 1));
    measureView("long_value_5mb", large::xmlTableWithALongValue(5'000'000));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QTemporaryDir home;
    const Paths paths(home.path());
    paths.create();
    measureLargeFiles(home);
    const QString zip = home.filePath("backup.zip");
    std::optional<Store> source(paths.database());
    const int trips = largeAuditRows() / 5;
    const QString audit = addLargeAudit(*source, trips);
    measure("backup", [&] { backUpAudit(*source, paths, audit, zip); });
    source.reset();

    const double bareInsert = bareInsertSeconds(paths.database(), home.filePath("bare.sqlite"), audit);
    bench::report("exchange.bare_insert", bareInsert, 20, "s");
    Store target(home.filePath("target.sqlite"));
    const double total = measure("restore_total", [&] { restoreTotal(target, paths, zip); });
    const QString changedZip = home.filePath("changed.zip");
    source.emplace(paths.database());
    changeAudit(*source, audit, trips);
    backUpAudit(*source, paths, audit, changedZip);
    source.reset();
    const double merge = measure("restore_merge", [&] { restoreMerge(target, paths, audit, changedZip); });
    const double all = measure("restore_all", [&] { restoreAll(target, paths, zip); });
    reportRatio("restore_total", total, bareInsert);
    reportRatio("restore_merge", merge, bareInsert);
    reportRatio("restore_all", all, bareInsert);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bench::report("exchange.peak_memory", double(usage.ru_maxrss) / 1024, 300, "MiB");
    // After the peak of the backup's memory, of which the windows are no part.
    measureXmlViews(home);
}
