/*
 * Lets a test fixture write returns, their lines, tax rates and trips straight into its store, and
 * read rows back as short text that is easy to compare. A return is saved first, and the record
 * handed back is then passed on to tie lines to it. Rows that belong to a taxpayer take its id
 * from the fixture's context, so they fit views opened with that same context.
 */
#pragma once

#include "ordavo/store/views.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo::ifta {

inline const QDate q1(2024, 3, 31), q2(2024, 6, 30), q3(2024, 9, 30), q4(2024, 12, 31);

/// Adds to a fixture that has a store and a context what it takes to write down returns.
template <class Fixture>
class WithReturns : public Fixture {
protected:
    using Fixture::context;
    using Fixture::store;

    Record addReturn(QDate period, const QString& fuel = "Diesel", Assignments values = {}) {
        Record quarter = Store::create("if_qtr", values);
        // Set after the caller's values, so the taxpayer, period and fuel given here win over the
        // same fields in values.
        quarter.set({{"taxpayerid", context.gauditid}, {"retperiod", period}, {"fueltype", fuel}});
        store.save(quarter);
        return quarter;
    }

    Record addLine(const Record& quarter, const QString& jurisdiction, Assignments values = {}) {
        Record line = Store::create("if_qtrjr", values);
        // Period and fuel are copied from the return, so a line cannot disagree with it. The
        // quarter must be a saved record, as its keyid becomes the link.
        line.set({{"taxpayerid", context.gauditid},
                  {"qtrkeyid", quarter.keyid()},
                  {"retperiod", quarter["retperiod"]},
                  {"fueltype", quarter["fueltype"]},
                  {"jurisdict", jurisdiction}});
        store.save(line);
        return line;
    }

    // The fuel is passed as DIESEL while addReturn defaults to Diesel, so the two differ in case.
    void addRate(QDate period, const QString& jurisdiction, Decimal tax, Decimal surtax = 0) {
        store.insert("iftataxes", {{"qtrenddt", period},
                                   {"stcd", jurisdiction},
                                   {"fueltyp", "DIESEL"},
                                   {"taxamt", tax},
                                   {"surtaxamt", surtax}});
    }

    /// A trip with miles in one jurisdiction.
    void addTrip(int samplePeriod, const QString& jurisdiction, Decimal reported, Decimal audited,
                 Assignments values = {}) {
        // The trip is inserted first because the miles row needs its keyid. Each call makes a new
        // trip, even for the same sample period.
        const Record trip =
            store.insert("if_mlsrv", {{"taxpayerid", context.gauditid}, {"sampleperiod", samplePeriod}});
        Record miles = Store::create("if_missm", {{"taxpayerid", context.gauditid},
                                                  {"tripkeyid", trip.keyid()},
                                                  {"jfueltype", "Diesel"},
                                                  {"jjurisdict", jurisdiction},
                                                  {"jmilesrep", reported},
                                                  {"jmilesaud", audited}});
        // Applied last, unlike in addReturn and addLine, so values can override any field set
        // above, such as the fuel.
        miles.set(values);
        store.save(miles);
    }

    /// The row as it is stored now.
    Record stored(const Record& row) {
        // Looks the row up by its own table and keyid, so it works for a record of any table, but
        // the row must still exist.
        return store.first(Query(row.table().name()).where("keyid", row.keyid())).value();
    }

    /// Some fields of a view's stored rows: "IL 60", "IN -32".
    QStringList listed(std::string_view viewName, const std::vector<FieldName>& fields) {
        QStringList rows;
        for (const Record& row : store.load(view(viewName, context)))
            rows << shown(row, fields);
        return rows;
    }

    // An empty field still takes its place, so it shows up as two spaces in a row between its
    // neighbours.
    static QString shown(const Record& row, const std::vector<FieldName>& fields) {
        QStringList values;
        for (const FieldName field : fields)
            values << row[field].toString();
        return values.join(' ');
    }
};

} // namespace ordavo::ifta
