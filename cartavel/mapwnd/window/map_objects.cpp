/*
 * Gives access to the layers kept in the window's parts, and uses them to frame the user's objects
 * or list what lies in view. With no extents to frame, the view stays as it is.
 */
#include "cartavel/mapwnd/map_window.h"

#include "cartavel/mapwnd/streets/streets_in_view.h"
#include "cartavel/mapwnd/trace.h"
#include "cartavel/mapwnd/window/window_parts.h"

namespace cartavel {

CUserObjectLayer& CMapWnd::userObjects() {
    return parts_->objects;
}

CUserDrawDocument& CMapWnd::userDrawing() {
    return parts_->drawing.document;
}

CVoronoiSweep& CMapWnd::userGradient() {
    return parts_->gradients.userSweep;
}

void CMapWnd::FrameUserObjects() {
    if (const std::optional<ViewRect> extents = userObjects().GetExtents())
        ZoomToRect(*extents, RectUnits::planeMetres);
}

std::vector<ObjectInView> CMapWnd::GetObjectsOnMap(bool visibleOnly) {
    // The feature listing below reads this view, so it is refreshed first.
    parts_->model.view.RefreshView();
    std::vector<ObjectInView> objects = userObjects().GetObjectsInView(visibleOnly);
    // Features follow the user's objects whatever visibleOnly says, as only the first listing
    // takes it.
    for (const FeatureInView& feature : pointFeaturesInView(parts_->model, parts_->model.view))
        objects.push_back({feature.featureId, atPointFeature, feature.pixel});
    qCDebug(debugTrace, "Total: %d", int(objects.size()));
    return objects;
}

} // namespace cartavel
