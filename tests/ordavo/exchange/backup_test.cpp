/*
 * Backs up audits into zip archives, restores them alone, merged or all together, and compares the
 * store before and after. The fixture fills two audits, ONE and TWO, with a value in nearly every
 * column, so that a lost, swapped or altered field shows in everythingStored. Most tests write the
 * archive to the shared path `zip`, change the store or tamper with the archive, and then restore.
 * A restore that is refused or fails has to leave the store exactly as it was, and a failed backup
 * has to leave the last archive alone.
 */
#include "ordavo/exchange/backup/backup.h"

#include "ordavo/exchange/backup/copy_tables.h"
#include "ordavo/exchange/backup/restore.h"
#include "ordavo/exchange/backup/zip.h"
#include "ordavo/exchange/files.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/schema.h"
#include "tests/ordavo/support/store_test.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStorageInfo>

namespace ordavo::exchange {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The 123 milliseconds show whether a stamp keeps its fraction on the way through the archive, and
// the merge tests step one millisecond to either side of it.
const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0, 0, 123), Qt::UTC);

// The value follows from the field's place, so that mixed-up columns rarely compare equal. Place 8
// gives the date 2024-01-09 and, for a number with two decimals, 8 % 9 + 1 = 9 and so -0.09.
// Numbers are never zero, which a lost value could be mistaken for.
Value valueFor(const Field& field, int place) {
    switch (field.kind) {
    case Value::Kind::Number: return -Decimal::fromScaled(place % 9 + 1, field.decimals);
    case Value::Kind::Date: return QDate(2024, 1, 1).addDays(place);
    case Value::Kind::DateTime: return noon;
    case Value::Kind::Logical: return place % 3 == 0;
    // Memos carry a line break, letters beyond Latin-1 and a trailing space; short texts end in
    // what looks like a character reference. All of it has to come back character for character.
    default: return field.isMemo() ? QString("Café\r\nŁódź %1 ").arg(place) : QString("%1語&#1;").arg(place);
    }
}

class BackupTest : public StoreTest {
protected:
    // With two audits in the store, a backup or restore that reaches beyond its own audit is
    // noticed.
    BackupTest() {
        addFullAudit("ONE");
        addFullAudit("TWO");
    }

    /// An audit with a value in every field of every table.
    void addFullAudit(const QString& key) {
        // The rows must keep the stamp `noon` that valueFor gives them, since the merge tests
        // compare against it.
        store.keepingTimestamps([&] {
            for (const std::string_view table : backedUpTables) {
                Record row = Store::create(table);
                // Place 0 is skipped and keeps what Store::create gave it.
                for (int place = 1; place < std::ssize(row.table().fields()); ++place)
                    row.setAt(place, valueFor(row.table().fields()[place], place));
                // This comes after the loop, which has put a generated value into the audit field
                // as well.
                row.set(schema::find(table)->auditField, key);
                store.save(row);
            }
        });
    }

    void removeAudit(const QString& key) {
        for (const std::string_view table : backedUpTables)
            store.remove(ofAudit(table, key));
    }

    // Runs the script with the argument as sys.argv[1] and gives what it prints. The channels are
    // merged so that a traceback appears in the failure message, and "-X utf8" makes the output
    // UTF-8 whatever the locale.
    QString python(const QString& script, const QString& argument) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("/usr/bin/python3", {"-X", "utf8", "-c", script, argument});
        EXPECT_TRUE(process.waitForFinished());
        QString output = process.readAll();
        EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
        return output;
    }

    /// Rewrites the archive after running a statement on `files`, its entries by name.
    void tamper(const QString& statement) {
        // All entries are read into memory and the archive is closed before it is opened again for
        // writing, which empties it. A name added to `files` becomes a new entry and a deleted one
        // is gone.
        python("import sys, zipfile\n"
               "with zipfile.ZipFile(sys.argv[1]) as z: files = {n: z.read(n) for n in z.namelist()}\n" +
                   statement +
                   "\nwith zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                   "    for n in files: z.writestr(n, files[n])",
               zip);
    }

    const QString zip = home.filePath("backup.zip");
};

