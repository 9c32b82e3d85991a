#include "cartavel/host/host.h"
#include "cartavel/mapc/output/install_files.h"
#include "cartavel/mapdata/streets/exits_file.h"
#include "cartavel/routing/data_set.h"
#include "ordavo/exchange/backup/backup.h"
#include "ordavo/exchange/backup/restore.h"
#include "ordavo/exchange/backup/zip.h"
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/exchange/transfer/transfer_tables.h"
#include "ordavo/exchange/utilities/data_utilities.h"
#include "ordavo/ifta/rate_file.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/print/markup/markup.h"
#include "ordavo/print/paper.h"
#include "ordavo/print/word/rtf.h"
#include "ordavo/print/word/template_compiler.h"
#include "ordavo/store/dbf/reader.h"
#include "ordavo/store/dbf/writer.h"
#include "ordavo/store/settings.h"
#include "ordavo/store/store.h"
#include "ordavo/survey/mileage_reports.h"
#include "tests/cartavel/support/made_up_stations.h"
#include "tests/cartavel/support/test_streets.h"
#include "tests/cartavel/support/two_state_map.h"
#include "tests/ordavo/support/large_inputs.h"
#include "tests/ordavo/survey/reports.h"
#include "tests/support/locations.h"

#include <QApplication>
#include <QScopeGuard>
#include <QtEndian>

// A libFuzzer target with one row for each reader of outside data. A reader may refuse its input by throwing; anything
// else that goes wrong is a finding. $FUZZ_READER names the row and $FUZZ_CORPUS the folder that gets its seeds;
// without them the rows' names are printed.

namespace {

using namespace ordavo;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QString written(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

/// Metres east and north of node 2 of the map.
cartavel::MapPoint town(int east, int north) {
    return {cartavel::TwoStateMap::along(100).x + east, cartavel::TwoStateMap::along(100).y + north};
}

/// The folder of the map, with a road closed to some hazardous materials, an exit, and two truck stops linked to the
/// roads.
QString withStations(cartavel::TwoStateMap& map) {
    map.roadById(2).record.HazmatCodes = 1;
    const QString folder = map.folder();
    const cartavel::LatLon exit = *cartavel::CAlbersProjection().Inverse(town(0, 800));
    const cartavel::ExitRecord exits[] = {
        {cartavel::GetStateNo(u"TX"), "I-80", "5", qRound(exit.latitude * 1e6), qRound(exit.longitude * 1e6)}};
    cartavel::mapc::installFiles({{cartavel::CExitsFile::fileName, cartavel::encodeExitsFile(exits)}}, folder);
    cartavel::writeMadeUpStations(folder, {{{.position = map.along(200, 300), .Chain = 3}, {3, 0.25F}},
                                           {{.position = map.along(700, 300)}, {4, 0.25F}}});
    cartavel::Host host;
    host.answer(R"({"member":"DataPath","put":")" + folder.toUtf8() + "\"}");
    host.answer(R"({"member":"Initialize"})");
    host.answer(R"({"member":"HTSFromTSDat"})");
    cartavel::DataSet::resetShared();
    return folder;
}

/// Two towns of a few streets, one with an address range that a street of the other repeats.
QString withStreets(cartavel::TestStreets& streets) {
    streets.street("N MAIN ST", {town(0, 0), town(0, 400)}, 100, 198);
    streets.street("S MAIN ST", {town(0, 0), town(0, -400)}, 100, 198);
    streets.street("OAK AVE/KING BLVD", {town(-400, 400), town(0, 400)}, 1, 99);
    streets.street("OAK AVE", {town(0, 400), town(400, 400)}, 101, 199);
    streets.city = "BETA";
    streets.zip = 75002;
    streets.street("N MAIN ST", {town(2000, 0), town(2000, 400)}, 100, 198);
    return streets.folder();
}

/// An installation with one audit.
struct Installation {
    Installation() {
        store.execute("PRAGMA synchronous = OFF");
        loadSettings(store, context);
        exchange::addNewTaxpayer(store, context);
        store.insert("contacts", {{"taxpayerid", context.gauditid}, {"cname", "Ann Lee"}});
        QDir::setCurrent(home.path());
    }
    static Paths created(const Paths& paths) {
        paths.create();
        return paths;
    }

