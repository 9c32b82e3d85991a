/*
 * Clears or deletes the shapes the user has drawn, and finds the locations and roads that lie
 * within them. A search turns the shapes into a list of point tests, hands that to the data set
 * with the engine's progress sink, and copies the ids found into the caller's array.
 */
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/mapwnd/drawing/draw_document.h"

namespace cartavel {
namespace {

template <void (CUserDrawDocument::*change)()>
void changeDrawing(CMapWnd& map) {
    (map.userDrawing().*change)();
    // Comes after the change, so that the window redraws the drawing as it now stands.
    map.Refresh();
}

/// They hold on to their shapes, which a progress handler may delete.
std::vector<DrawnObjectTest> drawnAreas(CMapWnd& map) {
    std::vector<DrawnObjectTest> areas;
    // The capture has to stay by value: a reference would point into the document's own list,
    // which may change while the search runs.
    for (const DrawObject& shape : map.userDrawing().objects())
        areas.emplace_back([shape](MapPoint point, int tolerance) { return shape->ContainsPoint(point, tolerance); });
    return areas;
}

int handOut(const std::vector<int>& ids, OutArray<int> idArray) {
    // An empty result clears the array, so no ids from an earlier call remain.
    ids.empty() ? idArray.clear() : idArray = ids;
    return int(ids.size());
}

int GetLocsInUserDrawSel(ControlState& control, int lineWidth, OutArray<int> idArray) {
    const CMapEngine& engine = control.engine;
    // The search wants tenths of a kilometre. With Kilometers on, the width is already in them, so
    // 25 means 2.5 km; otherwise it is converted first.
    const int tenthsOfKm = engine.Kilometers ? lineWidth : tenthsOfKilometre(lineWidth);
    return handOut(engine.data().locations.FindLocationsInUserDrawnObjects(drawnAreas(*control.map), tenthsOfKm,
                                                                           engine.progressSink()),
                   idArray);
}

int GetRdsInUserDrawSel(ControlState& control, OutArray<int> idArray) {
    const CMapEngine& engine = control.engine;
    return handOut(engine.data().roads.FindRoadsInUserDrawnObjects(drawnAreas(*control.map), engine.progressSink()),
                   idArray);
}

constexpr Member rows[] = {
    {"EnableUserDrawing", 310, field<&Display::EnableUserDrawing>, Member::hidden | Member::unmarked},
    {"UserDrawMode", 311, field<&DataSet::UserDrawModeSetting>, Member::hidden | Member::unmarked},
    {"ClearUserDrawSelection", 313, method<changeDrawing<&CUserDrawDocument::clearSelection>>},
    {"DeleteUserDrawItems", 312, method<changeDrawing<&CUserDrawDocument::removeAll>>},
    {"DeleteSelectedUserDrawItems", 315, method<changeDrawing<&CUserDrawDocument::removeSelected>>},
    {"GetLocsInUserDrawSel(LineWidth, IDs)", 314, method<GetLocsInUserDrawSel>},
    {"GetRdsInUserDrawSel(IDs)", 317, method<GetRdsInUserDrawSel>},
};

} // namespace

MemberFamily drawingMembers() {
    return {"The user's drawing", rows};
}

} // namespace cartavel
