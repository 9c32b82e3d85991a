/*
 * Holds what has been changed about single roads in tables indexed by road id. The size of
 * `roadWeights_` is the bound for all ids, so `setRoadIdBound` has to run before the setters,
 * which until then find no valid road. Whatever changes a table here also raises `revision_`, by
 * which a user of link costs can tell that they are stale.
 */
#include "cartavel/routing/graph/road_settings.h"

#include "cartavel/mapdata/codec/bytes.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr size_t timeSlotCount = 8;

} // namespace

QString MakeRoadNameKey(const QString& name) {
    return name.toUpper().remove('-').remove(' ');
}

void RoadSettings::setRoadIdBound(int bound) {
    roadWeights_.assign(std::max(bound, 0), 0);
    roadDisallowed_.assign(roadWeights_.size(), false);
    // These tables were accepted for having one entry per id under the old bound.
    timeSlots_.clear();
    ++revision_;
}

void RoadSettings::readCustomClasses(const QByteArray& bytes) {
    ByteReader in(bytes);
    customClasses_.assign(std::clamp(in.i32(), 0, roadIdBound()), 0);
    while (!in.atEnd()) {
        const int road = in.i32();
        const int16_t roadClass = in.i16();
        // A negative id turns into a huge `size_t` and fails the test, as does a record cut short
        // by the end of the file.
        if (in.ok() && size_t(road) < customClasses_.size())
            customClasses_[road] = roadClass;
    }
    ++revision_;
}

void RoadSettings::SetCustomRoadTypes(std::span<const int16_t> classes, int first) {
    customClasses_.clear();
    customClassesSet_ = classes.size() > 1 && first < roadIdBound();
    if (customClassesSet_) {
        // With `first` 5 and three classes the table gets 8 entries, of which 0 to 4 stay 0. With
        // `first` -2 and five classes it gets 3, filled from the third class on.
        customClasses_.resize(std::clamp<int64_t>(first + std::ssize(classes), 0, roadIdBound()));
        for (int64_t road = std::max(first, 0); road < std::ssize(customClasses_); ++road)
            customClasses_[road] = classes[road - first];
    }
    ++revision_;
}

void RoadSettings::SetCustomRoadType(int road, int roadClass) {
    if (road < 0 || road >= roadIdBound())
        return;
    // Growing the table puts custom classes in force; a change within it leaves that switch as it
    // was.
    if (size_t(road) >= customClasses_.size()) {
        customClasses_.resize(road + 1);
        customClassesSet_ = true;
    }
    customClasses_[road] = int16_t(roadClass);
    ++revision_;
}

void RoadSettings::DisallowRoads(std::span<const int32_t> roads) {
    roadDisallowed_.assign(roadDisallowed_.size(), false);
    for (const int road : roads) {
        if (size_t(road) < roadDisallowed_.size())
            roadDisallowed_[road] = true;
    }
    ++revision_;
}

void RoadSettings::SetCustomRoadWeights(std::span<const int32_t> roads, std::span<const float> weights) {
    for (size_t i = 0; i < std::min(roads.size(), weights.size()); ++i) {
        if (size_t(roads[i]) < roadWeights_.size())
            roadWeights_[roads[i]] = weights[i];
    }
    ++revision_;
}

void RoadSettings::ClearCustomRoadWeights() {
    std::ranges::fill(roadWeights_, 0);
    ++revision_;
}

bool RoadSettings::SetAlternateByTimeRoadWeights(int threshold, std::span<const int32_t> table) {
    if (threshold < 0 || std::ssize(table) != roadIdBound())
        return false;
    // The new table goes in before the highest threshold is dropped, so it may be the one to go.
    // With 0, 10 and so on to 70 held, 35 pushes out 70, while 80 is dropped itself and gives
    // false.
    timeSlots_[threshold].assign(table.begin(), table.end());
    if (timeSlots_.size() > timeSlotCount)
        timeSlots_.erase(std::prev(timeSlots_.end()));
    ++revision_;
    return timeSlots_.contains(threshold);
}

void RoadSettings::ClearAlternateByTimeRoadWeights() {
    timeSlots_.clear();
    ++revision_;
}

const std::vector<int32_t>* RoadSettings::timeTable(int64_t costSoFar) const {
    if (timeSlots_.empty())
        return nullptr;
    // Steps back from the first threshold above the cost. With 100 and 500, a cost of 499 takes
    // the table of 100 and 500 its own; 20, below both, also takes that of 100.
    const auto later = timeSlots_.upper_bound(costSoFar);
    return &(later == timeSlots_.begin() ? later : std::prev(later))->second;
}

void RoadSettings::SetPreferredRoads(const QStringList& names) {
    preferredRoadNames_.clear();
    for (const QString& name : names)
        preferredRoadNames_.append(MakeRoadNameKey(name));
    preferredRoadNames_.sort();
    ++revision_;
}

bool RoadSettings::MatchesPreferredName(const QString& name) const {
    if (name.isEmpty())
        return false;
    const QString key = MakeRoadNameKey(name);
    // Either may contain the other, so "I-35" matches a preferred "I-35W" and the reverse. An
    // empty name would be contained in every entry, hence the test above.
    return std::ranges::any_of(preferredRoadNames_,
                               [&](const QString& entry) { return entry.contains(key) || key.contains(entry); });
}

} // namespace cartavel