    QTemporaryDir home;
    Paths paths = created(Paths(home.path()));
    Store store{paths.database()};
    Context context;
    cartavel::TwoStateMap map;
    QString mapFolder = withStations(map);
    cartavel::TestStreets streets;
    QString streetFolder = withStreets(streets);
};

struct Reader {
    const char* name;
    std::function<QByteArrayList(Installation&)> seeds;
    std::function<void(Installation&, const QByteArray&)> read;
    /// The longest input to try, for a reader whose time might grow faster than its input. Left to itself libFuzzer
    /// tries no more than a megabyte.
    int longestInput = 0;
};

/// Inputs of a few megabytes, beside the ordinary seeds.
constexpr int aFewMegabytes = 4 << 20;

auto withLarge(std::function<QByteArrayList(Installation&)> seeds, const QByteArrayList& large) {
    return [seeds = std::move(seeds), large](Installation& at) { return seeds(at) + large; };
}

auto files(const QStringList& paths) {
    return [paths](Installation&) {
        QByteArrayList seeds;
        for (const QString& path : paths)
            seeds << contents(path.startsWith(':') ? path : locations::source(path));
        return seeds;
    };
}

auto texts(const QByteArrayList& seeds) {
    return [seeds](Installation&) { return seeds; };
}

auto download(const char* table, void (*inload)(Store&, Context&, const exchange::Download&)) {
    return [=](Installation& at, const QByteArray& bytes) {
        inload(at.store, at.context, exchange::stageDownload(at.store, table, written("input", bytes)));
    };
}

/// A table and its memo file travel as one input, with this between them.
const QByteArray memoMark = "|MEMO|";

QByteArrayList tableSeed(Installation& at) {
    const Record audit =
        *at.store.first(Query("taxpayer").only({"name", "audbegpd", "penrate", "locked", "comments", "timestamp"}));
    Record commented = audit;
    commented.set("comments", "A memo");
    dbf::Writer writer("seed.dbf", audit.tablePtr());
    writer.add(audit);
    writer.add(commented);
    writer.finish();
    return {contents(at.paths.resolve("seed.dbf")) + memoMark + contents(at.paths.resolve("seed.fpt"))};
}

void readTable(Installation&, const QByteArray& bytes) {
    const qsizetype mark = bytes.indexOf(memoMark);
    written("input.fpt", mark < 0 ? QByteArray() : bytes.mid(mark + memoMark.size()));
    dbf::Reader(written("input.dbf", bytes.left(mark)), dbf::Dialect::Lossless).rows();
}

/// Each kind of row that the sample file has, once: a surcharge, a footnote, a rate that changes in the quarter. The
/// whole file is some fifty times as long, and the fuzzer would spend its time in the stored rates.
const QByteArray rateSeed =
    R"(Jurisdiction,Unit,Gasoline,Special Diesel,Gasohol,Propane
ALABAMA,U.S.,$ 0.2750,$ 0.3150,$ -,$ 0.2150
,Can.,$ 0.0990,$ 0.1134,$ -,$ 0.0774
INDIANA SurChg,U.S.,$ 0.1100,$ 0.1100
KENTUCKY #1,U.S.,$ 0.4100,$ 0.4150
OHIO,U.S.,$ 0.2850,$ 0.2800
,Can.,$ 0.1026,$ 0.1008
,,
OHIO,U.S.,$ 0.3050,$ 0.3000
Effective 08/01/2024,Can.,$ 0.1098,$ 0.1080,,
FOOTNOTES,,
"#1 A footnote, with a comma.",,
)";

/// The seed, the whole sample file, and the sample cut inside a rate and after a row of U.S. rates.
QByteArrayList rateSeeds(Installation&) {
    const QByteArray sample = contents(locations::source("samples/3Q2024.csv"));
    const qsizetype kentucky = sample.indexOf("KENTUCKY #1");
    return {rateSeed, sample, sample.left(sample.indexOf("$ 0.4150", kentucky) + 5),
            sample.left(sample.indexOf("\n,Can.", kentucky) + 1)};
}

/// Several files travel as one input, with this between them.
const QByteArray fileMark = "|FILE|";

QByteArrayList pieces(const QByteArray& bytes, const QByteArray& mark) {
    QByteArrayList found;
    qsizetype from = 0;
    for (qsizetype at = 0; (at = bytes.indexOf(mark, from)) >= 0; from = at + mark.size())
        found << bytes.mid(from, at - from);
    return found << bytes.mid(from);
}

/// Tries each of the three restores on an archive. The one of a single audit goes in twice: merged into the audit, and
/// in place of it.
void restoreEach(Installation& at, const QString& zipPath) {
    const auto tolerated = [](const std::function<void()>& restore) {
        try {
            restore();
        } catch (const std::runtime_error&) {
        }
    };
    tolerated([&] { exchange::restoreMerge(at.store, at.paths, at.context.gauditid, zipPath); });
    tolerated([&] {
        at.store.remove(Query("taxpayer"));
        exchange::restoreTotal(at.store, at.paths, zipPath);
    });
    exchange::restoreAll(at.store, at.paths, zipPath);
}

