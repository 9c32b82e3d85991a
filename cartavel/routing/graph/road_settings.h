#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace cartavel {

/// A road name as the list of preferred roads holds it: "i-35 W" is "I35W".
QString MakeRoadNameKey(const QString& name);

/// What a container has changed about single roads: their classes, weights and bans. Ids that name no road are ignored.
class RoadSettings {
public:
    /// Sizes the tables for the ids below the bound.
    void setRoadIdBound(int bound);
    /// Takes custom classes from the bytes of their file. They steer routes without being "in force".
    void readCustomClasses(const QByteArray& bytes);

    /// While in force, a custom class also replaces the class of the road's record.
    bool customClassesSet() const { return customClassesSet_; }
    void setCustomClassesSet(bool inForce) { customClassesSet_ = inForce; }
    /// 0 when the road has none.
    int customClass(int road) const { return size_t(road) < customClasses_.size() ? customClasses_[road] : 0; }
    bool HasCustomRoadType(int road) const { return customClassesSet_ && customClass(road) != 0; }
    /// Replaces all custom classes by those of the roads from `first` on. Fewer than two leave none.
    void SetCustomRoadTypes(std::span<const int16_t> classes, int first);
    /// By road id.
    const std::vector<int16_t>& GetCustomRoadTypes() const { return customClasses_; }
    /// Class 0 removes it.
    void SetCustomRoadType(int road, int roadClass);

    /// Bans these roads and no others.
    void DisallowRoads(std::span<const int32_t> roads);
    bool isUsable(int road) const { return size_t(road) < roadDisallowed_.size() && !roadDisallowed_[road]; }

    /// A weight above 0 is the road's cost for each unit of length, whatever its class.
    void SetCustomRoadWeights(std::span<const int32_t> roads, std::span<const float> weights);
    void ClearCustomRoadWeights();
    /// By road id.
    const std::vector<float>& roadWeights() const { return roadWeights_; }

    /// Sets the cost of every road for a truck that has run up at least `threshold`. There is room for the eight
    /// lowest thresholds; false when this is not one of them, or the table is not of one entry for each road id.
    bool SetAlternateByTimeRoadWeights(int threshold, std::span<const int32_t> table);
    void ClearAlternateByTimeRoadWeights();
    /// The table that applies at that cost, null when there are none.
    const std::vector<int32_t>* timeTable(int64_t costSoFar) const;

    /// While there are any, every other road costs double.
    void SetPreferredRoads(const QStringList& names);
    const QStringList& preferredRoadNames() const { return preferredRoadNames_; }
    bool MatchesPreferredName(const QString& name) const;

    /// Changes whenever a link's cost may have.
    unsigned revision() const { return revision_; }

private:
    int roadIdBound() const { return int(roadWeights_.size()); }

    std::vector<int16_t> customClasses_;
    bool customClassesSet_ = false;
    std::vector<float> roadWeights_;
    std::vector<bool> roadDisallowed_;
    std::map<int64_t, std::vector<int32_t>> timeSlots_;
    QStringList preferredRoadNames_;
    unsigned revision_ = 0;
};

} // namespace cartavel
