/*
 * Shows the map in a scroll area and passes most calls on to the objects that `parts_` owns.
 * Setters change the model; a paint compares the view with the one last rendered, renders into a
 * cached image where that is needed, and copies the image to the viewport. The overlays are
 * painted over the copy at each successful paint. Scroll bar policies can lag behind their
 * setting, so showing and rendering both compare the two.
 */
#include "cartavel/mapwnd/map_window.h"

#include "cartavel/mapwnd/render/renderer.h"
#include "cartavel/mapwnd/window/window_parts.h"
#include "cartavel/routing/data_set.h"

#include <QElapsedTimer>
#include <QPaintEvent>

namespace cartavel {

CMapWnd::CMapWnd(CMapEngine& engine, QWidget* parent) : CMapWnd(engine, PaintingLimits(), parent) {}

CMapWnd::CMapWnd(CMapEngine& engine, const PaintingLimits& limits, QWidget* parent)
    : QAbstractScrollArea(parent), parts_(std::make_unique<Parts>(*this, engine, limits)) {
    setObjectName("MapWnd");
    // Qt then does not erase the background before a paint, so whatever a paint leaves untouched
    // keeps its old pixels.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::CrossCursor);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Needs `parts_`, through which the setting is read and written. Passing the setting its own
    // value only brings the policies and bars into line with it.
    ShowScrollBars(settings().ShowScrollBars);
}

// Defined here because the unique pointer needs the full type of `Parts` to delete it.
CMapWnd::~CMapWnd() = default;

DisplaySettings& CMapWnd::settings() {
    return parts_->model.settings;
}

const DisplaySettings& CMapWnd::settings() const {
    return parts_->model.settings;
}

MapExtensions& CMapWnd::extensions() {
    return parts_->model.extensions;
}

// The mark is needed because a partial paint of an unchanged view would otherwise just copy the
// old picture. The render itself waits for the paint event, and Qt merges several updates into
// one.
void CMapWnd::Refresh() {
    parts_->cacheIsStale = true;
    viewport()->update();
}

const ViewState& CMapWnd::view() const {
    return parts_->model.view.state();
}

CViewTransform CMapWnd::transform() const {
    return parts_->model.view.transform();
}

// Asks for no paint here, unlike `Pan`; a paint that comes later compares the view with
// `cachedView`.
void CMapWnd::SetMapLatitude(int latitude) {
    parts_->model.view.setCentre({latitude, view().centreLon});
}

void CMapWnd::SetMapLongitude(int longitude) {
    parts_->model.view.setCentre({view().centreLat, longitude});
}

int CMapWnd::ScaleFactor() const {
    return parts_->model.view.ScaleFactor();
}

void CMapWnd::SetScaleFactor(int factor) {
    parts_->model.view.SetScaleFactor(factor);
    parts_->scrollBars.UpdateScrollBars();
}

short CMapWnd::ScaleUnits() const {
    return parts_->model.view.ScaleUnits();
}

bool CMapWnd::SetScaleUnits(short units) {
    if (units < scaleMiles || units > scaleMetres)
        return false;
    parts_->model.view.SetScaleUnits(ScaleUnit(units));
    return true;
}

// Leaves the scroll bars alone, unlike `SetScaleFactor`; the next render updates them.
void CMapWnd::storeScaleFactor(int factor) {
    parts_->model.view.storeScaleFactor(factor);
}

void CMapWnd::storeScaleUnits(short units) {
    parts_->model.view.SetScaleUnits(ScaleUnit(units));
}

short CMapWnd::DisplayLevel() const {
    return parts_->model.view.DisplayLevel();
}

void CMapWnd::Zoom(float factor) {
    if (!parts_->model.data.map.IsOpen())
        return;
    parts_->model.view.Zoom(factor);
    parts_->scrollBars.UpdateScrollBars();
}

// On failure the bars and the picture are left as they are. Only a rectangle in pixels asks for a
// new picture here.
bool CMapWnd::ZoomToRect(ViewRect rect, RectUnits units) {
    if (!parts_->model.view.ZoomToRect(rect, units))
        return false;
    parts_->scrollBars.UpdateScrollBars();
    if (units == RectUnits::pixels)
        Refresh();
    return true;
}

// Without an open map, only east and west go through.
void CMapWnd::Pan(Compass direction, float fraction) {
    if (!parts_->model.data.map.IsOpen() && direction != Compass::east && direction != Compass::west)
        return;
    parts_->model.view.Pan(direction, fraction);
    parts_->scrollBars.UpdateScrollBars();
    Refresh();
}

void CMapWnd::ShowScrollBars(bool shown) {
    settings().ShowScrollBars = shown;
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    parts_->scrollBars.UpdateScrollBars();
}

// False after a caller has changed `ShowScrollBars` through `settings()` directly. The horizontal
// policy is enough to tell, since `ShowScrollBars` sets both alike.
bool CMapWnd::scrollBarsFollowTheSwitch() const {
    return (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) == settings().ShowScrollBars;
}

int CMapWnd::CurrentTripIndex() const {
    return parts_->model.CurrentTripIndex;
}

void CMapWnd::SetCurrentTripIndex(int index) {
    parts_->model.CurrentTripIndex = index;
}

int CMapWnd::LastClickFlags() const {
    return parts_->mouse.LastClickFlags;
}

const PickedJunction& CMapWnd::pickedJunction() const {
    return parts_->model.pickedJunction;
}

QString CMapWnd::hoverTipText() const {
    const std::optional<HoverTip>& tip = parts_->overlays.tip();
    return tip ? tip->text() : QString();
}

bool CMapWnd::AddCustomMenuItem(const QString& text, int userId) {
    return parts_->mouse.customMenu.add(text, userId);
}

void CMapWnd::DeleteCustomMenuItem(const QString& text, int userId) {
    parts_->mouse.customMenu.remove(text, userId);
}

void CMapWnd::EnableCustomMenuItem(const QString& text, int userId, bool enabled) {
    parts_->mouse.customMenu.enable(text, userId, enabled);
}

// The mouse part sees each viewport event first. One that it reports as handled never reaches the
// base class, which is what passes paints and resizes on to the handlers below.
bool CMapWnd::viewportEvent(QEvent* event) {
    return parts_->mouse.handle(*event) || QAbstractScrollArea::viewportEvent(event);
}

void CMapWnd::resizeEvent(QResizeEvent* /*event*/) {
    parts_->model.view.setPixelSize(viewport()->size());
    parts_->scrollBars.UpdateScrollBars();
}

void CMapWnd::showEvent(QShowEvent* event) {
    if (!scrollBarsFollowTheSwitch())
        ShowScrollBars(settings().ShowScrollBars);
    QAbstractScrollArea::showEvent(event);
}

/// The bars move the view themselves; their values change in a render too, which must not ask for another.
void CMapWnd::scrollContentsBy(int /*dx*/, int /*dy*/) {}

// The view is refreshed first, since the bars, the image size and `cachedView` are all taken from
// it. The stale mark is cleared only at the end, once the picture is complete.
void CMapWnd::renderIntoCache() {
    MapView& mapView = parts_->model.view;
    mapView.RefreshView();
    parts_->scrollBars.UpdateScrollBars();

    QImage& cache = parts_->CachedMapBitmap;
    // A view of 800 by 600 at a ratio of 1.5 gets an image of 1200 by 900, on which the painter
    // still works in 800 by 600.
    const QSize deviceSize = mapView.pixelSize() * devicePixelRatio();
    if (cache.size() != deviceSize)
        cache = QImage(deviceSize, QImage::Format_RGB32);
    // Set even when the image is kept, for different ratios can give the same device size: 1200 by
    // 900 is also 600 by 450 at a ratio of 2.
    cache.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&cache);
    // Renewed before the map is rendered, which is told the rectangle that the legend takes.
    const QRect legend = parts_->overlays.renewLegend();
    parts_->renderer.RenderMap(painter, parts_->model, mapView,
                               {.ThumbTracking = parts_->scrollBars.ThumbTracking(), .legend = legend});
    parts_->overlays.mapRendered();
    parts_->cachedView = view();
    parts_->cacheIsStale = false;
}

