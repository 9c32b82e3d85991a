/*
 * Takes an audit out to exchange files and back, into a memo field, to a server table and through
 * XML, and checks that nothing is lost or wrongly replaced on the way. Most transfer tests store
 * rows, export them, change or delete the originals and import again, then compare the store with
 * a snapshot or see which row won. The fixture's callbacks gather log lines, messages and progress
 * in its own members, which a test reads after the call. Questions are answered No throughout.
 */
#include "ordavo/core/error.h"
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/transfer/binary_store.h"
#include "ordavo/exchange/transfer/cleanup.h"
#include "ordavo/exchange/transfer/remote_connection.h"
#include "ordavo/exchange/transfer/transfer_tables.h"
#include "ordavo/exchange/utilities/data_utilities.h"
#include "tests/ordavo/support/large_inputs.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo::exchange {
namespace {

// The members are built in the order written, so questions and log stand before transfer, which is
// constructed from them. Their callbacks write to the members above through this.
class TransferTest : public StoreTest {
protected:
    // Gives the stored trip rows a known text and stamp. The update runs inside keepingTimestamps
    // so that the stamp passed in is what the row ends up with; the conflict cases turn on a
    // difference of one second, which a stamp of the current moment would swamp.
    void setTrip(const QString& text, const QDateTime& stamp) {
        store.keepingTimestamps([&] { store.update(Query("if_mlsrv"), {{"tripdesc", text}, {"timestamp", stamp}}); });
    }

    Record audit = addAudit();
    QStringList lines, said;
    bool answer = false;
    // Holds just the value last reported, because the log's callback overwrites it.
    int progress = 0;
    Questions questions{[this](const QString& text, const QString&) { said << text; },
                        [this](const QString& text, const QString&, bool) {
                            said << text;
                            return answer;
                        }};
    TransferLog log{[this](const QString& line) { lines << line; }, [this](int value, int) { progress = value; }};
    TransferTables transfer{store, context, paths, log, questions};
};

TEST_F(TransferTest, FilesCarryRowsAndDocumentsExactly) {
    // The values are ones a careless format would spoil: letters outside ASCII, a line break at
    // the end of a text, a fraction and a leap day.
    store.insert(
        "if_mlsrv",
        {{"taxpayerid", audit.keyid()}, {"tripdesc", "Łódź\n"}, {"mpg", 5.25_d}, {"tripdate", QDate(2024, 2, 29)}});
    store.insert("wordlist", {{"taxpayerid", audit.keyid()}, {"image", "doc"}, {"filename", "a.doc"}});
    writeFile(paths.documents() + "/a.doc", "letter");
    const QStringList before = everythingStored();
    transfer.gbackuprestore = true;
    transfer.exportAudit();
    EXPECT_EQ(transfer.zipfiles.size(), 4);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"The taxpayer record has been exported successfully to FR_TAXPAYER.MEM",
                                            "     1 trip has been exported to FR_TRIPS.MEM"}));

    // The originals are damaged in different ways, a changed row, deleted rows and a deleted
    // document, so the import has to overwrite as well as add.
    store.update(Query("taxpayer"), {{"name", "Changed"}});
    store.remove(Query("if_mlsrv"));
    store.remove(Query("wordlist"));
    QFile::remove(paths.documents() + "/a.doc");
    EXPECT_TRUE(transfer.importAudit(3));
    EXPECT_EQ(everythingStored(), before);
    EXPECT_EQ(readFile(paths.documents() + "/a.doc"), "letter");
    // A finished import clears away the exchange files it has read.
    EXPECT_TRUE(QDir(paths.transfer()).isEmpty());
    EXPECT_EQ(progress, 18);
    EXPECT_EQ(lines.last(), "Finished Import");
}

