#include "ordavo/survey/gps.h"

#include "ordavo/core/error.h"
#include "ordavo/store/dbf/reader.h"
#include "ordavo/store/store.h"

#include <algorithm>

namespace ordavo::survey {
namespace {

/// Devices differ in whether a unit number or a latitude is a text or a number, and in whether a date has its time.
std::optional<Value> asKind(const Value& value, Value::Kind kind) {
    if (value.kind() == kind)
        return value;
    if (value.kind() == Value::Kind::DateTime && kind == Value::Kind::Date)
        return value.dateTime().date();
    return Value::parse(value.toString(), kind);
}

Record gpsRowFrom(const Record& source) {
    Record row = Store::create("gps");
    for (const Field& field : row.table().fields()) {
        if (!source.table().has(field.name))
            continue;
        if (const std::optional<Value> taken = asKind(source[field.name], field.kind))
            row.set(field.name, *taken);
    }
    return row;
}

/// The keys do not count: every table of an audit has some, and the import sets them itself.
bool hasGpsFields(const Table& file) {
    const Record row = Store::create("gps");
    return std::ranges::any_of(row.table().fields(), [&](const Field& field) {
        return field.name != "taxpayerid" && field.name != "tripid" && file.has(field.name);
    });
}

} // namespace

void importGps(Store& store, const Context& context, const QString& path) {
    dbf::Reader file(path);
    if (!hasGpsFields(*file.table()))
        throw Error("The file has none of the fields of a GPS table. Help lists their names.");
    store.transaction([&] {
        store.remove(Query("gps"));
        file.forEach([&](const Record& source) {
            Record row = gpsRowFrom(source);
            row.set({{"taxpayerid", context.gauditid}, {"tripid", context.gtripid}});
            store.save(row);
        });
    });
}

} // namespace ordavo::survey
