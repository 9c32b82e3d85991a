#include "ordavo/irp/adjustments.h"

#include <algorithm>

namespace ordavo::irp {
namespace {

QString licenceYearOf(const Record& year) {
    return year.date("regyearend").toString(u"yyyy");
}

Record* lineFor(const Record& adjustment, const Record& year, Records& lines) {
    const QString licenceYear = adjustment.code("licenseyear");
    if (adjustment.code("jur").isEmpty() || (!licenceYear.isEmpty() && licenceYear != licenceYearOf(year)))
        return nullptr;
    const auto found = std::ranges::find_if(lines, [&](const Record& line) {
        return line.code("jur") == adjustment.code("jur") && line["supplimentno"] == adjustment["supp"];
    });
    return found == lines.end() ? nullptr : &*found;
}

} // namespace

void postAdjustments(const Record& year, Records& lines, Records& adjustments) {
    for (Record& adjustment : adjustments) {
        if (!adjustment.flag("post") || adjustment.flag("posted"))
            continue;
        if (Record* line = lineFor(adjustment, year, lines)) {
            line->add("aisolatedmiles", adjustment.number("adjamount"));
            adjustment.set({{"posted", true}, {"licenseyear", licenceYearOf(year)}});
        }
    }
}

void clearAdjustments(const Record& year, Records& lines, Records& adjustments) {
    for (Record& line : lines)
        line.set("aisolatedmiles", 0);
    for (Record& adjustment : adjustments) {
        if (lineFor(adjustment, year, lines))
            adjustment.set("posted", false);
    }
}

} // namespace ordavo::irp