void CMapWnd::paintEvent(QPaintEvent* event) {
    // A paint of the whole viewport always renders anew. A partial one, as when a small part is
    // uncovered, copies the cache unless that is stale or the view has changed.
    const bool isWhole = event->region() == viewport()->rect();
    const bool needsRender = isWhole || parts_->cacheIsStale || parts_->cachedView != view();
    QElapsedTimer drawTimer;
    if (needsRender && !scrollBarsFollowTheSwitch()) {
        // Not inside a paint, since the bars change the size of what is painted.
        QMetaObject::invokeMethod(
            this, [this] { ShowScrollBars(settings().ShowScrollBars); }, Qt::QueuedConnection);
    }
    if (needsRender) {
        emit statusChanged(StatusPane::activity, "Generating...");
        drawTimer.start();
        try {
            renderIntoCache();
        } catch (const std::exception& failure) {
            // Not even in one go: nothing is painted, and the next paint tries again.
            parts_->cacheIsStale = true;
            emit statusChanged(StatusPane::activity, QString("The map could not be drawn: %1").arg(failure.what()));
            return;
        }
    }

    QPainter painter(viewport());
    painter.drawImage(QPoint(), parts_->CachedMapBitmap);
    parts_->overlays.paint(painter);
    // Ended before the signals, since Qt allows one painter at a time on a widget and a receiver
    // of `MapRedraw` may open its own.
    painter.end();
    if (!needsRender) {
        emit MapRedraw(); // After a paint from the cached picture too, so that a container can draw over each one.
        return;
    }

    // Outside this paint's region the screen still shows the old picture.
    if (!isWhole)
        viewport()->update(QRegion(viewport()->rect()) - event->region());
    constexpr double nanosecondsPerMillisecond = 1e6;
    // The time covers the render, the copy and the overlays: 2,500,000 nanoseconds show as
    // 2.500ms.
    emit statusChanged(StatusPane::activity,
                       QString::asprintf("Idle.  Last Draw Time: %.3fms",
                                         double(drawTimer.nsecsElapsed()) / nanosecondsPerMillisecond));
    emit MapRedraw();
}

} // namespace cartavel
