/*
 * Checks that an action on the stored data takes effect wholly or not at all when its process is
 * killed partway. Each test prepares an installation and hands an action to the fixture, which
 * runs it once to the end to learn the resulting state and the time it takes. It then repeats the
 * action from the same database, killing the child process at random moments. After each kill the
 * program's own start-up opens the installation, and the digest must match the state before or
 * after.
 */
#include "ordavo/core/paths.h"
#include "ordavo/exchange/backup/backup.h"
#include "ordavo/exchange/backup/restore.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/ifta/computation.h"
#include "ordavo/sample/sample.h"
#include "ordavo/shell/housekeeping.h"
#include "ordavo/shell/start_up.h"
#include "ordavo/store/schema.h"
#include "ordavo/store/settings.h"
#include "ordavo/store/store.h"
#include "tests/support/locations.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ordavo {
namespace {

constexpr int killsOfEachAction = 40;

/// Every file and folder beneath the folder, from it.
QStringList filesIn(const QString& folder) {
    QStringList files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << QDir(folder).relativeFilePath(entries.next());
    // Directory iteration promises no order, and this list becomes part of a state that is
    // compared byte by byte.
    files.sort();
    return files;
}

/// A digest of all that is stored, but for the keys and stamps that differ from run to run, and the names of the
/// installation's files, as the next start finds them.
QByteArray stateOf(const Paths& paths) {
    // A field exactly this wide is taken for a key and left out of the digest.
    constexpr int keyWidth = 36;
    Context context;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    {
        // The block ends the store's life before the files are listed, so files that exist only
        // beside an open database stay out of the state.
        const std::unique_ptr<Store> started = shell::startUp(paths, context);
        for (const schema::StoredTable& stored : schema::tables()) {
            started->forEach(Query(stored.table->name()), [&](const Record& row) {
                for (const Field& field : stored.table->fields()) {
                    if (field.kind != Value::Kind::DateTime && field.width != keyWidth)
                        digest.addData(row[field.name].toString().toUtf8() + '|');
                }
            });
        }
    }
    return digest.result().toHex() + '\n' + filesIn(paths.home()).join('\n').toUtf8();
}

/// The sample audit and a backup of it, in an installation whose program is killed in the middle of an action.
class Killing : public testing::Test {
protected:
    using Work = std::function<void(Store&)>;

    Killing() {
        paths.create();
        prepare([&](Store& store) {
            loadSettings(store, context);
            sample::addSampleAudit(store, context);
            exchange::backUpAudit(store, paths, context.gauditid, oneAudit);
            exchange::backUpAllAudits(store, paths, allAudits);
        });
    }

    // The store lives only for this call, so no SQLite connection is open in the parent when a
    // child is forked.
    void prepare(const Work& work) {
        Store store(paths.database());
        work(store);
    }

    void deleteAudit(Store& store) {
        store.transaction([&] {
            shell::delrecords(store, context.gauditid);
            store.remove(ofAudit("taxpayer", context.gauditid));
        });
    }

    // The action may add files, which are removed between runs, but of the files already there
    // only the database is put back.
    void expectAllOrNothing(const Work& action) {
        const QTemporaryDir spare;
        const QString copy = spare.filePath("before.sqlite");
        ASSERT_TRUE(QFile::copy(paths.database(), copy));
        const QStringList files = filesIn(home.path());
        const auto startAfresh = [&] {
            for (const QString& file : filesIn(home.path()))
                if (!files.contains(file))
                    QFile::remove(home.filePath(file));
            ASSERT_TRUE(QFile::remove(paths.database()) && QFile::copy(copy, paths.database()));
        };
        const QByteArray before = stateOf(paths);
        const qint64 duration = runUntilKilled(action, std::nullopt);
        const QByteArray after = stateOf(paths);
        // Equal states would let every later comparison pass. This also catches an action that
        // threw, since the child only logs the error.
        ASSERT_NE(before, after);

        int interrupted = 0;
        for (int kill = 0; kill < killsOfEachAction; ++kill) {
            startAfresh();
            // The delay runs from 0 to just under the measured duration: for 200 ms, any moment
            // before 200 ms. A quicker run may finish first and leaves the after state.
            runUntilKilled(action, QRandomGenerator::global()->bounded(duration));
            const QByteArray state = stateOf(paths);
            ASSERT_TRUE(state == before || state == after) << state.toStdString();
            interrupted += state == before;
        }
        // With no kill leaving the before state, all came too late to show anything.
        EXPECT_GT(interrupted, 0);
    }

    QTemporaryDir home;
    Paths paths{home.path()};
    Context context;
    const QString oneAudit = home.filePath("one.zip");
    const QString allAudits = home.filePath("all.zip");

private:
    /// Gives the nanoseconds from the action's start to the end of its process.
    qint64 runUntilKilled(const Work& action, std::optional<qint64> nanoseconds) {
        // The child works on a copy of memory, so what the action does to the context never
        // reaches the next run.
        const pid_t child = fork();
        if (child == 0) {
            try {
                Store store(paths.database());
                // The child stops itself once its store is open, so that the time measured leaves
                // out the opening.
                raise(SIGSTOP);
                action(store);
            } catch (const std::exception& error) {
                qCritical("%s", error.what());
            }
            // Returning instead would let the child carry on with the test and delete the shared
            // temporary folder.
            _exit(0);
        }
        // WUNTRACED makes the wait return when the child stops; without it the parent would wait
        // forever.
        waitpid(child, nullptr, WUNTRACED);
        QElapsedTimer timer;
        timer.start();
        ::kill(child, SIGCONT);
        if (nanoseconds) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(*nanoseconds));
            ::kill(child, SIGKILL);
        }
        // A child that finished early keeps its process number until this wait, so the kill cannot
        // hit another process.
        waitpid(child, nullptr, 0);
        return timer.nsecsElapsed();
    }
};

TEST_F(Killing, DuringTheTaxComputation) {
    prepare([](Store& store) { store.update(Query("if_qtrjr"), {{"milesadj", 0.25_d}}); });
    expectAllOrNothing([&](Store& store) { ifta::computation(store, context, {2025, 6, 30}); });
}

TEST_F(Killing, DuringADeletion) {
    expectAllOrNothing([&](Store& store) { deleteAudit(store); });
}

TEST_F(Killing, DuringAnInload) {
    prepare([&](Store& store) { exchange::addNewTaxpayer(store, context); });
    expectAllOrNothing([&](Store& store) {
        store.transaction([&] {
            const QString download = locations::source("samples/registration/ifta.txt");
            exchange::getifta(store, context, exchange::stageDownload(store, "qzifta", download));
        });
    });
}

TEST_F(Killing, DuringABackupOfAllAudits) {
    // The tables stay as they are here; the new archive's name in the file list tells the two
    // states apart.
    expectAllOrNothing([&](Store& store) { exchange::backUpAllAudits(store, paths, home.filePath("again.zip")); });
}

TEST_F(Killing, DuringTheRestoreOfOneAudit) {
    prepare([&](Store& store) { deleteAudit(store); });
    expectAllOrNothing([&](Store& store) { exchange::restoreTotal(store, paths, oneAudit); });
}

TEST_F(Killing, DuringTheRestoreOfAllAudits) {
    // Without a row that the backup lacks, the states before and after the restore could be equal.
    prepare([](Store& store) { store.insert("taxpayer", {{"name", "Not in the backup"}}); });
    expectAllOrNothing([&](Store& store) { exchange::restoreAll(store, paths, allAudits); });
}

} // namespace
} // namespace ordavo
