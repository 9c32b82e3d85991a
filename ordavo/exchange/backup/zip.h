#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/progress.h"

#include <QStringList>

#include <functional>

namespace ordavo::exchange {

/// Why an archive could not be written or read.
class ZipError : public Error {
public:
    enum class Code { Skipped = 40, NothingToDo = 140, Failed = 200, CannotCreate = 280, CannotWriteOutput = 310 };
    enum class Operation { Add, Extract };

    ZipError(Code code, const QString& reason) : Error(reason), code(code) {}

    /// The short notice for this outcome; message() gives the details.
    QString notice(Operation operation) const;

    Code code;
};

/// Writes a flat archive of the files. One that is there already stays until the new one is complete.
void writeZip(const QString& zipPath, const QStringList& files, const QString& comment = {},
              const StatusLine& status = noStatus);

/// Why an entry of an archive may not be unpacked, from its name, the size that the archive states for it and its
/// first bytes (up to `headSize`); empty when it may.
using EntryCheck = std::function<QString(const QString& name, quint64 size, QByteArrayView head)>;
inline constexpr int headSize = 32;

/// Unpacks an archive into a folder and gives the files' names. Before anything is written it refuses one with an
/// entry that is not a bare file name, that would unpack to more than real data does, or that `check` refuses. An
/// entry that unpacks to more or less than its stated size is refused as damaged.
QStringList extractZip(const QString& zipPath, const QString& folder, const StatusLine& status = noStatus,
                       const EntryCheck& check = {});

} // namespace ordavo::exchange
