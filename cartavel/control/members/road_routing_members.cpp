/*
 * Steers the router road by road, through bans, preferred names, custom classes and weights, and
 * switches hazardous material classes for a trip. Most functions take the router's RoadSettings as
 * their first argument, which the specialisation of subjectOf finds by way of the control's data
 * set. The hazardous material pair works on the options of the trip instead. A custom class or
 * weight of 0 stands for none when it is read back.
 */
#include "cartavel/control/control_state.h"

namespace cartavel {

// Must stand before the table of members, since a specialisation has to be declared before the
// first use that would instantiate the general template. The pointer refers to the router's own
// settings, so changes made through it need no writing back.
template <>
RoadSettings* subjectOf(AutomationObject& control) {
    return &subjectOf<DataSet>(control)->router.settings();
}

namespace {

/// Containers have always been told 0, whatever happened.
short DisallowRoads(RoadSettings& roads, const std::vector<int>& ids) {
    roads.DisallowRoads(ids);
    return 0;
}

short SetCustomRoadTypes(RoadSettings& roads, const std::vector<short>& classes) {
    roads.SetCustomRoadTypes(classes, 0);
    return -1;
}

int GetCustomRoadTypes(RoadSettings& roads, OutArray<short> classes) {
    // Cleared first, so that without custom classes the container gets an empty array along with
    // the answer 0.
    classes.clear();
    if (!roads.GetCustomRoadTypes().empty())
        classes = roads.GetCustomRoadTypes();
    return int(roads.GetCustomRoadTypes().size());
}

short GetCustomRoadType(RoadSettings& roads, int road) {
    // A class of 0 tells the caller that the road has no custom class.
    return short(roads.HasCustomRoadType(road) ? roads.customClass(road) : 0);
}

void SetCustomRoadType(DataSet& data, int road, short roadClass) {
    // Roads that are not in the data are ignored. Asking for the class that a road already has in
    // the data stores 0, that is no custom class: for a stored class of 3, a 3 stores 0 and a 5
    // stores 5.
    if (const auto stored = data.roads.GetRoad(RoadKey::national(road), RoadClassSource::Stored))
        data.router.settings().SetCustomRoadType(road, roadClass == stored->Type ? 0 : roadClass);
}

void SetCustomRoadWeights(RoadSettings& roads, const std::vector<int>& ids, const std::vector<float>& weights) {
    roads.SetCustomRoadWeights(ids, weights);
}

void GetCustomRoadWeights(RoadSettings& roads, OutArray<int> idArray, OutArray<float> weightArray) {
    std::vector<int> ids;
    std::vector<float> weights;
    // A road's id is its index in the weights, so the counter must advance for skipped roads too.
    // Weights of 0, 0, 1.5 give the single id 2 with the weight 1.5.
    for (int road = 0; const float weight : roads.roadWeights()) {
        if (weight > 0) {
            ids.push_back(road);
            weights.push_back(weight);
        }
        ++road;
    }
    idArray = ids;
    weightArray = weights;
}

short SetAlternateByTimeRoadWeights(RoadSettings& roads, int threshold, const std::vector<int>& weights) {
    return roads.SetAlternateByTimeRoadWeights(threshold, weights);
}

/// Served so that old containers go on working; the method "alternate" has no weights.
short SetAlternateRoadWeights(RoadSettings&, const QVariant&) {
    return 0;
}

/// Anything but an array of texts empties the list.
void SetPreferredRoads(RoadSettings& roads, const QVariant& nameArray) {
    const auto names = valueAs<std::vector<QString>>(nameArray).value_or(std::vector<QString>());
    roads.SetPreferredRoads({names.begin(), names.end()});
}

// Classes count from 1, so 0 is refused. Both functions below rely on this check before they index
// the HazMat options.
bool isHazMatClass(int number) {
    return number >= 1 && number <= hazMatClassCount;
}

void SetHazMatRouting(CTrip& trip, int hazMatClass, int onBoard) {
    // A class out of range is ignored without notice, as the function has no answer to give.
    if (isHazMatClass(hazMatClass))
        trip.routeOptions.HazMat[hazMatClass] = onBoard != 0;
}

int GetHazMatRouting(CTrip& trip, int hazMatClass) {
    // The range check must come first, because it guards the indexing. The answer is 1 or 0, and a
    // class out of range gives 0.
    return isHazMatClass(hazMatClass) && trip.routeOptions.HazMat[hazMatClass];
}

constexpr Member rows[] = {
    {"DisallowRoads(RoadIDs)", 294, method<DisallowRoads>},
    {"SetPreferredRoads(RoadNames)", 339, method<SetPreferredRoads>, Member::hidden},
    {"UseCustomRoads", 286, property<&RoadSettings::customClassesSet, &RoadSettings::setCustomClassesSet>,
     Member::unmarked},
    {"SetCustomRoadTypes(Classes)", 269, method<SetCustomRoadTypes>, Member::hidden},
    {"GetCustomRoadTypes(Classes)", 270, method<GetCustomRoadTypes>, Member::hidden},
    {"GetCustomRoadType(RoadID)", 271, method<GetCustomRoadType>, Member::hidden},
    {"SetCustomRoadType(RoadID, Class)", 272, method<SetCustomRoadType>, Member::hidden},
    {"SetCustomRoadWeights(RoadIDs, Weights)", 300, method<SetCustomRoadWeights>},
    {"GetCustomRoadWeights(RoadIDs, Weights)", 301, method<GetCustomRoadWeights>},
    {"ClearCustomRoadWeights", 302, method<&RoadSettings::ClearCustomRoadWeights>},
    {"SetAlternateByTimeRoadWeights(Threshold, Weights)", 179, method<SetAlternateByTimeRoadWeights>, Member::hidden},
    {"SetAlternateRoadWeights(Weights)", 180, method<SetAlternateRoadWeights>, Member::hidden},
    {"ClearAlternateByTimeRoadWeights", 181, method<&RoadSettings::ClearAlternateByTimeRoadWeights>, Member::hidden},
    {"SetHazMatRouting(HazMatClass, bUsing)", 333, method<SetHazMatRouting>},
    {"GetHazMatRouting(HazMatClass)", 334, method<GetHazMatRouting>},
};

} // namespace

MemberFamily roadRoutingMembers() {
    return {"Steering routes road by road", rows};
}

} // namespace cartavel
