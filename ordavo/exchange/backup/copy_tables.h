#pragma once

#include "ordavo/core/paths.h"
#include "ordavo/core/progress.h"
#include "ordavo/store/store.h"

#include <QTemporaryDir>

#include <array>

namespace ordavo::exchange {

/// The tables that a backup carries, the audits themselves first.
inline constexpr std::array<std::string_view, 21> backedUpTables = {
    "taxpayer", "if_bulkf", "if_fuelp",   "if_mlsrv",     "if_missm",          "if_qtr",
    "if_qtrjr", "contacts", "tpcom",      "audtrackirp",  "audtrack",          "fuel_error_factor",
    "if_mpg",   "ir_yrjr",  "ir_yr",      "taxpayer_irp", "trip_error_factor", "trip_error_fact",
    "trucks",   "cvelmora", "cvelmoragps"};

/// The contents of an archive: for each live table a DBF table named with an "x" appended, and the container
/// `exportaud`, which gives each field's ten-character name. They lie in a fresh folder, so nothing of an earlier
/// backup or restore can get among them. Failures throw Error.
class CopyTables {
public:
    CopyTables(const Paths& paths, StatusLine status);

    /// Copies the rows that `rowsOf` picks from each live table.
    void fill(Store& store, const std::function<Query(std::string_view table)>& rowsOf);
    void pack(const QString& zipPath) const;

    /// Takes in an archive and checks that it has every table, whole and of the right shape.
    void unpack(const QString& zipPath);
    /// Hands over the copy table's rows as new rows of the live table.
    void forEach(std::string_view table, const std::function<void(Record&&)>& visit) const;

    /// Leaves the tables in DATA/EXPORT in place of the last ones, for whoever wants to look at them.
    void keep();

private:
    class Source;

    /// Moves the archive where it is wanted, in place of an older one only once it is there whole.
    void deliver(const QString& built, const QString& zipPath) const;
    QString pathOf(const QString& name) const;
    Source open(std::string_view table) const;
    void report(const char* verb, std::string_view table, qint64 rows) const;

    QString exports_;
    QTemporaryDir folder_;
    StatusLine status_;
    Records container_;
};

/// Removes the work folders in DATA/EXPORT that a backup or restore that was killed has left, and nothing through a
/// link. What it was copying to another file system had no name yet. Only while no backup or restore runs.
void removeLeftovers(const Paths& paths);

} // namespace ordavo::exchange
