#pragma once

#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/mapwnd/view/view_state.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <memory>

namespace cartavel {

class CMapEngine;
class CUserDrawDocument;
class CUserObjectLayer;
class CViewTransform;
class CVoronoiSweep;
struct MapExtensions;
struct ObjectInView;
struct PaintingLimits;
struct PickedJunction;

/// The panes of the control's status bar, from the left.
enum class StatusPane { activity, value, latitude, longitude };

/// What the `LocationID` of an event identifies.
enum LocationType : short { atNothing, atPlace, atJunction, atUserObject, atTruckStop, atRoad, atPointFeature };

/// The map as a widget. It can be set up, moved and exported before it is ever shown; until then its view is
/// 800 x 600 pixels. Positions in signals are millionths of a degree.
class CMapWnd : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// The engine holds the trips that are drawn and must outlive the window.
    explicit CMapWnd(CMapEngine& engine, QWidget* parent = nullptr);
    /// Painting with no more than `limits` give.
    CMapWnd(CMapEngine& engine, const PaintingLimits& limits, QWidget* parent = nullptr);
    ~CMapWnd() override;

    DisplaySettings& settings();
    const DisplaySettings& settings() const;
    MapExtensions& extensions();
    CUserObjectLayer& userObjects();
    CUserDrawDocument& userDrawing();
    /// The values that `ShowUserGradientMap` shows.
    CVoronoiSweep& userGradient();
    /// Drops the cached picture, so that the next paint renders the map anew.
    void Refresh();

    const ViewState& view() const;
    CViewTransform transform() const;
    /// The centre is only stored; the rest of the view follows at the next render.
    void SetMapLatitude(int latitude);
    void SetMapLongitude(int longitude);
    int ScaleFactor() const;
    void SetScaleFactor(int factor);
    short ScaleUnits() const;
    /// False, and nothing changes, for a number that is no ScaleUnit.
    bool SetScaleUnits(short units);
    /// Loaded values, kept as they are without a put's checks. They take effect at the next render, where a value that
    /// no put takes is read as safely as it can be: a unit that is none of the three as miles, a factor through the
    /// view's limits.
    void storeScaleFactor(int factor);
    void storeScaleUnits(short units);
    /// That of the last render or ZoomToRect: 0 (streets) to 9 (the continent).
    short DisplayLevel() const;
    /// Multiplies the view's width. Like SetScaleFactor it does not repaint.
    void Zoom(float factor);
    /// False when the rectangle is too small to zoom to. Only a rectangle of pixels repaints.
    bool ZoomToRect(ViewRect rect, RectUnits units);
    /// Moves by a fraction of the view and repaints.
    void Pan(Compass direction, float fraction);
    /// A switch stored in the settings alone is followed when the window is next shown or drawn.
    void ShowScrollBars(bool shown);
    /// Zooms to the placed point objects and icons, if there are any. It does not repaint.
    void FrameUserObjects();
    std::vector<ObjectInView> GetObjectsOnMap(bool visibleOnly);

    /// The trip that is drawn in front, from 0.
    int CurrentTripIndex() const;
    void SetCurrentTripIndex(int index);
    /// The keys held at the last button press: shift 1, control 2, alt 4.
    int LastClickFlags() const;
    /// The street intersection that a click reported last.
    const PickedJunction& pickedJunction() const;
    /// Empty while no tip is shown.
    QString hoverTipText() const;

    /// False when all eight slots are taken.
    bool AddCustomMenuItem(const QString& text, int userId);
    void DeleteCustomMenuItem(const QString& text, int userId);
    void EnableCustomMenuItem(const QString& text, int userId, bool enabled);

    /// Scales the window's view onto a rectangle of a printer or another device; a negative width or height is the
    /// device's own. The painter is one that is active on that device.
    bool PrintMap(QPainter& painter, int top, int left, int height, int width, bool blackWhite);
    /// The same ground width at that pixel size; a size below 1 is the view's own. Null on failure.
    QImage GetBMP(int width, int height);
    bool CopyToClipboard(int width, int height);
    /// The path "CLIPBOARD", in any case, copies the picture instead.
    bool SaveBMP(const QString& path, int width, int height, bool showLegend);
    bool SaveJPG(const QString& path, int width, int height, bool showLegend, int quality);
    /// False until a legend has been drawn.
    bool SaveLegendBMP(const QString& path) const;
    bool SaveLegendJPG(const QString& path) const;

signals:
    void ClickOnMap(short LastBtn, int Lat, int Lon, int ScreenX, int ScreenY, short LocationType, int LocationID);
    void CustomMenu(const QString& val, int UserID, short ObjType, int ObjID);
    void CustomMenuEx(const QString& val, int UserID, short ObjType, int ObjID, int Lat, int Lon);
    void MapRedraw();
    /// A receiver refuses the move by setting `DoIt` to 0.
    void DragDone(int ID, int OldLat, int OldLon, int newLat, int newLon, const QString& Description, short& DoIt);
    void EnterHover(int Lat, int Lon, int ScreenX, int ScreenY, short LocationType, int LocationID);
    void UserDrawDone();
    void statusChanged(cartavel::StatusPane pane, const QString& text);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Parts;

    void renderIntoCache();
    bool scrollBarsFollowTheSwitch() const;
    /// Lays the view's ground width out on `viewSize` pixels and scales that onto the target, within a black frame.
    void RenderToDC(QPainter& painter, QRect target, QSize viewSize, bool blackWhite);

    std::unique_ptr<Parts> parts_;
};

} // namespace cartavel