/// The tables of a backup travel unpacked, in the order of the archive, with `fileMark` between them. The archive is
/// made afresh for each input, so that the fuzzer need not keep its checksums right.
QStringList backupNames;

QByteArrayList backupSeed(Installation& at) {
    const QString folder = at.home.filePath("unpacked");
    exchange::backUpAudit(at.store, at.paths, at.context.gauditid, at.home.filePath("seed.zip"));
    QDir().mkpath(folder);
    QByteArrayList files;
    for (const QString& name : exchange::extractZip(at.home.filePath("seed.zip"), folder)) {
        backupNames << name;
        files << contents(folder + '/' + name);
    }
    return {files.join(fileMark)};
}

void restoreTables(Installation& at, const QByteArray& bytes) {
    const QString folder = at.home.filePath("unpacked");
    const QByteArrayList files = pieces(bytes, fileMark);
    QStringList paths;
    for (qsizetype index = 0; index < files.size() && index < backupNames.size(); ++index)
        paths << written(folder + '/' + backupNames[index], files[index]);
    exchange::writeZip(at.home.filePath("tables.zip"), paths);
    restoreEach(at, at.home.filePath("tables.zip"));
}

/// Two archives that unpack to 512 MiB more than their tables, some 230 times their size: one with another file
/// among its tables, and one whose table of trucks has the bytes after its rows.
QByteArrayList swollenArchives(Installation& at, const QString& zipPath) {
    const QString folder = at.home.filePath("swollen");
    const QString swollen = at.home.filePath("swollen.zip");
    QDir().mkpath(folder);
    QStringList tables;
    for (const QString& name : exchange::extractZip(zipPath, folder))
        tables << folder + '/' + name;
    const auto swell = [](const QString& path) {
        const QByteArray zeros(64 << 20, '\0');
        QFile file(path);
        bool written = file.open(QFile::Append);
        for (int part = 0; part < 8 && written; ++part)
            written = file.write(zeros) == zeros.size();
        if (!written)
            qFatal("Cannot write %s", qPrintable(path));
    };
    QByteArrayList archives;
    swell(folder + "/extra.bin");
    exchange::writeZip(swollen, tables + QStringList{folder + "/extra.bin"});
    archives << contents(swollen);
    QFile::remove(folder + "/extra.bin");
    swell(folder + "/trucksx.dbf");
    exchange::writeZip(swollen, tables);
    archives << contents(swollen);
    QDir(folder).removeRecursively();
    return archives;
}

/// The files that move an audit between installations, in the order of their names.
QStringList transferNames;

exchange::TransferTables transfer(Installation& at) {
    static exchange::TransferLog log([](const QString&) {});
    exchange::TransferTables tables(
        at.store, at.context, at.paths, log,
        {[](const QString&, const QString&) {}, [](const QString&, const QString&, bool) { return true; }});
    tables.checked = true;
    return tables;
}

QByteArrayList transferSeed(Installation& at) {
    at.store.insert("if_mlsrv", {{"taxpayerid", at.context.gauditid}, {"tripdesc", "A trip"}, {"mpg", 5.25_d}});
    transfer(at).exportAudit();
    QByteArrayList files;
    for (const QFileInfo& file : QDir(at.paths.transfer()).entryInfoList(QDir::Files, QDir::Name)) {
        transferNames << file.fileName();
        files << contents(file.filePath());
        QFile::remove(file.filePath());
    }
    return {files.join(fileMark)};
}

void importTransfer(Installation& at, const QByteArray& bytes) {
    const QByteArrayList files = pieces(bytes, fileMark);
    const auto clear = qScopeGuard([&] {
        for (const QString& name : transferNames)
            QFile::remove(at.paths.transfer() + '/' + name);
    });
    for (qsizetype index = 0; index < files.size(); ++index)
        written(at.paths.transfer() + '/' + transferNames[index % transferNames.size()], files[index]);
    transfer(at).importAudit(int(files.size()));
}

const QByteArray tripRequests = R"({"member":"SetTripLocZipCode","args":[1,"75001"]}
{"member":"SetTripLocText","args":[2,"Omega, OK"]}
{"member":"GenerateTrip"}
{"member":"GetRouteTextTab","args":[1,1,null]}
{"member":"GetTotalFuelTaxMilesByState","args":["OK",null,null,null]}
{"member":"MileMultiplier","put":5}
{"member":"ShowAllRouteStationsOnMap","put":true}
{"member":"DoFuelOptimization","args":[null,null,null]}
{"create":"Cartavel2.Terminal"})";

