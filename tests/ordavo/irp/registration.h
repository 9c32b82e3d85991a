/*
 * Supplies the fixture for the IRP tests: a current audit of account 555 for 2005 to 2007, with
 * helpers that store rows for it and read them back as text. Rows are tied to the audit by
 * taxpayerid and lines to their year by attachToYear, so a year must be added before its lines.
 */
#pragma once

#include "ordavo/irp/years.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/support/form_test.h"

namespace ordavo::irp {

/// One field of every row, as the auditor would write it.
inline QStringList valuesOf(const Records& rows, FieldName field) {
    QStringList values;
    for (const Record& row : rows)
        values << row[field].toString();
    return values;
}

/// A current audit with an IRP period, and short ways to fill it.
class Registration : public FormTest {
protected:
    Registration() {
        addAudit({{"irp_begdate", QDate(2005, 1, 1)}, {"irp_enddate", QDate(2007, 12, 31)}, {"accountid", "555"}});
    }

    Record add(std::string_view table, Assignments values) {
        Record row = Store::create(table, values);
        row.set("taxpayerid", context.gauditid);
        store.save(row);
        return row;
    }

    /// Of account 555.
    Record addYear(int year, const QString& fleet = "1") {
        // The record year ends in the middle of the year before: 2005 gets June 30, 2004.
        return add("ir_yr", {{"irpaccnt", "555"},
                             {"fleet_no", fleet},
                             {"regyearbeg", QDate(year, 1, 1)},
                             {"regyearend", QDate(year, 12, 31)},
                             {"recordyrend", QDate(year - 1, 6, 30)}});
    }

    void addLine(const Record& year, const QString& jurisdiction, Assignments values = {}) {
        Record line = Store::create("ir_yrjr", {{"jur", jurisdiction}, {"type", "A"}, {"atype", "A"}});
        // The caller's values come after the defaults and may replace them. The link to the year
        // is set last.
        line.set(values);
        attachToYear(line, year);
        store.save(line);
    }

    QStringList lineValues(const Record& year, FieldName field) { return valuesOf(store.load(linesOf(year)), field); }
    QStringList stored(std::string_view viewName, FieldName field) {
        return valuesOf(store.load(view(viewName, context)), field);
    }
};

} // namespace ordavo::irp
