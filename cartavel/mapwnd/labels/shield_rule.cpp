/*
 * Turns a road's written name into a RoadLabel by comparing the start of its squeezed form with
 * "I", "US" and a state's abbreviation, in that order. Both entry points end in labelOf and differ
 * in where the jurisdiction comes from: the name's first two letters, or the caller. The label's
 * text keeps its hyphens and spaces, since only the copy used for matching is squeezed.
 */
#include "cartavel/mapwnd/labels/shield_rule.h"

#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel {
namespace {

QString squeezed(QString name) {
    return name.remove('-').remove(' ');
}

/// The number that is all that follows the prefix, without leading zeros; else 0.
int numberAfter(QStringView prefix, QStringView text) {
    if (!text.startsWith(prefix))
        return 0;
    const QStringView digits = text.sliced(prefix.size());
    // toInt gives 0 for "80BUS", and the test of the first digit turns away "071" and "+7", which
    // toInt would accept.
    return !digits.isEmpty() && digits[0] >= '1' && digits[0] <= '9' ? digits.toInt() : 0;
}

RoadLabel labelOf(const QString& name, const QString& route, int jurisdiction) {
    // "IA80" starts with "I" too, but "A80" is no number, so it falls through to the state's test.
    if (const int number = numberAfter(u"I", route))
        return {name, ShieldKind::interstate, number};
    if (const int number = numberAfter(u"US", route))
        return {name, ShieldKind::usRoute, number};
    if (const int number = numberAfter(GetStateAbbreviation(jurisdiction), route))
        return {name, ShieldKind::stateRoute, number};
    return {name};
}

} // namespace

RoadLabel ShieldForName(const QString& name) {
    const QString route = squeezed(name);
    return labelOf(name, route, GetStateNo(route.left(2)));
}

RoadLabel ShieldForRoad(const QString& name, int jurisdiction) {
    constexpr int longestName = 15;
    const QString text = name.left(longestName);
    // Upper case comes first because replace heeds case: in Texas "Hwy 71" becomes "HWY71", then
    // "TX71".
    return labelOf(text, squeezed(text.toUpper()).replace("HWY", GetStateAbbreviation(jurisdiction)), jurisdiction);
}

} // namespace cartavel
