/*
 * Deletes the rows that belong to an audit, and tidies the tables by dropping orphans, unifying
 * fuel types and packing. cleanUpData() takes its work from cleanedTables and reports each step
 * through the status callback.
 */
#include "ordavo/shell/housekeeping.h"

#include "ordavo/store/schema.h"
#include "ordavo/store/store.h"

namespace ordavo::shell {
namespace {

struct CleanedTable {
    std::string_view name;
    FieldName fuelType;
};

// A table listed without a second name has an empty fuelType and is only searched for orphans.
constexpr CleanedTable cleanedTables[] = {
    {"if_fuelp", "fueltype"},
    {"if_bulkf", "fueltype"},
    {"if_missm", "jfueltype"},
    {"if_mlsrv", "fueltype"},
    {"if_mpg", "fueltype"},
    {"if_qtrjr", "fueltype"},
    {"if_qtr", "fueltype"},
    {"fuel_error_factor", "fueltype"},
    {"trip_error_factor", "jfueltype"},
    {"ir_yr"},
    {"ir_yrjr"},
    {"trucks", "fueltype"},
    {"taxpayer_irp"},
};

// Writes the fuel type back in the form that code() gives it and keeps only the rows that this
// changes. They are saved after the loop, so the table is not written while it is being read.
void normalizeFuelTypes(Store& store, const CleanedTable& table) {
    Records respelled;
    store.forEach(Query(table.name).only({table.fuelType}), [&](Record&& row) {
        row.set(table.fuelType, row.code(table.fuelType));
        if (row.isChanged())
            respelled.push_back(std::move(row));
    });
    store.save(respelled);
}

} // namespace

void delrecords(Store& store, const QString& auditId) {
    // One transaction, so a failure cannot leave an audit half deleted. The taxpayer row itself is
    // not touched; the caller deletes it afterwards.
    store.transaction([&] {
        for (const char* table : {"cvelmora", "cvelmoragps", "trucks", "ir_yrjr", "ir_yr", "tpcom", "audtrackirp",
                                  "trip_error_factor", "if_qtrjr", "if_qtr", "audtrack", "if_bulkf", "if_fuelp",
                                  "if_missm", "if_mlsrv", "if_mpg", "fuel_error_factor", "trip_error_fact", "contacts"})
            store.remove(ofAudit(table, auditId));
    });
}

void cleanUpData(Store& store, const StatusLine& status) {
    // Respelling a fuel type is no edit: a new stamp would let the row win a merge against a colleague's real change.
    store.keepingTimestamps([&] {
        for (const CleanedTable& table : cleanedTables) {
            status(QString("Cleaning %1...").arg(QLatin1String(table.name.data(), table.name.size())));
            store.removeOrphans(table.name, schema::find(table.name)->auditField, "taxpayer");
            if (!table.fuelType.empty())
                normalizeFuelTypes(store, table);
        }
        // Comes after the loop, which may have removed ir_yr rows: the ir_yrjr rows that hung on
        // them are orphans only now.
        store.removeOrphans("ir_yrjr", "yr_keyid", "ir_yr");
    });
    status("Packing the tables...");
    try {
        store.pack();
    } catch (const Error& error) {
        // A type of its own lets the caller tell this from a failed cleaning, which by now is
        // finished.
        throw PackingFailed(error.message());
    }
}

} // namespace ordavo::shell