TEST_F(BackupTest, OneAuditComesBackExactlyAndAlone) {
    backUpAudit(store, paths, "ONE", zip);
    removeAudit("TWO");
    // TWO is removed after the backup and before this snapshot. If the archive of ONE carried any
    // row of TWO, the restore would bring it back and the comparison would fail.
    const QStringList before = everythingStored();
    removeAudit("ONE");

    EXPECT_EQ(restoreTotal(store, paths, zip).keyid(), "ONE");
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(BackupTest, TheSampleAuditMovesToAnEmptyInstallation) {
    const QString audit = sample::addSampleAudit(store, context).keyid();
    backUpAudit(store, paths, audit, zip);
    Store other(home.filePath("other.sqlite"));
    restoreTotal(other, paths, zip);

    for (const std::string_view table : backedUpTables) {
        const Records sent = store.load(ofAudit(table, audit));
        // The query names no audit, so rows of another audit that slipped into the archive would
        // be counted too. The size check must come before the loop, which indexes both lists
        // alike.
        const Records received = other.load(Query(table));
        ASSERT_EQ(received.size(), sent.size()) << table;
        for (size_t row = 0; row < sent.size(); ++row)
            for (const Field& field : sent[row].table().fields())
                ASSERT_EQ(received[row][field.name], sent[row][field.name]) << table << '.' << field.name;
    }
}

TEST_F(BackupTest, AllAuditsReplaceWhateverIsThere) {
    const QStringList before = everythingStored();
    backUpAllAudits(store, paths, zip);
    // The store now differs from the archive both ways: ONE is missing and THREE is extra. The
    // restore has to bring back the first and take out the second.
    removeAudit("ONE");
    addFullAudit("THREE");
    store.insert("taxdue", {{"keyid", "ONE"}, {"totalbalancedue", 99}}); // A later assessment must not outlive it.

    restoreAll(store, paths, zip);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(BackupTest, AllAuditsComeBackAfterAnAuditWasDeleted) {
    // Deleting an audit leaves its IRP profile until the clean-up.
    for (const std::string_view table : backedUpTables)
        if (table != "taxpayer_irp")
            store.remove(ofAudit(table, "TWO"));
    // TWO now has a row in taxpayer_irp but no taxpayer. The archive must carry this row, and the
    // restore must accept it although its audit is not in the taxpayer table.
    const QStringList before = everythingStored();
    backUpAllAudits(store, paths, zip);
    removeAudit("ONE");

    restoreAll(store, paths, zip);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(BackupTest, AnOutsideReaderReadsEveryTable) {
    backUpAllAudits(store, paths, zip);
    // The archive is unpacked first because the reader looks for the memo file beside its table.
    // The expected values follow from valueFor: four letters of the memo, -0.09 from the scaled
    // number 9, the date of place 8, and the stamp with its milliseconds.
    EXPECT_EQ(
        python("import sys, zipfile, dbfread\n"
               "folder = sys.argv[1] + '.d/'\n"
               "z = zipfile.ZipFile(sys.argv[1]); z.extractall(folder)\n"
               "tables = {n: list(dbfread.DBF(folder + n)) for n in z.namelist() if n.endswith('.dbf')}\n"
               "trip = tables['if_mlsrvx.dbf'][0]\n"
               "print(len(tables), trip['TRIPDESC'][:4], trip['MPG'], trip['TRIPQTR'], trip['TIMESTAMP'], end='')",
               zip),
        "22 Café -0.09 2024-01-09 2024-05-01 12:00:00.123000");
}

TEST_F(BackupTest, MergeTakesOnlyNewerRowsAndAllRoutePoints) {
    backUpAudit(store, paths, "ONE", zip);
    const auto change = [&](std::string_view table, Assignments values) {
        store.keepingTimestamps([&] { store.update(ofAudit(table, "ONE"), values); });
    };
    // The changes cover the cases of the merge. In if_mlsrv and if_mpg the local stamp is older or
    // null, so the archive wins. In trucks it is equal and in contacts newer, so the local row
    // stays. The taxpayer row stays although it is a day older, and cvelmora is replaced although
    // its stamp is equal. In if_qtr the archived row is gone, so it is added beside the local one.
    change("taxpayer", {{"name", "local"}, {"timestamp", noon.addDays(-1)}});
    change("if_mlsrv", {{"tripdesc", "local"}, {"timestamp", noon.addMSecs(-1)}});
    change("if_mpg", {{"unitno", "local"}, {"timestamp", QDateTime()}});
    change("trucks", {{"vin", "local"}});
    change("contacts", {{"cname", "local"}, {"timestamp", noon.addSecs(1)}});
    change("cvelmora", {{"cityx", "local"}});
    store.remove(ofAudit("if_qtr", "ONE"));
    store.insert("if_qtr", {{"taxpayerid", "ONE"}, {"fueltype", "local"}});

    restoreMerge(store, paths, "ONE", zip);
    QStringList keptLocal = everythingStored().filter("|local|");
    // Cuts each line at its first bar, leaving the table's name. The dot has to match line breaks
    // too, because the memos contain them and the rest of the line would otherwise remain.
    keptLocal.replaceInStrings(QRegularExpression(R"(\|.*)", QRegularExpression::DotMatchesEverythingOption), "");
    EXPECT_EQ(keptLocal, (QStringList{"taxpayer", "contacts", "if_qtr", "trucks"}));
    EXPECT_EQ(store.count(ofAudit("if_qtr", "ONE")), 2);
    EXPECT_EQ(store.load(ofAudit("if_mlsrv", "ONE"))[0]["timestamp"], Value(noon));
    // The field now holds the home folder instead of the generated text that addFullAudit stored.
    EXPECT_EQ(store.first(Query("comments"))->text("engage9"), home.path());
}

TEST_F(BackupTest, MergeOverwritesEachOlderRowOfTheAuditWithItsKeyAndNoOther) {
    // More rows to overwrite than the merge reads in one query, twins of a key among them.
    const int trips = 1'100;
    const auto key = [](int trip) { return QString("K%1").arg(trip); };
    // Of six trips in a row, 0 and 3 are newer here than in the archive, 4 has the same stamp, and
    // 1, 2 and 5 are older. Only the older ones may be overwritten.
    const auto stampHere = [](int trip) {
        return trip % 3 == 0 ? noon.addMSecs(1) : trip % 3 == 1 && trip % 2 == 0 ? noon : noon.addMSecs(-1);
    };
    // Trips 5, 42, 79 and so on are missing here, so the merge has to add them.
    const auto isDeletedHere = [](int trip) { return trip % 37 == 5; };
    // A twin is a second row with the same key in the same audit, stamped like the next trip. Trip
    // 20 is older but its twin is newer, so both stay; trip 60 is newer but its twin is older, so
    // both are replaced.
    const auto hasTwin = [](int trip) { return trip % 40 == 20 || trip % 40 == 23; };
    // These rows share a key with a row of ONE but belong to TWO. They are a day older than the
    // archive and still must not change.
    const auto hasTwinInTwo = [](int trip) { return trip % 50 == 2; };
    store.keepingTimestamps([&] {
        for (int trip = 0; trip < trips; ++trip)
            store.insert("if_missm",
                         {{"keyid", key(trip)}, {"taxpayerid", "ONE"}, {"jmilesrep", trip}, {"timestamp", noon}});
    });
    backUpAudit(store, paths, "ONE", zip);
    const auto row = [](const QString& key, const QString& audit, const QString& trip, int miles) {
        return QString("%1 %2 %3 %4").arg(key, audit, trip).arg(miles);
    };
    // What the table is to hold after the merge, in stored order: the rows that were there, those added to it since,
    // then those of the archive that it lacks.
    QStringList expected;
    QStringList insertedLater;
    QStringList added;
    store.keepingTimestamps([&] {
        for (int trip = 0; trip < trips; ++trip) {
            // The trip text is empty because the backup was made before "local" was written to the
            // rows.
            const QString archived = row(key(trip), "ONE", "", trip);
            if (isDeletedHere(trip)) {
                store.remove(Query("if_missm").where("keyid", key(trip)));
                added << archived;
                // A deleted key gets no twin, which would otherwise count as its row and keep the
                // archived one from being added plainly.
                continue;
            }
            store.update(Query("if_missm").where("keyid", key(trip)),
                         {{"jtripno", "local"}, {"timestamp", stampHere(trip)}});
            // The last row of a key gives its stamp, and the archive's row replaces each of them.
            const QDateTime stamp = hasTwin(trip) ? stampHere(trip + 1) : stampHere(trip);
            const bool isOlder = stamp < noon;
            expected << (isOlder ? archived : row(key(trip), "ONE", "local", trip));
            if (hasTwin(trip)) {
                store.insert("if_missm",
                             {{"keyid", key(trip)}, {"taxpayerid", "ONE"}, {"jtripno", "twin"}, {"timestamp", stamp}});
                // The twin was stored without miles, so it shows 0 if it stays and the trip's
                // number if the archive's row replaces it.
                insertedLater << (isOlder ? archived : row(key(trip), "ONE", "twin", 0));
            }
            if (hasTwinInTwo(trip)) {
                store.insert("if_missm", {{"keyid", key(trip)},
                                          {"taxpayerid", "TWO"},
                                          {"jtripno", "other audit"},
                                          {"timestamp", noon.addDays(-1)}});
                insertedLater << row(key(trip), "TWO", "other audit", 0);
            }
        }
    });
    expected << insertedLater << added;

    restoreMerge(store, paths, "ONE", zip);
    QStringList stored;
    store.forEach(Query("if_missm"), [&](const Record& kept) {
        // The rows from addFullAudit are in this table too; their keys do not start with K.
        if (kept.keyid().startsWith('K'))
            stored << row(kept.keyid(), kept.text("taxpayerid"), kept.text("jtripno"), kept.integer("jmilesrep"));
    });
    EXPECT_EQ(stored, expected);
}

TEST_F(BackupTest, TheWrongArchiveIsRefused) {
    const auto refusal = [](const char* text) { return ThrowsMessage<RestoreRefused>(HasSubstr(text)); };
    const auto total = [&] { restoreTotal(store, paths, zip); };
    const QStringList before = everythingStored();
    backUpAudit(store, paths, "ONE", zip);
    // ONE is still in the store, and a total restore of one audit does not overwrite.
    EXPECT_THAT(total, refusal("Taxpayer exists"));
    EXPECT_THAT([&] { restoreMerge(store, paths, "TWO", zip); }, refusal("Incorrect taxpayer"));
    // Only the last ONE is replaced, and by a name of equal length, so that the table keeps its
    // layout and just the owner of its row changes.
    tamper("files['trucksx.dbf'] = b'TWO'.join(files['trucksx.dbf'].rsplit(b'ONE', 1))");
    const auto foreignRow = refusal("another audit: row 1 of trucksx belongs to the audit TWO");
    EXPECT_THAT([&] { restoreMerge(store, paths, "ONE", zip); }, foreignRow);
    // An empty store is needed here, as the one above would be refused for its existing taxpayer
    // first.
    Store elsewhere(home.filePath("elsewhere.sqlite"));
    EXPECT_THAT([&] { restoreTotal(elsewhere, paths, zip); }, foreignRow);
    backUpAllAudits(store, paths, zip);
    EXPECT_THAT(total, refusal("several audits"));
    tamper("files['trucksx.dbf'] = b'SIX'.join(files['trucksx.dbf'].rsplit(b'TWO', 1))");
    // Unlike the taxpayer_irp row of a deleted audit, a truck whose audit has no taxpayer in the
    // archive is refused.
    EXPECT_THAT([&] { restoreAll(store, paths, zip); }, refusal("row 2 of trucksx belongs to the audit SIX"));
    EXPECT_EQ(everythingStored(), before);

    // The other tables keep their rows, so the archive has content but no taxpayer to name the
    // audit.
    store.remove(Query("taxpayer"));
    backUpAllAudits(store, paths, zip);
    EXPECT_THAT(total, refusal("No taxpayer to restore"));
}

TEST_F(BackupTest, ABadArchiveChangesNothingAndSaysWhy) {
    backUpAudit(store, paths, "ONE", zip);
    const QByteArray sound = readFile(zip);
    // Without this, restoreTotal would stop at the existing taxpayer and not reach the damage.
    removeAudit("ONE");
    const QStringList before = everythingStored();
    // Tries both ways to restore and then puts the sound archive back, so that the damages do not
    // add up. TWO is still stored, so a restoreAll that cleared the store before it failed would
    // show in the comparison.
    const auto expectRefused = [&](const char* reason) {
        EXPECT_THAT([&] { restoreTotal(store, paths, zip); }, ThrowsMessage<Error>(HasSubstr(reason)));
        EXPECT_THAT([&] { restoreAll(store, paths, zip); }, ThrowsMessage<Error>(HasSubstr(reason)));
        EXPECT_EQ(everythingStored(), before);
        writeFile(zip, sound);
    };
    // In the header of a DBF table, bytes 4 to 7 count the rows, 8 and 9 give the header's length,
    // and 10 and 11 the width of a row. One case sets the count to zero and drops the rows,
    // leaving a table that is consistent in itself; another claims rows of 65,535 bytes. The case
    // of IRPTRUCK finds the field's 32-byte descriptor, reads the field's offset in the row from
    // byte 12 and writes an X there. The zeros unpack to 64 MB but pack to very little.
    const std::pair<const char*, const char*> damages[] = {
        {"files['../x'] = b'x'", "not a plain file name"},
        {"files['zeros'] = bytes(64 << 20)", "implausibly large"},
        {"files = {'trucksx.dbf': files['trucksx.dbf']}", "no audit tables"},
        {"del files['trucksx.dbf']", "trucksx.dbf cannot be read"},
        {"del files['trucksx.fpt']", "memo file is missing"},
        {"files['trucksx.dbf'] = files['trucksx.dbf'][:-20]", "cut short"},
        {"files['trucksx.dbf'] = files['trucksx.dbf'].replace(b'202401', b'2024xx')", "is damaged"},
        {"t = files['trucksx.dbf']; end = int.from_bytes(t[8:10], 'little'); "
         "files['trucksx.dbf'] = t[:4] + bytes(4) + t[8:end] + b'\\x1a'",
         "rows of the table trucksx are missing"},
        {"files['trucksx.dbf'] = files['if_mpgx.dbf']", "lacks the field"},
        {"t = files['trucksx.dbf']; at = t.index(b'IRPTRUCK') // 32 * 32 + 12; at = int.from_bytes(t[8:10], 'little') "
         "+ "
         "int.from_bytes(t[at:at + 4], 'little'); files['trucksx.dbf'] = t[:at] + b'X' + t[at + 1:]",
         "trucksx.dbf cannot be read: the field irptruck of row 1 is damaged"},
        {"files['notes.txt'] = b'x'", "\"notes.txt\" is no file of a backup"},
        {"files['TRUCKSX.DBF'] = files['trucksx.dbf']", "it holds \"TRUCKSX.DBF\" twice"},
        {"files['trucksx.dbf'] += bytes(1 << 20)", "\"trucksx.dbf\" is larger than its rows"},
        {"t = files['trucksx.dbf']; files['trucksx.dbf'] = t[:10] + b'\\xff\\xff' + t[12:]",
         "\"trucksx.dbf\" has rows wider than its table's"},
        {"files['trucksx.fpt'] += bytes(4096)", "\"trucksx.fpt\" is larger than its memos"},
    };
    for (const auto& [statement, reason] : damages) {
        SCOPED_TRACE(statement);
        tamper(statement);
        expectRefused(reason);
    }
    // A zip keeps its directory at the end, so half an archive has none and cannot be opened at
    // all.
    writeFile(zip, sound.first(sound.size() / 2));
    expectRefused("cannot be opened");
    // Four bytes are overwritten and the length stays the same. The directory at the end is
    // intact, so the archive opens and the damage shows only when the entry is read.
    writeFile(zip, QByteArray(sound).replace(100, 4, "flip"));
    expectRefused("damaged");
    // The archive is sound this time and the store itself fails, so what the restore has already
    // written must be undone.
    failWrites("trucks");
    expectRefused("injected failure");
}

TEST_F(BackupTest, AnEntryStopsAtItsStatedSize) {
    // Packs 100,000 bytes and then changes the unpacked size to 10 in both places that state it,
    // the entry's local header and the directory.
    python("import sys, zipfile\n"
           "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z: z.writestr('a.txt', bytes(100000))\n"
           "b = bytearray(open(sys.argv[1], 'rb').read())\n"
           "for signature, at in ((b'PK\\x03\\x04', 22), (b'PK\\x01\\x02', 24)):\n"
           "    start = b.index(signature); b[start + at:start + at + 4] = (10).to_bytes(4, 'little')\n"
           "open(sys.argv[1], 'wb').write(b)",
           zip);
    const QString folder = home.filePath("unpacked");
    QDir().mkpath(folder);
    EXPECT_THAT([&] { extractZip(zip, folder); }, ThrowsMessage<ZipError>(HasSubstr("a.txt is damaged")));
    // Unpacking has to stop at the stated size instead of writing on and comparing afterwards. A
    // file that does not exist has size 0 and passes as well.
    EXPECT_LE(QFileInfo(folder + "/a.txt").size(), 10);
}

TEST_F(BackupTest, AStartRemovesTheWorkFoldersThatAKilledRunLeftAndNothingElse) {
    const QString work = paths.exports() + "/work.AbC123", victim = home.filePath("victim");
    for (const QString& folder : {work, victim, paths.exports() + "/work.Sub123/folder"})
        QDir().mkpath(folder);
    writeFile(work + "/trucksx.dbf", "a table");
    // Neither a link, nor a file that a work folder names, nor a folder that Ordavo does not make leads it elsewhere.
    writeFile(victim + "/kept.txt", "kept");
    ASSERT_TRUE(QFile::link(victim, paths.exports() + "/work.XyZ789"));
    ASSERT_TRUE(QFile::link(victim, work + "/inner"));
    writeFile(work + "/delivery", home.filePath("out.zip.AbC123").toUtf8());
    // None of these may go. The folder work.Sub123 has a fitting name but contains a folder; the
    // last three are files whose names only resemble that of a work folder.
    const QStringList others = {victim + "/kept.txt",
                                home.filePath("out.zip.AbC123"),
                                paths.exports() + "/work.Sub123/folder/table.dbf",
                                paths.exports() + "/work.notes",
                                paths.exports() + "/workbook.AbC123",
                                paths.exports() + "/work.AbC123.zip"};
    // The first path was written above with its own content.
    for (const QString& path : others.mid(1))
        writeFile(path, "x");

    removeLeftovers(paths);
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(QFileInfo(paths.exports() + "/work.XyZ789").isSymLink());
    for (const QString& path : others)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(BackupTest, AnArchiveReachesAnotherFileSystemWhole) {
    // /dev/shm is usually a file system in memory. A file cannot be renamed from one file system
    // to another, so the archive has to get there by copying.
    const QTemporaryDir elsewhere("/dev/shm/backup-test");
    if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()).device() == QStorageInfo(home.path()).device())
        GTEST_SKIP() << "no other file system to write to";
    const QString target = elsewhere.filePath("all.zip");
    writeFile(target, "an older archive");
    backUpAllAudits(store, paths, target);
    // Neither a partial copy beside the target nor a work folder among the exports may remain.
    EXPECT_THAT(QDir(elsewhere.path()).entryList(QDir::Files), testing::ElementsAre("all.zip"));
    EXPECT_THAT(QDir(paths.exports()).entryList({"work.*"}, QDir::AllEntries), testing::IsEmpty());
    removeAudit("ONE");
    restoreAll(store, paths, target);
    EXPECT_EQ(store.count(ofAudit("taxpayer", "ONE")), 1);
}

TEST_F(BackupTest, AFullDiskLeavesTheLastBackupAndTheAuditsAlone) {
    backUpAllAudits(store, paths, zip);
    const QByteArray last = readFile(zip);
    removeAudit("ONE");
    const QStringList before = everythingStored();
    {
        // The limit lasts as long as this object, so the block has to end before the results are
        // read and compared.
        const full_disk::Room disk(2000);
        EXPECT_THROW(backUpAllAudits(store, paths, zip), Error);
        EXPECT_THROW(writeZip(zip, {paths.database()}), ZipError);
        EXPECT_THROW(restoreAll(store, paths, zip), Error);
    }
    {
        // The tables now fit when unpacked, and the failure moves on to the database, which the
        // message has to name.
        const full_disk::Room roomToUnpackOnly(100'000);
        EXPECT_THAT([&] { restoreAll(store, paths, zip); }, ThrowsMessage<Error>(HasSubstr("database")));
    }
    EXPECT_EQ(readFile(zip), last);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(BackupTest, AFullDiskIsBlamedOnTheArchiveAskedFor) {
    // Memos that do not pack smaller, so that the archive outgrows each of its tables.
    QRandomGenerator random(25);
    for (const std::string_view table : backedUpTables) {
        for (const Field& field : schema::table(table)->fields()) {
            if (!field.isMemo())
                continue;
            QString memo(20'000, ' ');
            std::ranges::generate(memo, [&] { return QChar('a' + random.bounded(26)); });
            store.update(ofAudit(table, "ONE"), {{field.name, memo}});
        }
    }
    // As the room grows, the disk fills while a table waits for its widths, as it is written, or as it is packed.
    int failures = 0;
    // The room doubles from 1000 bytes until a backup succeeds, which is the only regular way out
    // of the loop.
    for (rlim_t room = 1000;; room *= 2) {
        SCOPED_TRACE(room);
        try {
            const full_disk::Room disk(room);
            backUpAudit(store, paths, "ONE", zip);
            break;
        } catch (const Error& error) {
            // No slash may follow the archive's name, so the reason cannot mention the path of a
            // work file that the user knows nothing about.
            EXPECT_THAT(error.message().toStdString(),
                        testing::MatchesRegex("The archive " + zip.toStdString() + " cannot be written: [^/]*\\."));
            ++failures;
        }
    }
    // At least four rooms must have been too small, or the loop would have met too few of the
    // stages named above.
    EXPECT_GT(failures, 3);
}

} // namespace
} // namespace ordavo::exchange
