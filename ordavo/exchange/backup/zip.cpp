/*
 * Packs files into a flat ZIP archive and unpacks one again, both through libzip. Writing first
 * makes sure that the files exist, then queues them; the packing itself happens when the archive
 * is closed. Unpacking goes through the entries twice: one pass checks them all without touching
 * the folder, the next writes them in index order. Failures leave as ZipError, whose code also
 * picks the short notice.
 */
#include "ordavo/exchange/backup/zip.h"

#include "ordavo/core/file_failure.h"
#include "ordavo/core/paths.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace ordavo::exchange {
namespace {

using enum ZipError::Code;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The quickest level packs nothing tighter than about 230 to 1, so no archive of ours comes near the limit below.
constexpr int compressionLevel = 1;
constexpr quint64 tightestPacking = 400;
constexpr quint64 harmlessSize = 16ULL << 20;
constexpr quint64 largestUnpackedSize = 16ULL << 30;
constexpr int mostEntries = 1000;
constexpr int chunkSize = 1 << 20;

struct Entry {
    QString name;
    quint64 size;
};

// With no archive to ask for the reason, the error code is turned into text through a zip_error_t
// of its own. The deleter is zip_discard, so an archive that goes out of scope is dropped without
// writing anything.
Archive openArchive(const QString& path, int flags, ZipError::Code failure) {
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), flags, &code), zip_discard);
    if (archive)
        return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ZipError(failure, QString("The archive %1 cannot be opened: %2.").arg(path, reason));
}

[[noreturn]] void refuse(const QString& reason) {
    throw ZipError(Failed, QString("The archive cannot be unpacked: %1.").arg(reason));
}

// zip_file_add takes over the source only when it succeeds, so a failure has to free it here;
// zip_source_free accepts null. The file's content is read when the archive is closed, so it must
// stay in place until then. A second file with the same bare name makes the call fail.
bool addFile(zip_t* archive, const QString& path) {
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, 0);
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compressionLevel) == 0;
}

void reportPacking(zip_t*, double done, void* status) {
    (*static_cast<StatusLine*>(status))(QString("Writing the ZIP file: %1 %").arg(qRound(done * 100)));
}

using PackedFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

PackedFile openEntry(zip_t* archive, zip_int64_t index) {
    PackedFile packed(zip_fopen_index(archive, zip_uint64_t(index), 0), zip_fclose);
    if (!packed)
        refuse(zip_strerror(archive));
    return packed;
}

/// The entry's first bytes, unpacked into memory alone.
QByteArray headOf(zip_t* archive, zip_int64_t index, const Entry& entry) {
    QByteArray head(qsizetype(std::min<quint64>(headSize, entry.size)), Qt::Uninitialized);
    const PackedFile packed = openEntry(archive, index);
    if (zip_fread(packed.get(), head.data(), zip_uint64_t(head.size())) != head.size())
        refuse(entry.name + " is damaged");
    return head;
}

std::vector<Entry> checkedEntries(zip_t* archive, quint64 packedSize, const EntryCheck& check) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count == 0)
        throw ZipError(NothingToDo, "The archive is empty.");
    if (count > mostEntries)
        refuse("it holds too many files");
    // The budget is for all entries together and grows with the archive: 1 MiB packed allows 16 +
    // 400 = 416 MiB, and from about 41 MiB on the cap of 16 GiB holds. Comparing before
    // subtracting keeps the unsigned rest from wrapping below zero.
    quint64 allowance = std::min(largestUnpackedSize, harmlessSize + packedSize * tightestPacking);
    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            refuse(zip_strerror(archive));
        const QString name = QString::fromUtf8(stat.name);
        if (!Paths::isBareName(name))
            refuse(QString("its entry \"%1\" is not a plain file name").arg(name));
        if (stat.size > allowance)
            refuse("its contents are implausibly large");
        allowance -= stat.size;
        entries.push_back({name, stat.size});
        if (check) {
            if (const QString reason = check(name, stat.size, headOf(archive, index, entries.back()));
                !reason.isEmpty())
                refuse(reason);
        }
    }
    return entries;
}