// Exports a trip as "file", turns the stored row into "local" with a stamp some seconds off, and
// imports. With checked off, the file wins even over a later local row. With it on, a GUID row
// yields to a later file, stays at equal stamps, and raises a question when the local row is
// later. Key 701 counts as the auditor's own, and there the question comes when the file is the
// later one.
TEST_F(TransferTest, ConflictsFollowStampsAndOwnership) {
    const QDateTime exported = QDateTime::currentDateTimeUtc();
    const struct {
        const char* key; // The seeded auditor's number is 1.
        bool checked;
        int localIsLaterBy;
        bool asks;
        const char* winner; // Every question is answered No.
    } cases[] = {{"GUID", false, 1, false, "file"}, {"GUID", true, 0, false, "local"},
                 {"GUID", true, -1, false, "file"}, {"GUID", true, 1, true, "local"},
                 {"701", true, -1, true, "local"},  {"701", true, 1, false, "local"}};
    for (const auto& [key, checked, localIsLaterBy, asks, winner] : cases) {
        store.remove(Query("if_mlsrv"));
        store.insert("if_mlsrv", {{"keyid", key}, {"taxpayerid", audit.keyid()}});
        setTrip("file", exported);
        transfer.exportAudit();
        setTrip("local", exported.addSecs(localIsLaterBy));
        transfer.checked = checked;
        EXPECT_TRUE(transfer.importAudit(2));
        EXPECT_EQ(store.first(Query("if_mlsrv"))->text("tripdesc"), winner) << key << localIsLaterBy;
        // Taking the messages out with exchange leaves said empty, so each case counts its own
        // questions.
        EXPECT_EQ(std::exchange(said, {}).size(), int(asks)) << key << localIsLaterBy;
    }
    // The row left by the last case has key 701 and checked is still on. An own row that is in the
    // file but no longer in the store is taken as deleted on purpose.
    transfer.exportAudit();
    store.remove(Query("if_mlsrv"));
    transfer.importAudit(2);
    EXPECT_EQ(store.count(Query("if_mlsrv")), 0) << "Our own deleted row stays deleted.";
}

TEST_F(TransferTest, BadFilesAndListsStopIt) {
    writeFile(paths.transfer() + "/FR_TAXPAYER.MEM", "{}");
    EXPECT_FALSE(transfer.importAudit(1));
    EXPECT_EQ(said, QStringList{"The taxpayer record was improperly exported"});
    // The refused import must not leave stamping suspended: a row inserted without a stamp still
    // gets one.
    EXPECT_FALSE(store.insert("trucks", {})["timestamp"].isBlank());

    // A file name that would lead out of the transfer folder makes the export throw.
    store.update(Query("tables"), {{"tempname", "../x"}});
    EXPECT_THROW(transfer.exportAudit(), Error);
}

TEST_F(TransferTest, AFileSurvivesInAMemo) {
    // The length is passed because the text begins with a null byte, at which a plain C string
    // would end. The ten bytes include the blank at the end.
    const QByteArray content("\0\xFF binary ", 10);
    writeFile(home.filePath("a.bin"), content);
    BinaryStore files(home.path(), questions, [&](const QString& notice) { said << notice; });
    files.memobinname = "comments";
    files.filename = "a.bin";
    ASSERT_TRUE(files.filetomemo(audit, true));
    store.save(audit);
    // The list separates its tables by semicolons and takes a path with an extension as well as a
    // bare name. The memo is read back after packing, so packing must leave its bytes alone.
    EXPECT_TRUE(Cleanup{R"(data\taxpayer.dbf; trucks)"}.pack(store));

    EXPECT_TRUE(files.memotofile(*store.first(Query("taxpayer"))));
    // Since a.bin still exists, the content comes out beside it as a_.bin.
    EXPECT_EQ(readFile(home.filePath("a_.bin")), content);
    files.filename = "missing";
    EXPECT_FALSE(files.filetomemo(audit, true));
    EXPECT_EQ(said.last(), "Error - no file to ZIP");
}

// Version 1 leaves the present copy table alone and version 2 puts the one from oldver in its
// place. The cases must run in this order, as the second overwrites the file the first one checks.
// The old file's name is in capitals, yet its content has to arrive under the lower-case name.
TEST_F(TransferTest, AnotherVersionReplacesTheCopyTables) {
    QDir(paths.exports()).mkdir("oldver");
    writeFile(paths.exports() + "/oldver/TRUCKSX.DBF", "old");
    writeFile(paths.exports() + "/trucksx.dbf", "present");
    for (const auto& [version, content] : {std::pair(1, "present"), std::pair(2, "old")}) {
        copynewver(paths, version);
        EXPECT_EQ(readFile(paths.exports() + "/trucksx.dbf"), content);
    }
}

