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

/// `number` counts the file's rows from 1.
Record gpsRowFrom(const Record& source, int number) {
    Record row = Store::create("gps");
    for (const Field& field : row.table().fields()) {
        if (!source.table().has(field.name))
            continue;
        const Value& value = source[field.name];
        if (const std::optional<Value> taken = asKind(value, field.kind))
            row.set(field.name, *taken);
        else if (field.kind == Value::Kind::Number && value.toString().contains(u','))
            // A decimal comma would be read as another figure. Another text that is no number counts as none.
            throw Error(QString("Row %1 of the file: \"%2\" is not a number for %3. Nothing has been loaded.")
                            .arg(number)
                            .arg(value.toString().trimmed(), QString::fromStdString(field.name)));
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
        int number = 0;
        file.forEach([&](const Record& source) {
            Record row = gpsRowFrom(source, ++number);
            row.set({{"taxpayerid", context.gauditid}, {"tripid", context.gtripid}});
            store.save(row);
        });
    });
}

} // namespace ordavo::survey
