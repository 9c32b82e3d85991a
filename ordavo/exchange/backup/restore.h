#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/paths.h"
#include "ordavo/core/progress.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// The archive is sound, but not one for this kind of restore.
class RestoreRefused : public Error {
public:
    using Error::Error;
};

// Each restore is one transaction, in which rows keep their time stamps. If it throws, nothing has changed.

/// Brings in the one audit of an archive, which must not exist yet. Gives its `taxpayer` row.
Record restoreTotal(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status = noStatus);

/// Merges an archive of this audit into it: of two versions of a row the later one wins, the local one on a tie.
/// Route points always take the archive's version. Nothing is deleted, and the `taxpayer` row is left alone.
void restoreMerge(Store& store, const Paths& paths, const QString& auditId, const QString& zipPath,
                  const StatusLine& status = noStatus);

/// Replaces every audit by those of the archive.
void restoreAll(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status = noStatus);

} // namespace ordavo::exchange
