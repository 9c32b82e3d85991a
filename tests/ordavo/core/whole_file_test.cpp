/*
 * Makes writeFile run out of room or meet a link, then looks at what is left on disk. A write has
 * to put the whole content in place or leave the folder as it was, with no partial file beside the
 * old one.
 */
#include "ordavo/core/error.h"
#include "ordavo/core/whole_file.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace ordavo {
namespace {

using testing::HasSubstr;

// A file that cannot be opened reads as "(none)", which keeps a missing file apart from an empty
// one.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(WholeFile, IsWrittenWholeOrLeavesTheOldOneOnAFullDisk) {
    // Qt keeps up to 16 KB of writes in its buffer and used to lose their failure; larger ones go straight through.
    constexpr rlim_t room = 1000;
    // Both sizes exceed the room of 1000 bytes, one within the buffer and one beyond it.
    for (const qsizetype size : {3000, 100'000}) {
        for (const bool isThere : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, " << (isThere ? "an older file there" : "no file"));
            const QTemporaryDir folder;
            const QString path = folder.filePath("letter.doc");
            if (isThere)
                writeFile(path, "older");
            const auto failure = full_disk::failureOf(room, [&] { writeFile(path, QByteArray(size, 'x')); });
            ASSERT_TRUE(failure);
            EXPECT_THAT(*failure, HasSubstr("letter.doc cannot be written: File too large."));
            EXPECT_EQ(contentsOf(path), isThere ? "older" : "(none)");
            // Hidden entries are listed too, so that a temporary file whose name starts with a dot
            // would also show.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      isThere ? QStringList{"letter.doc"} : QStringList{});
        }
    }
    // Exactly 1000 bytes still fit, so the failures above come from the size alone.
    const QTemporaryDir folder;
    EXPECT_FALSE(full_disk::failureOf(room, [&] { writeFile(folder.filePath("fits"), QByteArray(room, 'x')); }));
    EXPECT_EQ(contentsOf(folder.filePath("fits")), QByteArray(room, 'x'));
}

TEST(WholeFile, IsNeverWrittenThroughALinkInItsPlaceButMayBeInALinkedFolder) {
    const QTemporaryDir home, elsewhere;
    const QString outside = elsewhere.filePath("victim"), existing = elsewhere.filePath("kept");
    writeFile(existing, "kept");
    QDir().mkpath(elsewhere.filePath("folder"));
    ASSERT_TRUE(QFile::link(outside, home.filePath("dangling.doc")));
    ASSERT_TRUE(QFile::link(existing, home.filePath("live.doc")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("folder"), home.filePath("DOCUMENTS")));

    for (const QString name : {"dangling.doc", "live.doc"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THAT([&] { writeFile(home.filePath(name), "letter"); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(HasSubstr(name.toStdString() + " cannot be written"), HasSubstr("link"))));
        // The refused write must not have swapped the link for a plain file either.
        EXPECT_TRUE(QFileInfo(home.filePath(name)).isSymLink());
    }
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(contentsOf(existing), "kept");

    // Only the last part of the path must not be a link; a linked folder on the way is followed.
    writeFile(home.filePath("DOCUMENTS/letter.doc"), "letter");
    EXPECT_EQ(contentsOf(elsewhere.filePath("folder/letter.doc")), "letter");
}

} // namespace
} // namespace ordavo
