#include "ordavo/exchange/backup/backup.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/sample/sample.h"
#include "ordavo/shell/housekeeping.h"
#include "ordavo/shell/start_up.h"
#include "tests/ordavo/shell/shell_test.h"
#include "tests/support/locations.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QStorageInfo>

// Each action that writes, taken while the disk that holds the audits is full: it says what failed and never that it
// finished, leaves every stored row and file as it was, and Ordavo starts again. This needs a small file system of its
// own, named by $ORDAVO_FULL_DISK, such as scripts/thorough.sh mounts; without one it is skipped.

namespace ordavo {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Larger than this, it may be a disk that someone works on, and is never filled.
constexpr qint64 largestDisk = 512LL << 20;

QString smallDisk() {
    const QString folder = qEnvironmentVariable("ORDAVO_FULL_DISK");
    const QStorageInfo disk(folder);
    if (folder.isEmpty() || !disk.isValid() || disk.rootPath() != QDir(folder).absolutePath() ||
        disk.bytesTotal() > largestDisk)
        return {};
    return disk.rootPath();
}

/// A message that says that the disk is full.
auto sayingTheDiskIsFull() {
    return AnyOf(HasSubstr("disk is full"), HasSubstr("No space left on device"), HasSubstr("read-only or full"));
}

/// Takes all the room that is left but for `slack` bytes.
void fill(QFile& filler, qint64 slack) {
    ASSERT_TRUE(filler.open(QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray chunk(1 << 20, 'x');
    for (qint64 size = chunk.size(); size > 0; size /= 2) {
        while (filler.write(chunk.constData(), size) == size) {
        }
    }
    ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - slack)));
    filler.close();
}

