#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/progress.h"

namespace ordavo {
class Store;
}

namespace ordavo::shell {

/// Deletes the rows that belong to an audit, though not its own `taxpayer` row. Its totals, carrier profile and
/// document list stay, as do the documents.
void delrecords(Store& store, const QString& auditId);

/// The clean-up is stored, but the file that it was to pack afterwards is not packed.
class PackingFailed : public Error {
public:
    using Error::Error;
};

/// Deletes rows whose audit is gone, stores fuel types in upper case, and packs the file.
void cleanUpData(Store& store, const StatusLine& status);

} // namespace ordavo::shell
