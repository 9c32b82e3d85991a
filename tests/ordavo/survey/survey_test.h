#pragma once

#include "ordavo/store/views.h"
#include "ordavo/survey/forms/register.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/ordavo/survey/survey_rows.h"

namespace ordavo::survey {

/// The survey forms on an audit whose first-quarter diesel return lists Texas. The only known zip code is 75201.
class SurveyTest : public FormTest {
protected:
    SurveyTest() {
        registerForms(workspace, [](const QString& zip) {
            return zip == "75201" ? std::optional(ZipPlace{"Dallas", "TX"}) : std::nullopt;
        });
        const Record filed = add("if_qtr", {{"retperiod", quarter}, {"fueltype", "DIESEL"}});
        add("if_qtrjr",
            {{"qtrkeyid", filed.keyid()}, {"retperiod", quarter}, {"fueltype", "DIESEL"}, {"jurisdict", "TX"}});
    }

    Record add(std::string_view table, Assignments values) { return addRow(store, context, table, values); }

    /// A diesel trip of unit 7 in that quarter, changed by `values`.
    Record addTrip(Assignments values = {}) {
        Record trip = add("if_mlsrv", {{"unitno", "7"},
                                       {"fueltype", "Diesel"},
                                       {"sampleperiod", 1},
                                       {"tripqtr", quarter},
                                       {"tripdate", QDate(2024, 2, 5)}});
        trip.set(values);
        store.save(trip);
        return trip;
    }

    QStringList stored(std::string_view table, std::initializer_list<FieldName> fields) {
        return shown(store.load(Query(table)), fields);
    }

    const QDate quarter{2024, 3, 31};
    const Record audit = addAudit();
};

} // namespace ordavo::survey
