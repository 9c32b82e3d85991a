/*
 * Checks how a command line and a list of files become program launches, and how those launches
 * are then run in turn. The first test compares launches as plain values; the second starts real
 * shells that log a name when they begin and the name with a dot when they end, so the log's order
 * shows who waited for whom.
 */
#include "ordavo/ui/desktop_programs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ordavo {
namespace {

using namespace std::chrono_literals;

TEST(DesktopPrograms, AProgramThatTakesSeveralFilesGetsThemInOneStart) {
    const QStringList files{"/d/a b.doc", "/d/c.doc"};
    const struct {
        const char* exec;
        // With two files, %U and %F give one launch, %u, %f or no code give two; %i drops out and
        // %% becomes %.
        std::vector<Launch> launches;
    } cases[] = {
        {"office --writer %U", {{"office", {"--writer", "file:///d/a b.doc", "file:///d/c.doc"}}}},
        {R"("/opt/my office/run" --view %F %i)", {{"/opt/my office/run", {"--view", "/d/a b.doc", "/d/c.doc"}}}},
        {"writer -n %f", {{"writer", {"-n", "/d/a b.doc"}}, {"writer", {"-n", "/d/c.doc"}}}},
        {"viewer --zoom=100%% %u",
         {{"viewer", {"--zoom=100%", "file:///d/a b.doc"}}, {"viewer", {"--zoom=100%", "file:///d/c.doc"}}}},
        {"editor", {{"editor", {"/d/a b.doc"}}, {"editor", {"/d/c.doc"}}}},
        {"", {}},
    };
    for (const auto& [exec, launches] : cases)
        EXPECT_EQ(launchesOf(exec, files), launches) << exec;
}

TEST(DesktopPrograms, EachStartsOnceTheOneBeforeHasOpened) {
    QTemporaryDir folder;
    const QString log = folder.filePath("log");
    const auto noting = [&](const QString& name, const QString& wait) {
        return Launch{"sh", {"-c", QString("echo %1 >> '%2'; sleep %3; echo %1. >> '%2'").arg(name, log, wait)}};
    };
    const auto noted = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    };
    // After 700 ms a program still running counts as settled: b begins at about 0.2 s, c at 0.9 s,
    // and b ends near 1.7 s, after c.
    OneAtATime programs(700ms);
    // The second stays, as a program does that opens its files itself: the third waits only until it has settled.
    ASSERT_TRUE(programs.start({noting("a", "0.2"), noting("b", "1.5"), noting("c", "0.1")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return noted().contains("c."); }, 2500));
    EXPECT_EQ(noted(), QStringList({"a", "a.", "b", "c", "c."}));

    EXPECT_FALSE(programs.start({{"no-such-program-here", {}}, noting("d", "0")}));
    // Waiting for b's end gives d time to show up in the log, had it been started after the
    // failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return noted().contains("b."); }, 2500));
    EXPECT_FALSE(noted().contains("d"));

    // A later run, once all of these have opened, starts its own.
    QTest::qWait(800);
    ASSERT_TRUE(programs.start({noting("e", "0")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return noted().contains("e."); }, 2500));
}

} // namespace
} // namespace ordavo
