/*
 * Checks that folder names are found whatever their case or separator, and that safeName makes a
 * bare file name even of a path or an empty string.
 */
#include "ordavo/core/paths.h"

#include <gtest/gtest.h>

namespace ordavo {

TEST(Paths, FindsFilesInAnyCaseAndWithEitherSeparator) {
    const QTemporaryDir home;
    const Paths paths(home.path());
    paths.create();
    // The folders take the case they have on disk, while the last part keeps the case asked for.
    EXPECT_EQ(paths.resolve("data\\Export\\new.zip"), home.filePath("DATA/EXPORT/new.zip"));
}

TEST(Paths, NamesFromDataLeadNowhereElse) {
    for (const QString name : {"../x", "a\\b", "..", "", "c:x"}) {
        EXPECT_FALSE(Paths::isBareName(name)) << qPrintable(name);
        EXPECT_TRUE(Paths::isBareName(Paths::safeName(name) + ".doc")) << qPrintable(name);
    }
}

} // namespace ordavo