void serve(const Installation& at, const QByteArray& requests) {
    cartavel::DataSet::resetShared();
    cartavel::Host host;
    // Each request paints what it changed; a small window paints quickly.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->resize(240, 180);
    host.answer(R"({"member":"DataPath","put":")" + at.mapFolder.toUtf8() + "\"}");
    host.answer(R"({"member":"StreetPath","put":")" + at.streetFolder.toUtf8() + "\"}");
    host.answer(R"({"member":"Initialize"})");
    for (const QByteArray& line : requests.split('\n'))
        host.answer(line);
}

/// The first byte picks a file of the folder. Each four after it give an offset and the byte to put there; bytes that
/// are left over cut the file short at the last offset. The file is sound again afterwards.
void damage(const QString& folder, const QByteArray& damage, const std::function<void()>& use) {
    const QFileInfoList all = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    const QString path = all[quint8(damage.isEmpty() ? 0 : damage[0]) % all.size()].filePath();
    const QByteArray sound = contents(path);
    QByteArray damaged = sound;
    qsizetype offset = 0;
    qsizetype next = 1;
    for (; next + 4 <= damage.size() && !sound.isEmpty(); next += 4) {
        offset = (qFromLittleEndian<quint32>(damage.data() + next) >> 8) % sound.size();
        damaged[offset] = damage[next];
    }
    written(path, next < damage.size() ? damaged.left(offset) : damaged);
    const auto mend = qScopeGuard([&] { written(path, sound); });
    use();
}

/// For each file, eight changed bytes; and again with the file cut short.
auto damageSeeds(QString Installation::*folder) {
    return [folder](Installation& at) {
        QByteArrayList seeds;
        for (qsizetype file = 0; file < QDir(at.*folder).entryList(QDir::Files).size(); ++file) {
            QByteArray seed(1, char(file));
            for (int change = 1; change <= 8; ++change)
                seed += QByteArray::number(change * 7919).rightJustified(4, '0');
            seeds << seed << seed + 'x';
        }
        return seeds;
    };
}

QByteArray position(cartavel::MapPoint point) {
    const cartavel::LatLon place = *cartavel::CAlbersProjection().Inverse(point);
    return QByteArray::number(qRound(place.latitude * 1e6)) + ',' + QByteArray::number(qRound(place.longitude * 1e6));
}

