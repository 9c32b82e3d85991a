/*
 * Turns the registration years into the phrases that letters use and stores them as variables.
 */
#include "ordavo/reports/period_texts.h"

#include "ordavo/print/expression/format.h"

namespace ordavo::reports {

void setPeriodTexts(print::PrintData& data, const Records& years) {
    const print::Format spelledOut("long");
    const auto span = [&](FieldName begin, FieldName end) {
        // The rows are not sorted here: the first must be the earliest year and the last the
        // latest.
        return years.empty() ? QString() : spelledOut(years.front()[begin]) + " to " + spelledOut(years.back()[end]);
    };
    QStringList endYears;
    for (const Record& year : years)
        endYears.append(year.date("regyearend").toString("yyyy"));
    data.set("gbaseperiod", span("recordyrbeg", "recordyrend"))
        .set("girpregperiod", span("regyearbeg", "regyearend"))
        .set("gregperiod", endYears.join(", "));
}

} // namespace ordavo::reports
