#pragma once

#include "cartavel/mapdata/geometry/plane_box.h"
#include "cartavel/mapwnd/view/view_transform.h"

#include <QSize>

#include <functional>
#include <optional>
#include <vector>

namespace cartavel {

struct DisplaySettings;

/// How far the view can be moved.
constexpr ViewRect planeLimits{-5'000'000, 7'000'000, 3'000'000, -1'500'000};

/// The view and all that moves and scales it. It knows no window, so a print can be laid out on a copy.
class MapView {
public:
    /// The settings must outlive the view.
    explicit MapView(const DisplaySettings& settings);

    const ViewState& state() const { return state_; }
    QSize pixelSize() const { return {state_.widthPx, state_.heightPx}; }
    short DisplayLevel() const { return level_; }
    CViewTransform transform() const { return {state_, reprojection_}; }
    /// Of the map data's plane.
    PlaneBox visibleBox() const;
    std::vector<int> visibleTiles() const;

    /// Lets the view go down to the streets, once they are loaded and where the settings show them.
    void setStreetsLoaded(std::function<bool()> loaded) { streetsLoaded_ = std::move(loaded); }
    /// Keeps the centre and the width on the ground. An empty size is ignored.
    void setPixelSize(QSize size);
    /// Only stores it; the edges follow in RefreshView.
    void setCentre(MicroDegrees centre);
    /// Applies the limits of the settings and works out the display level. A second call changes nothing.
    void RefreshView();

    int ScaleFactor() const;
    void SetScaleFactor(int factor);
    /// Lays the width out from the factor with no check, and reports the factor as given until the view next changes
    /// its width or refreshes. A stored width that no view allows is mended by RefreshView.
    void storeScaleFactor(int factor);
    ScaleUnit ScaleUnits() const { return units_; }
    /// Takes any number; one that is none of the three units counts as miles.
    void SetScaleUnits(ScaleUnit units);

    void Zoom(float factor);
    void ZoomInAt(QPoint pixel);
    void ZoomOutAt(QPoint pixel);
    bool ZoomToRect(ViewRect rect, RectUnits units);
    void Pan(Compass direction, float fraction);
    /// Moves by that many metres to the east or north, as a scroll bar does.
    void scroll(Qt::Orientation axis, int metres);

private:
    bool showsStreets() const;
    int metresPerUnit() const;
    PlanePoint planeCentre() const;
    void setWidth(double metres);
    void placeAround(PlanePoint centre);
    void centreOn(PlanePoint centre);
    void centreOnEdges();
    void keepInsideNorthWest();
    void applySizeLimits();
    void applyExtentLimits();
    void computeDisplayLevel();

    const DisplaySettings* settings_;
    ViewState state_;
    ScaleUnit units_ = scaleMiles;
    std::optional<int> storedFactor_;
    short level_;
    std::function<bool()> streetsLoaded_;
    std::shared_ptr<const CCoordinateSystem> reprojection_;
};

} // namespace cartavel