/// The installation's files, but for its lock, which comes and goes with the program.
QStringList filesOf(const QString& home) {
    QStringList files;
    for (QDirIterator found(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();) {
        const QString file = QDir(home).relativeFilePath(found.next());
        if (!file.endsWith(".lock"))
            files << file;
    }
    files.sort();
    return files;
}

/// What a form's status line or log shows.
QString shown(Driver form, const char* name) {
    const QWidget* box = form.window().findChild<QWidget*>(name);
    if (const auto* log = qobject_cast<const QPlainTextEdit*>(box))
        return log->toPlainText();
    return box->property("text").toString();
}

/// The sample audit, a backup of it and one of all audits, on the small disk, with the whole application over them.
class Installation : public shell::ShellTest {
public:
    /// An action of the auditor's: it gets ready while there is room, then is a click on a form's button.
    struct Action {
        const char* name;
        std::function<void(Installation&)> prepare;
        const char* form;
        const char* button;
        /// The file or folder that the button asks for, if it asks.
        const QString Installation::*file;
        /// The field that shows the form's progress, if it has one.
        const char* progress;
    };

    static std::unique_ptr<Installation> on(const QString& disk) {
        const std::optional<QByteArray> temporary =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        qputenv("TMPDIR", disk.toLocal8Bit());
        auto installation = std::make_unique<Installation>();
        temporary ? qputenv("TMPDIR", *temporary) : qunsetenv("TMPDIR");
        return installation;
    }

    Installation() {
        home.setAutoRemove(false); // The next start comes once this one has closed.
        desktop.date = {2025, 6, 30};
        workspace.chooseAudit(sample::addSampleAudit(store, context));
        exchange::backUpAudit(store, paths, context.gauditid, oneAudit);
        exchange::backUpAllAudits(store, paths, allAudits);
    }

    void TestBody() override {}

    static std::vector<Action> actions() {
        const auto deleteAudit = [](Installation& installation) {
            installation.store.transaction([&] {
                shell::delrecords(installation.store, installation.context.gauditid);
                installation.store.remove(ofAudit("taxpayer", installation.context.gauditid));
            });
            installation.workspace.clearAudit();
        };
        const auto addTaxpayer = [](Installation& installation) {
            exchange::addNewTaxpayer(installation.store, installation.context);
            installation.workspace.chooseAudit(
                *installation.store.first(ofAudit("taxpayer", installation.context.gauditid)));
        };
        // So that the computation changes what is stored.
        const auto adjustMiles = [](Installation& installation) {
            installation.store.update(Query("if_qtrjr"), {{"milesadj", 0.25_d}});
        };
        const auto addAnotherAudit = [](Installation& installation) {
            installation.store.insert("taxpayer", {{"name", "Not in the backup"}});
        };
        return {
            {"Process", adjustMiles, "iftaxdue", "Process Interest & Penalty Computation", nullptr, "text1"},
            {"Deletion", {}, "taxpayerqz", "Delete", nullptr, nullptr},
            {"Inload", addTaxpayer, "getcorvexqz", "Load IFTA Information", &Installation::download, "status"},
            {"Restore of one audit", deleteAudit, "import", "Restore  -  Total", &Installation::oneAudit, "mfeditbox1"},
            {"Restore of all audits", addAnotherAudit, "importbk2", "Restore  -  Total", &Installation::allAudits,
             "mfeditbox1"},
            {"Backup", {}, "export", "Backup", &Installation::transfer, "mfeditbox1"},
        };
    }

    /// Gives what the form shows of its progress as it closes.
    QString take(const Action& action) {
        if (action.file)
            desktop.files = {this->*action.file};
        QString progress;
        open(action.form, [&](Driver form) {
            form.click(action.button);
            if (action.progress)
                progress = shown(form, action.progress);
        });
        return progress;
    }

    QStringList stored() { return everythingStored(); }
    const Paths& installed() const { return paths; }
    /// The messages and notices, then `shown`.
    std::vector<std::string> said(const QString& shown) const {
        std::vector<std::string> texts;
        for (const QString& text : desktop.messages + desktop.notices + QStringList{shown})
            texts.push_back(text.toStdString());
        return texts;
    }

private:
    const QString download = locations::source("samples/registration/ifta.txt");
    const QString oneAudit = home.filePath("one.zip");
    const QString allAudits = home.filePath("all.zip");
    const QString transfer = paths.transfer();
};

/// Starts as Ordavo does. On a full disk it may instead say that the disk is full.
void expectStart(const Paths& paths, const QStringList& stored, bool diskIsFull) {
    try {
        Context context;
        const std::unique_ptr<Store> store = shell::startUp(paths, context);
        EXPECT_EQ(everythingStored(*store), stored);
    } catch (const Error& error) {
        EXPECT_TRUE(diskIsFull) << qPrintable(error.message());
        EXPECT_THAT(error.message().toStdString(), sayingTheDiskIsFull());
    }
}

/// Takes the action with `slack` bytes free, and gives whether it went through. Either way Ordavo starts again, on
/// the full disk and once there is room.
bool takeOnFullDisk(const Installation::Action& action, const QString& disk, qint64 slack) {
    SCOPED_TRACE(QString("%1 with %2 bytes free").arg(action.name).arg(slack).toStdString());
    std::unique_ptr<Installation> installation = Installation::on(disk);
    if (action.prepare)
        action.prepare(*installation);
    const Paths paths = installation->installed();
    const QStringList stored = installation->stored();
    const QStringList files = filesOf(paths.home());
    QFile filler(QDir(disk).filePath("filler"));
    fill(filler, slack);

    const QString shown = installation->take(action);
    const std::vector<std::string> said = installation->said(shown);
    const QStringList storedAfter = installation->stored();
    const bool changed = storedAfter != stored || filesOf(paths.home()) != files;
    if (changed) {
        EXPECT_THAT(said, Not(Contains(sayingTheDiskIsFull())));
    } else {
        EXPECT_THAT(said, Contains(sayingTheDiskIsFull()));
        EXPECT_THAT(said, Not(Contains(AnyOf(HasSubstr("Finished"), HasSubstr("complete")))));
    }
    installation.reset();
    fill(filler, 0); // What the action left behind has gone.
    expectStart(paths, storedAfter, true);
    filler.remove();
    expectStart(paths, storedAfter, false);
    QDir(paths.home()).removeRecursively();
    return changed;
}

TEST(FullDisk, EachActionSaysWhatFailedKeepsWhatWasStoredAndOrdavoStartsAgain) {
    const QString disk = smallDisk();
    if (disk.isEmpty())
        GTEST_SKIP() << "Set ORDAVO_FULL_DISK to a file system of its own, of at most 512 MiB, to run these.";
    // With no room the first write fails. Halving the room between that and enough, the disk fills at ever other
    // moments of the action, to within a page of the least that it needs.
    constexpr qint64 page = 4096;
    constexpr qint64 enough = 8 << 20;
    for (const Installation::Action& action : Installation::actions()) {
        EXPECT_FALSE(takeOnFullDisk(action, disk, 0)) << action.name;
        ASSERT_TRUE(takeOnFullDisk(action, disk, enough)) << action.name;
        for (qint64 failing = 0, succeeding = enough; succeeding - failing > page && !testing::Test::HasFailure();) {
            const qint64 slack = (failing + succeeding) / 2;
            (takeOnFullDisk(action, disk, slack) ? succeeding : failing) = slack;
        }
    }
}

} // namespace
} // namespace ordavo