TEST_F(TransferTest, RowsGoToAnotherDatabaseAndBack) {
    QSqlDatabase server = QSqlDatabase::addDatabase("QSQLITE", "server");
    server.setDatabaseName(":memory:");
    RemoteConnection connection(store, {}, questions);
    ASSERT_TRUE(connection.gethandle(server) && connection.connect());
    EXPECT_EQ(connection.disconnect(), 0) << "Trying the connection leaves it closed.";
    // A :memory: database lasts as long as its connection is open, so the table can be made only
    // now, after connect() has opened and closed it.
    ASSERT_TRUE(server.open());
    EXPECT_EQ(connection.connectionbusy(), 10);
    server.exec("CREATE TABLE vehicles (keyid, taxpayerid, vin, audpenalty, dateadded, timestamp, fleet)");
    // Fleet 7 is the one the link below names. Its stale row has to go when the local rows are
    // sent, while the row of fleet 8 is none of the link's business.
    server.exec("INSERT INTO vehicles (keyid, fleet) VALUES ('stale', 7), ('of another fleet', 8)");
    store.insert(
        "trucks",
        {{"taxpayerid", audit.keyid()}, {"vin", "O'V"}, {"audpenalty", 12.5_d}, {"dateadded", QDate(2024, 1, 2)}});
    const QStringList before = everythingStored();

    const RemoteConnection::Link link{"vehicles", Query("trucks"), "keyid", "fleet", 7};
    EXPECT_EQ(connection.updatesql(link) + connection.updatesql(link), 2) << connection.lastError.toStdString();
    // SQLite gave the two rows above the numbers 1 and 2, so the truck is row 3, and sending it
    // twice does not take the count on to 4.
    EXPECT_EQ(connection.getidentity(), 3);
    // The sum is 1 because the truck is deleted and the taxpayer is refused. Had the taxpayer gone
    // instead, the comparison with the snapshot below would fail.
    EXPECT_EQ(connection.deletelocal(Query("trucks")) + connection.deletelocal(Query("taxpayer")), 1);
    EXPECT_EQ(connection.updatelocal(link), 1);
    EXPECT_EQ(everythingStored(), before);
    // A table name that carries a statement of its own brings back no rows.
    EXPECT_EQ(connection.updatelocal({"x; DROP TABLE vehicles", Query("trucks")}), 0);
}

TEST_F(TransferTest, UtilitiesRekeyRowsAndTurnThemIntoXmlAndBack) {
    store.insert("trucks", {{"taxpayerid", audit.keyid()}});
    EXPECT_EQ(cguid(store, Query("taxpayer")), 1);
    EXPECT_NE(store.first(Query("taxpayer"))->keyid(), audit.keyid());
    // The truck is still found under the old key: giving the taxpayer a new one does not reach
    // into the tables that refer to it.
    EXPECT_EQ(store.count(ofAudit("trucks", audit.keyid())), 1);
    EXPECT_THROW(cguid(store, Query("user")), Error);
    EXPECT_EQ(newKeysReport(1), "1 row has a new key.");
    EXPECT_EQ(newKeysReport(2), "2 rows have new keys.");

    // The name consists of characters that are markup in XML, so it survives only if it is escaped
    // on the way out. The new employee is the second row, after the seeded auditor.
    store.insert("user", {{"userno", 9}, {"lastname", "<A&B>"}});
    const Records rows = rowsFromXml(rowsToXml(*employeesShape(), employees(store)));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text("employeeid") + rows[1].text("lastname"), "9<A&B>");
    EXPECT_THROW(rowsFromXml("<a><b>1</a>"), Error);
}

// The limit is 255 columns, and 255 still pass. Rows that name few fields can make a small file
// stand for a huge table: 100,000 rows of 255 columns are 25.5 million cells, so the size is
// checked before the table is filled.
TEST(XmlTable, OneLargerThanItsFileCanFillIsRefusedAtOnce) {
    EXPECT_EQ(rowsFromXml(large::xmlRowWithAttributes(255)).front().table().fields().size(), 255u);
    const std::pair<QByteArray, const char*> cases[] = {
        {large::xmlRowWithAttributes(256), "more than 255 columns"},
        {large::xmlRowWithAttributes(400'000), "more than 255 columns"},
        {large::xmlTableOfSparseRows(2'000, 2'000), "more than 255 columns"},
        {large::xmlTableOfSparseRows(100'000, 255), "100000 rows of 255 columns"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { rowsFromXml(xml); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
}

} // namespace
} // namespace ordavo::exchange
