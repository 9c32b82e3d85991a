#pragma once

#include "ordavo/core/context.h"
#include "ordavo/core/dates.h"
#include "ordavo/core/paths.h"
#include "ordavo/store/store.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ordavo {

/// Every row of every table, as text: equal before and after means that nothing was written.
QStringList everythingStored(Store& store);

/// A fresh installation in a temporary folder: the seeded database, and the context as after start-up.
class StoreTest : public testing::Test {
protected:
    StoreTest();

    /// Stores an IFTA/IRP audit of "Acme Freight" for the first half of 2024, changed by `values`, and makes it
    /// current.
    Record addAudit(Assignments values = {});

    /// Makes every write to the table fail, once `allowed` rows have been written, until allowWrites().
    void failWrites(const QString& table, int allowed = 0);
    void allowWrites();
    /// Makes every statement fail, as on a disk that has gone, until allowReads().
    void failReads();
    /// Makes every statement that reads `field` of `table` fail, once `allowed` of them have been run, until
    /// allowReads().
    void failReadsOf(const char* table, const char* field, int allowed = 0);
    /// Makes packing the file fail, as when the disk has no room for its copy, until allowReads().
    void failPacking();
    void allowReads();
    /// Runs the statement on the database past the store, unseen by its cursors.
    void writeAsAnotherWorkstation(const char* statement);
    /// Holds each statement to so many bound values, as some builds of SQLite do.
    void limitBoundValues(int most);

    QStringList everythingStored() { return ordavo::everythingStored(store); }

    QTemporaryDir home;
    Paths paths;
    Store store;
    Context context;

private:
    QStringList triggers_;
};

} // namespace ordavo
