/*
 * Translates between two-letter codes and jurisdiction numbers, groups the numbers into regions,
 * and keeps a table of road speeds. The numbers are positions in JurisdictionCodes, counted from
 * 1, and everything else here relies on them. The speed table starts from built-in defaults, which
 * a file or single calls then replace; both ways of access by number go through speedSlot.
 */
#include "cartavel/mapdata/jurisdictions.h"

#include <algorithm>
#include <string_view>

namespace cartavel {
namespace {

// The order is part of the data: an entry added or moved would renumber those after it, and the
// number lists below would then name other jurisdictions.
constexpr std::array<std::u16string_view, jurisdictionCount> JurisdictionCodes{
    u"AB", u"AK", u"AL", u"AR", u"AZ", u"BC", u"CA", u"CO", u"CT", u"DC", u"DE", u"FL", u"GA", u"IA", u"ID", u"IL",
    u"IN", u"KS", u"KY", u"LA", u"MA", u"MB", u"MD", u"ME", u"MI", u"MN", u"MO", u"MS", u"MT", u"MX", u"NB", u"NC",
    u"ND", u"NE", u"NF", u"NH", u"NJ", u"NM", u"NS", u"NT", u"NV", u"NY", u"OH", u"OK", u"ON", u"OR", u"PA", u"PE",
    u"PQ", u"RI", u"SC", u"SD", u"SK", u"TN", u"TX", u"UT", u"VA", u"VT", u"WA", u"WI", u"WV", u"WY", u"YT"};

constexpr int alberta = 1;
/// The speed that a zero in `datawrds` stands for.
constexpr std::uint8_t unstatedSpeed = 55;

bool isAmong(int index, std::initializer_list<int> indexes) {
    return std::ranges::find(indexes, index) != indexes.end();
}

std::array<std::uint8_t, CJurisdictionTable::roadTypeCount> defaultSpeeds(int index) {
    // Has to come before the Canadian case, which also includes Alberta and would give it 62
    // instead of 68.
    if (index == alberta)
        return {68, 68, 56, 56, 43, 30, 15, 20};
    if (isCanadian(index))
        return {62, 62, 62, 56, 43, 30, 15, 20};
    if (isAmong(index, {4, 8, 34, 44, 55, 56})) // AR CO NE OK TX UT
        return {60, 60, 55, 40, 35, 30, 15, 20};
    if (isAmong(index, {5, 15, 18, 33, 38, 41, 42, 52, 62})) // AZ ID KS ND NM NV NY SD WY
        return {70, 70, 55, 40, 35, 30, 15, 20};
    return {55, 55, 50, 40, 35, 30, 15, 20};
}

std::optional<std::size_t> speedSlot(int jurisdiction, int roadType) {
    if (!isJurisdiction(jurisdiction) || roadType < 0 || roadType >= CJurisdictionTable::roadTypeCount)
        return {};
    // All jurisdictions of road type 0 come first, then those of type 1, and so on. Type 2 in
    // jurisdiction 8 is 2 * 63 + 8 - 1 = 133. readRoadSpeeds fills the slots straight through, so
    // the file has the same layout.
    return roadType * jurisdictionCount + jurisdiction - 1;
}

} // namespace

int GetStateNo(QStringView code) {
    while (code.startsWith(u' '))
        code = code.sliced(1);
    while (code.endsWith(u' '))
        code.chop(1);
    if (code.size() != 2)
        return 0;
    // Folds only a to z, so no other character can turn into a letter of a code. " ca " becomes
    // CA, found at position 6, and gives 7.
    const auto capital = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    const char16_t letters[] = {capital(code[0].unicode()), capital(code[1].unicode())};
    const auto found = std::ranges::find(JurisdictionCodes, std::u16string_view(letters, 2));
    return found == JurisdictionCodes.end() ? 0 : int(found - JurisdictionCodes.begin()) + 1;
}

QString GetStateAbbreviation(int index) {
    return isJurisdiction(index) ? QStringView(JurisdictionCodes[index - 1]).toString() : " ";
}

int JurisdictionRegion(int index) {
    if (!isJurisdiction(index))
        return noRegion;
    // Mexico must be settled here, or the last line would count it among the contiguous states.
    if (index == mexico)
        return mexicoRegion;
    return index == alaska || isCanadian(index) ? canadaAndAlaskaRegion : contiguousStatesRegion;
}

bool isCanadian(int index) {
    return isAmong(index, {alberta, 6, 22, 31, 35, 39, 40, 45, 48, 49, 53, 63}); // AB BC MB NB NF NS NT ON PE PQ SK YT
}

int CJurisdictionTable::GetRoadSpeed(int jurisdiction, int roadType) const {
    const auto slot = speedSlot(jurisdiction, roadType);
    return slot ? speeds_[*slot] : 0;
}

bool CJurisdictionTable::SetRoadSpeed(int jurisdiction, int roadType, int milesPerHour) {
    const auto slot = speedSlot(jurisdiction, roadType);
    // A speed of 300 would be kept as 300 - 256 = 44.
    if (slot)
        speeds_[*slot] = std::uint8_t(milesPerHour);
    return slot.has_value();
}

void CJurisdictionTable::SetDefaultRoadSpeeds() {
    for (int jurisdiction = 1; jurisdiction <= jurisdictionCount; ++jurisdiction) {
        const auto speeds = defaultSpeeds(jurisdiction);
        for (int roadType = 0; roadType < roadTypeCount; ++roadType)
            SetRoadSpeed(jurisdiction, roadType, speeds[roadType]);
    }
}

void CJurisdictionTable::readRoadSpeeds(Bytes file) {
    ByteReader in(file);
    // The room for all 504 words is checked before the first is stored, so the table is never left
    // half replaced.
    if (!in.expect(qint64(speeds_.size()), sizeof(std::uint16_t)))
        return;
    for (std::uint8_t& speed : speeds_) {
        // The high byte is ignored, even for the zero test: 0x0141 gives 65, while 0x0100 gives
        // the unstated speed.
        const auto lowByte = std::uint8_t(in.u16());
        speed = lowByte ? lowByte : unstatedSpeed;
    }
}

} // namespace cartavel
