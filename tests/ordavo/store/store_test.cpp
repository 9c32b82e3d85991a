/*
 * Tests the Store on real SQLite files: what it keeps of each value, how transactions fail, when a
 * file or its lock is refused, and how files are made and extended. The fixture holds one open
 * store in a home folder, and tests that need another file open a second Store beside it. A Store
 * holds the lock path + ".lock" while it lives, so tests that open the same file again close the
 * first one by ending its block. Expected refusals are Errors whose text is checked, mostly
 * together with the file being left as it was.
 */
#include "tests/ordavo/support/store_test.h"

#include "ordavo/core/error.h"
#include "ordavo/store/settings.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <sys/fsuid.h>
#include <unistd.h>

namespace ordavo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Owner given to the locks left behind. nobody - 1 then serves as a user who is neither this owner
// nor root.
constexpr uid_t nobody = 65534;

// A file that cannot be opened gives the same empty result as an empty one, so tests that care
// which it is also ask whether the file exists.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(StoreTest, KeepsAnyTextAndRoundsToTheFieldsScale) {
    const QString name = "O'Brien\"; DROP TABLE taxpayer;--";
    addAudit({{"name", name}, {"iftahours", 3.125_d}, {"state", "TXX"}});

    // whereSame has to find the name in spite of the blank put before it and the lower case.
    const auto found = store.first(Query("taxpayer").whereSame("name", ' ' + name.toLower()));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text("name"), name);
    EXPECT_EQ(found->number("iftahours"), 3.13_d);
    EXPECT_EQ(found->text("state"), "TX");
    EXPECT_FALSE(found->date("printdate").isValid());
    EXPECT_THAT(found->keyid().toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // A text that is too long is cut, as TXX was to TX above, but a number too large for its field
    // is refused.
    EXPECT_THROW(addAudit({{"penrate", 1000}}), Error);
}

TEST_F(StoreTest, ReadsManyRowsAtOnceAsOneAfterAnother) {
    addAudit();
    // Texts that are easily garbled when many values are carried in one piece: separators, quotes,
    // line breaks, control characters and characters beyond ASCII. The last one needs its length
    // of 3, because without it the text would end at the NUL.
    const QStringList texts = {"",         "a,b",    "\"q\"\\",    "line\nend",
                               "\u0001\t", "\u00e9", "\U00010428", QString::fromUtf16(u"a\0b", 3)};
    // The other fields vary by row: odd rows have negative miles, and rows 0, 3 and 6 have no
    // date.
    for (int row = 0; row < texts.size(); ++row)
        store.insert("if_missm", {{"taxpayerid", context.gauditid},
                                  {"junitno", texts[row]},
                                  {"jmilesrep", row % 2 ? -row : row},
                                  {"jtripdate", row % 3 ? QDate(2024, 2, row + 1) : QDate()},
                                  {"jvalid", row % 2 == 0}});
    const Query lines = ofAudit("if_missm", context.gauditid).only({"junitno", "jmilesrep", "jtripdate", "jvalid"});
    // Compares the two ways of loading row by row, so they must agree on the order as well as on
    // row ids and values.
    const auto same = [&] {
        const Records atOnce = store.loadAtOnce(lines);
        const Records oneByOne = store.load(Query(lines).orderBy(""));
        if (atOnce.size() != oneByOne.size())
            return false;
        for (std::size_t row = 0; row < atOnce.size(); ++row) {
            for (int field = 0; field < 4; ++field) {
                if (atOnce[row].rowId() != oneByOne[row].rowId() || atOnce[row].at(field) != oneByOne[row].at(field))
                    return false;
            }
        }
        // Two empty results would also agree, so all eight rows must be there.
        return atOnce.size() == std::size_t(texts.size());
    };
    EXPECT_TRUE(same());
    // What no field of the kind could hold is read as the driver reads it.
    store.execute("UPDATE if_missm SET jmilesrep = 'x,1' WHERE junitno = 'a,b'");
    EXPECT_TRUE(same());
    store.execute("UPDATE if_missm SET jmilesrep = 2.5, junitno = 7 WHERE junitno = ''");
    EXPECT_TRUE(same());
}