const Reader readers[] = {
    {"rates", rateSeeds,
     [](Installation& at, const QByteArray& bytes) {
         ifta::importRateFile(at.store, written("input", bytes), {2024, 9, 30});
     },
     aFewMegabytes},
    {"ifta_download", files({"samples/registration/ifta.txt"}), download("qzifta", exchange::getifta)},
    {"irp_download", files({"samples/registration/irp.txt"}), download("qzirp", exchange::getirp)},
    {"vehicle_download", files({"samples/registration/vehicles.txt"}), download("qztrucks", exchange::getvehicles)},
    {"xml", withLarge(files({"samples/registration/irp.xml"}), {large::xmlDownloadWithEntities(600'000)}),
     [](Installation& at, const QByteArray& bytes) {
         exchange::getxmlirp(at.store, at.context, exchange::readLines(written("input", bytes)));
     },
     aFewMegabytes},
    {"xml_table",
     withLarge(
         [](Installation& at) {
             return QByteArrayList{exchange::rowsToXml(*exchange::employeesShape(), exchange::employees(at.store))};
         },
         {large::xmlTableOfSparseRows(120'000, 120'000), large::xmlTableOfSparseRows(150'000, 255),
          large::xmlRowWithAttributes(300'000)}),
     [](Installation&, const QByteArray& bytes) { exchange::rowsFromXml(bytes); }, aFewMegabytes},
    {"clipboard", texts({survey::pcMilerReport, survey::mileMakerReport, large::mileMakerReportFromAFarPlace(500'000)}),
     [](Installation& at, const QByteArray& bytes) {
         static const Records states = at.store.load(Query("states"));
         bytes.startsWith('M') ? survey::parseMileMaker(bytes, states) : survey::parsePcMiler(bytes);
     },
     aFewMegabytes},
    {"dbf", tableSeed, readTable},
    {"zip",
     [](Installation& at) {
         exchange::backUpAllAudits(at.store, at.paths, at.home.filePath("seed.zip"));
         return QByteArrayList{contents("seed.zip")} + swollenArchives(at, at.home.filePath("seed.zip"));
     },
     [](Installation& at, const QByteArray& bytes) { restoreEach(at, written(at.home.filePath("input.zip"), bytes)); },
     aFewMegabytes},
    {"audit_zip",
     [](Installation& at) {
         exchange::backUpAudit(at.store, at.paths, at.context.gauditid, at.home.filePath("seed.zip"));
         return QByteArrayList{contents("seed.zip")};
     },
     [](Installation& at, const QByteArray& bytes) { restoreEach(at, written(at.home.filePath("input.zip"), bytes)); }},
    {"backup_tables", backupSeed, restoreTables},
    {"layout",
     files({":/data/layouts/ifta/fueltotrips.layout", ":/data/layouts/pieces/audit_reasons.piece",
            ":/data/layouts/pieces/letterhead.piece"}),
     [](Installation& at, const QByteArray& bytes) {
         static const print::PrintData data = print::auditData(at.store, at.context, {2024, 12, 15});
         print::Paper(print::parseMarkup("input", bytes), data).text();
     }},
    {"template",
     [](Installation&) {
         return QByteArrayList{
             print::compileTemplate("seed", contents(":/data/templates/pieces/irp_payment.piece")).rtf,
             R"({\rtf1{\*\bkmkstart NAME}x{\*\bkmkend NAME}})"};
     },
     [](Installation&, const QByteArray& bytes) {
         print::fillBookmarks(bytes, {{"NAME", "A {\\} name"}, {"CBX_NAME", "Yes"}}, "fuzzed");
     }},
    {"transfer", transferSeed, importTransfer},
    {"map", damageSeeds(&Installation::mapFolder),
     [](Installation& at, const QByteArray& bytes) {
         damage(at.mapFolder, bytes,
                [&] { serve(at, tripRequests + "\n{\"member\":\"SaveBMP\",\"args\":[\"map.bmp\",320,240,true]}"); });
     }},
    {"streets", damageSeeds(&Installation::streetFolder),
     [](Installation& at, const QByteArray& bytes) {
         static const QByteArray requests =
             "{\"member\":\"GeoCodeAddress\",\"args\":[\"149 N MAIN ST\",\"Alpha\",\"TX\",\"\",7,7,\"\"]}\n"
             "{\"member\":\"GeoCodeAddress\",\"args\":[\"OAK AVE & MAIN\",\"\",\"TX\",\"75002\",7,7,\"\"]}\n"
             "{\"member\":\"GeoCodeAddress\",\"args\":[\"I-80 EXIT 5\",\"Alpha\",\"TX\",\"\",7,7,\"\"]}\n"
             "{\"member\":\"ReverseGeoCode\",\"args\":[" +
             position(town(30, 200)) + ",null,null,null,null]}";
         damage(at.streetFolder, bytes, [&] { serve(at, requests); });
     }},
    {"host", texts({tripRequests}),
     [](Installation& at, const QByteArray& bytes) {
         // Some members write files, which must stay in the temporary folder: no request may name another.
         serve(at, QByteArray(bytes).replace('/', '_').replace('\\', '_'));
     }},
};

/// Thrown to roll back what a reader has stored.
struct Undo {};

const Reader* chosen = nullptr;
Installation* installation = nullptr;

} // namespace

/// libFuzzer reads its flags after this has run, so a row can add one.
void tryLongerInputs(int& argc, char**& argv, int longest) {
    static std::vector<char*> arguments(argv, argv + argc);
    static QByteArray flag = "-max_len=" + QByteArray::number(longest);
    if (longest == 0 ||
        std::any_of(argv, argv + argc, [](const char* given) { return qstrncmp(given, "-max_len=", 9) == 0; }))
        return;
    arguments.insert(arguments.begin() + 1, flag.data());
    arguments.push_back(nullptr);
    argc = int(arguments.size()) - 1;
    argv = arguments.data();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    chosen = std::ranges::find(readers, qgetenv("FUZZ_READER"),
                               [](const Reader& reader) { return QByteArray(reader.name); });
    if (chosen == std::end(readers)) {
        for (const Reader& reader : readers)
            std::puts(reader.name);
        std::exit(0);
    }
    tryLongerInputs(*argc, *argv, chosen->longestInput);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    installation = new Installation;
    for (int number = 0; const QByteArray& seed : chosen->seeds(*installation))
        written(qEnvironmentVariable("FUZZ_CORPUS") + "/seed" + QString::number(++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        Context context = installation->context;
        const auto restore = qScopeGuard([&] { installation->context = context; });
        installation->store.transaction([&] {
            chosen->read(*installation, QByteArray(data, qsizetype(size)));
            throw Undo(); // Every input meets the same tables.
        });
    } catch (const Undo&) {
    } catch (const std::runtime_error&) {
    } catch (const std::domain_error&) {
    }
    return 0;
}
