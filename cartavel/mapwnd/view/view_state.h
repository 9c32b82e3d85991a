#pragma once

namespace cartavel {

/// The part of the map plane that the window shows. Plane values are metres, y growing northwards.
struct ViewState {
    int centreLat = 40'000'000; ///< Millionths of a degree.
    int centreLon = -98'000'000;
    int x0 = 0; ///< The left edge.
    int y0 = 0; ///< The top edge.
    int width = 0;
    int height = 0;
    int widthPx = 800;
    int heightPx = 600;
    float metersPerPixel = 1;

    bool operator==(const ViewState&) const = default;
};

constexpr int metresPerMile = 1609;
constexpr int metresPerKilometre = 1000;

/// What `ScaleFactor` counts the view's width in.
enum ScaleUnit : short { scaleMiles, scaleKilometres, scaleMetres };

enum class Compass { north, east, south, west, northEast, northWest, southEast, southWest };

/// Two opposite corners, in either order.
struct ViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class RectUnits { planeMetres, pixels };

} // namespace cartavel