void extractEntry(zip_t* archive, int index, const Entry& entry, const QDir& folder, const StatusLine& status) {
    const PackedFile packed = openEntry(archive, index);
    QFile file(folder.filePath(entry.name));
    const auto check = [&](bool done) {
        if (!done)
            throw ZipError(CannotWriteOutput, QString("%1 cannot be unpacked: %2.").arg(entry.name, failureOf(file)));
    };
    // NewOnly fails on a file that is already there, so a second entry of the same name ends the
    // unpacking instead of overwriting the first.
    check(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    // A byte more than the entry should hold, so that a longer one shows; most entries are far below a chunk.
    QByteArray chunk(qsizetype(std::min<quint64>(chunkSize, entry.size + 1)), Qt::Uninitialized);
    quint64 written = 0;
    while (const zip_int64_t size = zip_fread(packed.get(), chunk.data(), zip_uint64_t(chunk.size()))) {
        written += size;
        if (size < 0 || written > entry.size)
            refuse(entry.name + " is damaged");
        check(file.write(chunk.data(), size) == size);
        // An entry of stated size 0 does not get this far: its first byte makes 1 > 0 and is
        // refused, so the divisor is never 0.
        status(QString("Unpacking %1: %2 %").arg(entry.name).arg(written * 100 / entry.size));
    }
    if (written < entry.size)
        refuse(entry.name + " is damaged");
    // Brings out a write error that is still held back in QFile's buffer, such as a full disk; the
    // destructor would not report it.
    check(file.flush());
}

} // namespace

QString ZipError::notice(Operation operation) const {
    const bool adding = operation == Operation::Add;
    if (code == NothingToDo)
        return adding ? "Error - no file to ZIP" : "Error - no file to UNZIP";
    if (adding && code == CannotCreate)
        return "Error - problem creating ZIP file";
    if (!adding && code == CannotWriteOutput)
        return "Error - problem creating output file";
    if (!adding && code == Skipped)
        return "File Skipped";
    return QString("Return Code %1").arg(int(code), 10);
}

void writeZip(const QString& zipPath, const QStringList& files, const QString& comment, const StatusLine& status) {
    for (const QString& path : files)
        if (!QFileInfo(path).isFile())
            throw ZipError(NothingToDo, QString("The file %1 is missing.").arg(path));

    // The callback takes a plain void pointer, so it gets a copy that is not const; declared
    // before the archive, the copy outlives it.
    StatusLine listener = status;
    Archive archive = openArchive(zipPath, ZIP_CREATE | ZIP_TRUNCATE, CannotCreate);
    const auto check = [&](bool done) {
        if (!done)
            throw ZipError(CannotCreate,
                           QString("The archive %1 cannot be written: %2.").arg(zipPath, zip_strerror(archive.get())));
    };
    for (const QString& path : files)
        check(addFile(archive.get(), path));
    const QByteArray note = comment.toUtf8();
    check(zip_set_archive_comment(archive.get(), note.constData(), zip_uint16_t(note.size())) == 0);
    zip_register_progress_callback_with_state(archive.get(), 0.01, reportPacking, nullptr, &listener);
    // Closing writes under a temporary name, renames, and frees the archive if that succeeds.
    check(zip_close(archive.get()) == 0);
    // zip_close has freed the archive, and the deleter must not do so again. When closing fails it
    // frees nothing, so check can still ask for the reason and the deleter then discards.
    std::ignore = archive.release();
}

QStringList extractZip(const QString& zipPath, const QString& folder, const StatusLine& status,
                       const EntryCheck& check) {
    const Archive archive = openArchive(zipPath, ZIP_RDONLY, Failed);
    QStringList names;
    for (const Entry& entry : checkedEntries(archive.get(), QFileInfo(zipPath).size(), check)) {
        // The count of names so far is the entry's index, since checkedEntries keeps the order and
        // leaves none out. When an entry fails, those before it stay in the folder.
        extractEntry(archive.get(), int(names.size()), entry, folder, status);
        names << entry.name;
    }
    return names;
}

} // namespace ordavo::exchange