TEST_F(StoreTest, StampsEveryRealChangeAndNothingElse) {
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    // Without this the insert would stamp the audit itself. A stamp from 2020 makes any new one
    // plainly later, however quickly the test runs.
    store.keepingTimestamps([&] { addAudit({{"timestamp", old}}); });
    const auto stamp = [&] { return (*store.first(Query("taxpayer")))["timestamp"].dateTime(); };

    // The audit already has this name, so nothing changes: the update counts 0 rows and the stamp
    // stays.
    EXPECT_EQ(store.update(Query("taxpayer"), {{"name", "Acme Freight"}}), 0);
    EXPECT_EQ(stamp(), old);
    EXPECT_EQ(store.update(Query("taxpayer"), {{"name", "Acme Haulage"}}), 1);
    EXPECT_GT(stamp(), old);
}

TEST_F(StoreTest, AFailedTransactionLeavesNothingBehind) {
    const QStringList before = everythingStored();
    failWrites("taxpayer", 1);
    EXPECT_THROW(store.transaction([&] {
        // An inner transaction that has finished is still part of the outer one, so what it added
        // must go too when the outer one fails.
        store.transaction([&] { addAudit(); });
        addAudit();
    }),
                 Error);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(StoreTest, AFullDiskFailsTheWholeActionEvenWhenAStepSwallowsIt) {
    const QStringList before = everythingStored();
    // SQLite does not lower this limit below the present size of the file, so 1 means that the
    // file cannot grow. A comment of 1 << 20 = 1,048,576 characters needs new pages and fails.
    store.execute("PRAGMA max_page_count = 1");
    EXPECT_THROW(store.transaction([&] {
        addAudit();
        // The error ends here and the outer action goes on, as in a step that swallows it. On a
        // full disk SQLite may roll back the whole transaction by itself, so the outer action must
        // not count on its earlier audit.
        EXPECT_THROW(store.transaction([&] { addAudit({{"comments", QString(1 << 20, u'x')}}); }), Error);
        addAudit({{"comments", QString(1 << 20, u'x')}});
    }),
                 Error);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(StoreTest, RefusesASecondCopy) {
    // The fixture's own store has this file open already.
    EXPECT_THAT([&] { Store second(paths.database()); }, ThrowsMessage<Error>(HasSubstr("Another copy")));
    EXPECT_EQ(QFile::permissions(paths.database()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(StoreTest, StartsOverALockThatNamesNoLiveCopy) {
    const QString path = home.filePath("other.sqlite");
    const QString lockPath = path + ".lock";
    // Read while the lock is held, since the file goes when the block ends. It names this test's
    // process, which is still running when the last case puts the bytes back.
    QByteArray live; // what a running copy writes in its lock
    {
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock());
        live = contents(lockPath);
    }
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // The number has to be read before the program ends, as QProcess forgets it then. After
    // waitForFinished() it names no running process.
    const QByteArray endedPid = QByteArray::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());

    // Each case gives the bytes left in the lock and whether a store may start over them. The
    // third swaps just the first line of a real lock, the process number, and keeps the rest.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"killed between making the file and writing in it", "", true},
        {"the power cut before the disk had its text", QByteArray(64, '\0'), true},
        {"its copy has ended", endedPid + live.mid(live.indexOf('\n')), true},
        {"its copy is running", live, false},
    };
    for (const auto& [what, bytes, starts] : cases) {
        SCOPED_TRACE(what);
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        file.close();
        if (starts) {
            EXPECT_NO_THROW(Store other(path));
            EXPECT_FALSE(QFile::exists(lockPath));
        } else {
            EXPECT_THAT([&] { Store other(path); }, ThrowsMessage<Error>(HasSubstr("Another copy")));
            EXPECT_EQ(contents(lockPath), bytes);
        }
    }

    // A copy that is running holds its lock, even while the file is empty, as it is for a moment after its making.
    QFile::remove(lockPath);
    QLockFile running(lockPath);
    ASSERT_TRUE(running.tryLock());
    // The bytes are now those of the first case, which did start. What differs is that a running
    // holder still has the file locked.
    QFile(lockPath).resize(0);
    EXPECT_THAT([&] { Store other(path); }, ThrowsMessage<Error>(HasSubstr("Another copy")));
    EXPECT_TRUE(QFile::exists(lockPath));
}

TEST_F(StoreTest, SaysWhatIsWrongWithALockThatNoCopyHereHolds) {
    QTemporaryDir shared; // a folder that every user may write in, as one shared by the auditors of an office
    // One hexadecimal digit each for owner, user, group and others. A temporary folder is
    // otherwise closed to other users, and the user set further down could not reach the lock in
    // it.
    QFile::setPermissions(shared.path(), QFile::Permissions(0x7777));
    const QString path = shared.filePath("ordavo.sqlite");
    const QString lockPath = path + ".lock";
    const auto lockNaming = [&](const QByteArray& pid, const QString& host) {
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(pid + "\nordavo\n" + host.toUtf8() + '\n');
    };
    // Gives the text of the refusal. If the store starts after all, the text returned instead
    // matches none of the expectations and shows up in the failure.
    const auto refusal = [&] {
        try {
            Store other(path);
        } catch (const Error& error) {
            return error.message();
        }
        return QString("no refusal");
    };

    ASSERT_TRUE(QDir().mkdir(lockPath));
    EXPECT_THAT(refusal().toStdString(), AllOf(HasSubstr(lockPath.toStdString()), HasSubstr("is a folder")));
    ASSERT_TRUE(QDir().rmdir(lockPath));

    // A process number means nothing on another computer, so the refusal names the computer.
    lockNaming("4242", "office-7");
    EXPECT_THAT(refusal().toStdString(),
                AllOf(HasSubstr("on the computer office-7"), HasSubstr(lockPath.toStdString())));

    // Locks left here by another user's copy. Only root can make them, and only a user other than root is refused them.
    if (::geteuid() != 0)
        GTEST_SKIP() << "Making a file of another user needs root.";
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const QByteArray endedPid = QByteArray::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    // Just the first case lets a start say outright that the copy has stopped: the lock can be
    // read and its process is gone. A live number or an unreadable lock leaves both possibilities
    // open, hence the "or" in the message.
    const std::tuple<const char*, QByteArray, QFile::Permissions, const char*> leftBehind[] = {
        {"its copy has ended", endedPid, readable, "A copy of Ordavo that has stopped"},
        {"another program now has its number", QByteArray::number(QCoreApplication::applicationPid()), readable,
         "or has stopped without letting them go"},
        {"the user may not read it", endedPid, QFile::ReadOwner | QFile::WriteOwner,
         "or has stopped without letting them go"},
    };
    for (const auto& [what, pid, permissions, said] : leftBehind) {
        SCOPED_TRACE(what);
        // It must name this computer, or the refusal would be the one about office-7 above.
        lockNaming(pid, QSysInfo::machineHostName());
        ASSERT_TRUE(QFile::setPermissions(lockPath, permissions));
        ASSERT_EQ(::chown(qPrintable(lockPath), nobody, nobody), 0);
        const QString owner = QFileInfo(lockPath).owner();
        ::setfsuid(nobody - 1); // This thread now works on files as a user that neither owns the lock nor is root.
        // The text is kept and judged after the user is set back, because the next round must
        // write the lock and give it away as root again.
        const QString refused = refusal();
        ::setfsuid(0);
        EXPECT_THAT(refused.toStdString(), AllOf(HasSubstr(said), HasSubstr("the user " + owner.toStdString()),
                                                 HasSubstr(lockPath.toStdString())));
        EXPECT_TRUE(QFile::exists(lockPath));
    }
}

TEST_F(StoreTest, RefusesDamagedAndNewerFilesAndLeavesThemAlone) {
    // Taken before the version is raised, so the cases made from it differ from a good file by
    // their damage alone. The newer file is read after the change.
    const QByteArray sound = contents(paths.database());
    store.execute("PRAGMA user_version = 9999");
    // The third case spoils the last 4096 bytes and leaves the beginning intact, so a look at the
    // file's header is not enough to find it. The empty file is refused too, although SQLite by
    // itself would take it for a new database.
    const std::pair<QByteArray, const char*> cases[] = {
        {"This is no database, whatever its name says.", "damaged"},
        {sound.left(sound.size() / 2), "damaged"},
        {QByteArray(sound).replace(sound.size() - 4096, 4096, QByteArray(4096, 'x')), "damaged"},
        {contents(paths.database()), "newer version"},
        {"", "damaged and has been left as it is. It is empty."},
    };
    const QString path = home.filePath("other.sqlite");
    for (const auto& [bytes, reason] : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        EXPECT_THAT([&] { Store other(path); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(path.toStdString()), HasSubstr(reason))));
        EXPECT_TRUE(contents(path) == bytes);
    }
}

TEST_F(StoreTest, ANewFileTakesItsNameOnlyWhenComplete) {
    const QString path = home.filePath("new/ordavo.sqlite");
    QDir().mkpath(home.filePath("new"));
    QFile(path + ".new").open(QFile::WriteOnly); // as a start that was killed while it made the file leaves it
    {
        Store created(path);
        EXPECT_EQ(created.count(Query("taxtypes")), 3);
    }
    // Looked at after the store has closed: neither the leftover .new file nor the lock may
    // remain.
    EXPECT_THAT(QDir(home.filePath("new")).entryList(QDir::Files | QDir::Hidden), ElementsAre("ordavo.sqlite"));
    Store again(path);
}

TEST_F(StoreTest, ExtendsAnOlderFileAndKeepsItsRows) {
    const QString path = home.filePath("older.sqlite");
    {
        Store older(path);
        older.insert("taxpayer", {{"name", "Kept"}});
        older.execute("ALTER TABLE taxpayer DROP COLUMN towhom");
        older.execute("DROP TABLE taxtypes");
    }
    // The dropped column and table must come back, the table with its three starting rows.
    Store extended(path);
    EXPECT_EQ(extended.first(Query("taxpayer"))->text("name"), "Kept");
    EXPECT_EQ(extended.count(Query("taxtypes")), 3);
}

TEST_F(StoreTest, RowsThatFailedTogetherCanBeSavedAgain) {
    // One row is already stored and two are new, so the save has to update as well as insert.
    Records rows{store.insert("city", {{"cityname", "Old"}}), Store::create("city"), Store::create("city")};
    for (Record& row : rows)
        row.set("cityname", "New");
    failWrites("city", 2);
    EXPECT_ANY_THROW(store.save(rows));
    allowWrites();
    // If a row took itself for saved in the attempt that was undone, this save would pass it over
    // and fewer than three would be found.
    store.save(rows);
    EXPECT_EQ(store.count(Query("city").where("cityname", "New")), 3);
}

TEST_F(StoreTest, OptionsBecomeVariables) {
    // Each case gives name, type, stored text and the value expected in the context. A comma is
    // accepted where it groups thousands, so 1,234.50 is 1234.5 but 0,35 is 0. The last case shows
    // a stored text that does not take effect.
    const std::tuple<const char*, const char*, const char*, Value> cases[] = {
        {"gfuel100aud", "L", "NOT USED", true},
        {"gchecktrucks", "L", "no", false},
        {"gminmpg", "N", "12.500", 12.5_d},
        {"gmine", "N", "abc", 0},
        {"gsome", "N", " 7 ", 7},
        {"gbig", "N", "1,234.50", 1234.5_d}, // Its commas stand as in a number box.
        {"gcomma", "N", "0,35", 0},
        {"grate", "Y", "1.5", 1.5_d},
        {" GOwnerJur", "C", " ks ", "KS"},
        {"grepjx30dayl_formnumber", "C", "Mine", "Form 000"},
    };
    for (const auto& [param, type, text, expected] : cases)
        store.insert("options", {{"param", param}, {"type", type}, {"value", text}});
    loadSettings(store, context);
    for (const auto& [param, type, text, expected] : cases)
        EXPECT_EQ(context.value(QString(param).trimmed()), expected) << param;
    // The option GOwnerJur sets this variable as well.
    EXPECT_EQ(context.gownerstate, "KS");
    // A number keeps the decimals it was typed with, until it is given another value.
    const auto written = [&](const char* name) { return context.value(name)->toString(); };
    EXPECT_EQ(written("gminmpg") + ' ' + written("gmine") + ' ' + written("gsome") + ' ' + written("grate") + ' ' +
                  written("gbig"),
              "12.500 0 7 1.5000 1234.50");
    // The new value drops the three decimals typed before; otherwise it would read 12.250.
    context.gminmpg = 12.25_d;
    EXPECT_EQ(written("gminmpg"), "12.25");
}

} // namespace
} // namespace ordavo
