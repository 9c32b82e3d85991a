/*
 * Checks that startUp refuses an empty database file with an Error and leaves the installation's
 * folder as it was.
 */
#include "ordavo/core/error.h"
#include "ordavo/core/paths.h"
#include "ordavo/shell/start_up.h"
#include "ordavo/store/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ordavo::shell {
namespace {

TEST(StartUp, RefusingADamagedDatabaseMakesNoFolders) {
    const QTemporaryDir home;
    const Paths paths(home.path());
    ASSERT_TRUE(QDir().mkpath(paths.data()));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement.
    ASSERT_TRUE(QFile(paths.database()).open(QFile::WriteOnly)); // empty, as a failed disk can leave it
    Context context;
    EXPECT_THROW(startUp(paths, context), Error);
    // Any folder made before the refusal would show up here beside DATA.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DATA"});
    EXPECT_EQ(QDir(paths.data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ordavo.sqlite"});
}

} // namespace
} // namespace ordavo::shell
