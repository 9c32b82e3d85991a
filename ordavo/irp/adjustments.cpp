/*
 * Moves mile adjustments onto a year's lines and takes them off again. Posting adds the amount to
 * aisolatedmiles and marks the adjustment with the year's key; clearing uses that mark, or failing
 * it the miles on the line, to decide which adjustments to release. Both change just the records
 * passed in, so the caller has to store lines and adjustments together.
 */
#include "ordavo/irp/adjustments.h"

#include <algorithm>

namespace ordavo::irp {
namespace {

bool fitsYear(const Record& adjustment, const Record& year) {
    const QString licenceYear = adjustment.code("licenseyear");
    // Licence year 2021 fits a year that ends on any day of 2021, wherever it began.
    return licenceYear.isEmpty() || licenceYear == year.date("regyearend").toString(u"yyyy");
}

Record* lineFor(const Record& adjustment, const Record& year, Records& lines) {
    if (adjustment.code("jur").isEmpty() || !fitsYear(adjustment, year))
        return nullptr;
    const auto found = std::ranges::find_if(lines, [&](const Record& line) {
        return line.code("jur") == adjustment.code("jur") && line["supplimentno"] == adjustment["supp"];
    });
    return found == lines.end() ? nullptr : &*found;
}

bool isHeldElsewhere(const Record& adjustment, const Record& year, const Records& allYears, Records& lines) {
    const auto anyOtherYear = [&](const auto& matches) {
        return std::ranges::any_of(
            allYears, [&](const Record& other) { return other.keyid() != year.keyid() && matches(other); });
    };
    // A holder that is no longer among the years counts as none, so the adjustment is released.
    if (const QString holder = adjustment.text("postedto"); !holder.isEmpty())
        return anyOtherYear([&](const Record& other) { return other.keyid() == holder; });

    // It was restored as posted, so only exception miles on its line can show that it is here.
    const Record* line = lineFor(adjustment, year, lines);
    // With no line here, this year cannot have taken it, so its mark is left alone.
    if (!line)
        return true;
    return line->number("aisolatedmiles").isZero() &&
           anyOtherYear([&](const Record& other) { return fitsYear(adjustment, other); });
}

} // namespace

void postAdjustments(const Record& year, Records& lines, Records& adjustments) {
    for (Record& adjustment : adjustments) {
        if (!adjustment.flag("post") || adjustment.flag("posted"))
            continue;
        // Amounts add up: 100 and -40 on one line leave 60 more than before. The posted flag keeps
        // a second run from adding them again.
        if (Record* line = lineFor(adjustment, year, lines)) {
            line->add("aisolatedmiles", adjustment.number("adjamount"));
            adjustment.set({{"posted", true}, {"postedto", year.keyid()}});
        }
    }
}

void clearAdjustments(const Record& year, const Records& allYears, Records& lines, Records& adjustments) {
    for (Record& adjustment : adjustments) {
        if (!isHeldElsewhere(adjustment, year, allYears, lines))
            adjustment.set({{"posted", false}, {"postedto", ""}});
    }
    // This has to follow the loop above, since isHeldElsewhere may still need the miles on the
    // lines.
    for (Record& line : lines)
        line.set("aisolatedmiles", 0);
}

} // namespace ordavo::irp
