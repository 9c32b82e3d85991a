#pragma once

#include <QColor>

#include <array>
#include <map>

namespace cartavel {

/// The numbers are those a container gives to ChangeRoadProperties.
enum DashStyle { dashSolid, dashDashed, dashDotted, dashDashDot, dashDashDotDot };

struct LineStyle {
    QRgb colour = 0xFF000000;
    int dashStyle = dashSolid;
    float width = 0; ///< In pixels; 0 draws one pixel wide.

    bool operator==(const LineStyle&) const = default;
};

struct RoadHighlight {
    quint8 flag = 0; ///< The road is highlighted unless this is 0.
    QRgb colour = 0;
    quint32 colourAsGiven = 0; ///< What the container passed, and reads back.

    bool operator==(const RoadHighlight&) const = default;
};

/// What a mouse button does on the map. Any other stored number acts like `clickReport`.
enum ClickAction : short {
    clickObjectOrRoad = 0,
    clickReport = 1,
    clickNearestPlace = 3,
    clickNearestJunction = 4,
    clickObject = 5,
    clickHighlightRoad = 6,
    clickContextMenu = 7,
    clickIgnored = 8,
    clickNearestRoad = 9,
    clickDragObject = 10,
};

/// The bits of `LimitAltitude`.
enum ViewLimit { limitEastWest = 1, limitNorthSouth = 2 };

/// How the map looks and answers the mouse. A change shows at the next full render. Capitalised members are the
/// control's properties of the same name; the few that have a rule are written through the setters at the end.
struct DisplaySettings {
    static constexpr int roadStyleCount = 9;
    static constexpr int tripStyleCount = 8;
    /// The translucent band under roads that have a custom routing class.
    static constexpr int customClassStyle = 9;

    QRgb WaterColor = 0xFF3F78A0;
    QRgb LandColor = 0xFFC0B78F;
    QRgb BorderColor = 0xFF000000;
    QRgb TextColor = 0xFFFFFFFF;
    QRgb LocationColor = 0xFFFFFFFF;
    QRgb StreetHighlightColor = 0xFF00FF00;
    bool UseTexturedBrush = true;
    bool UseShadowText = true;
    short LocationFontSize = 16;
    short CityFontSize = 16;
    float ShieldScale = 0.8F;

    /// By road class 1 to 8, then the custom-class band. Entry 0 is not used.
    std::array<LineStyle, roadStyleCount + 1> roadStyles{{
        {},
        {0xFF800040, dashSolid, 3},
        {0xFF7F7F7F, dashSolid, 3},
        {0xFFFF0000, dashSolid, 2},
        {0xFFFF0000, dashSolid, 0},
        {0xFF0000FF, dashSolid, 0},
        {0xFFFFFFFF, dashSolid, 0},
        {0xFF00FFFF, dashDotted, 0},
        {0xFFFFFF00, dashDotted, 0},
        {0x64FFFF00, dashSolid, 15},
    }};
    /// By trip index, from 0.
    std::array<LineStyle, tripStyleCount> tripRouteStyles{{
        {0xA0FF8000, dashSolid, 9},
        {0xA08000FF, dashSolid, 9},
        {0xA000FF80, dashSolid, 9},
        {0xA0FF8064, dashSolid, 9},
        {0xA0C880C8, dashSolid, 9},
        {0xFF000000, dashSolid, 9},
        {0xA00080C8, dashSolid, 9},
        {0xA06480FF, dashSolid, 9},
    }};
    /// By road id.
    std::map<int, RoadHighlight> roadHighlights;
    short ShowHazMatClass = 0;
    /// By permit type: restricted, prescribed, permit. Entry 0 is not used.
    std::array<QRgb, 4> hazMatColours{0xFF000000, 0xBEFF0000, 0xBEFF6400, 0xBEFFC800};

    bool ShowCities = true;
    bool SmallCities = true;
    bool ShowLakes = true;
    bool ShowShields = true;
    bool ShowStreets = true;
    bool DynamicStreets = true;
    bool DisplayItinerary = false;
    short LevelOfDetail = 0; ///< Added to the display level that the scale gives.

    bool ShowTripLocLocNo = false;
    bool ShowTripLocCity = true;
    bool ShowTripLocState = false;
    bool ShowTripLocZipCode = false;
    bool ShowTripLocDot = true;

    bool ShowLegendBox = true;
    bool ShowScaleInLegend = true;
    bool ShowRoadsInLegend = true;
    bool ShowMilesInLegend = true;
    bool ShowDisplayLevelInLegend = true;

    bool ShowUserGradientMap = false;
    bool SmoothGradient = true;
    bool ShowGradientEdges = false;
    int NumOfFuelMapColors = 32;
    short ShowFuelMapOnMenu = 1;
    bool fuelMapEnabled = false; ///< Switched from the context menu.

    bool Reproject = false; ///< Draws in a projection centred on the view, so that north is up everywhere.
    int LimitAltitude = 0;
    short MinMetersPerPixel = 5;
    bool ShowScrollBars = true; ///< Written through CMapWnd::ShowScrollBars.
    bool DoubleBufferRedraw = false;

    short LeftButtonAction = clickObjectOrRoad;
    short RightButtonAction = clickContextMenu;
    bool TrackRoads = false;
    bool EnableUserDrawing = false;
    bool ShowTripToolTip = true;
    bool ShowFuelPricesInToolTip = false;

    /// False, and nothing changes, for a number above the last action.
    bool setLeftButtonAction(short action);
    bool setRightButtonAction(short action);
    void setMinMetersPerPixel(short metres);
    void setLocationFontSize(short pixels);
    void setCityFontSize(short pixels);
    void setShieldScale(float scale);
    void setNumOfFuelMapColors(int count);

    bool operator==(const DisplaySettings&) const = default;
};

} // namespace cartavel
