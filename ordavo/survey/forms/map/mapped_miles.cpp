/*
 * Stores measured miles in the current trip and adds missing jurisdictions to its return. Miles
 * that come as text are parsed first and then take the same path as the rest. The questions are
 * asked before the action starts, so it runs without waiting for the user.
 */
#include "ordavo/survey/forms/map/mapped_miles.h"

#include "ordavo/survey/map/mileage_text.h"
#include "ordavo/survey/map/route.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/survey/trips.h"

namespace ordavo::survey {

bool storeMappedMiles(WorkForm& form, Cursor& trips, const QStringList& codes,
                      const std::function<void(Record& trip)>& write) {
    Store& store = form.store();
    QStringList additions;
    for (const QString& code : unreportedJurisdictions(store, form.context(), trips.current(), codes)) {
        if (form.ask({code + " will need to be added to Audit!", "State Missing from Reported Info.",
                      Message::Icon::Exclamation, Message::Buttons::YesNo}) == Answer::Yes)
            additions << code;
    }
    Context ofThisTrip = form.context(); // The survey may have moved on to another.
    // Works on the copy, so the form's own context keeps its trip.
    chooseTrip(trips.current(), ofThisTrip);
    ofThisTrip.gfueltype = fuelTypeOfReturn(store, ofThisTrip);
    bool quarterFound = true;
    const bool stored = form.runAction([&] {
        trips.edit(write);
        trips.commit();
        // A missing quarter does not undo the trip, which is already committed. It is reported
        // after the action.
        quarterFound = addJurisdictions(store, ofThisTrip, additions);
    });
    if (stored && !quarterFound)
        form.warn("Quarter not found, no update");
    // Of the copy, only the quarter key goes back to the form.
    form.context().gqtrkeyid = ofThisTrip.gqtrkeyid;
    return stored;
}

bool parse(WorkForm& form, Cursor& trips, const QString& text, const QString& description) {
    MileageReport report = readMileageText(text, description);
    QStringList codes;
    for (JurisdictionMiles& line : report.jurisdictions) {
        // Replaced inside the report, so the merge below uses the same codes as the questions.
        line.code = codeForTrip(form.store(), trips.current(), line.code);
        codes << line.code;
    }
    return storeMappedMiles(form, trips, codes, [&](Record& trip) { mergeMileageText(form.store(), trip, report); });
}

} // namespace ordavo::survey
