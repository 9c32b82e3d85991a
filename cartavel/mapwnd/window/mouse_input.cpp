/*
 * Turns Qt mouse events into map gestures. handle deals with hover tips first, then passes the
 * event to drawing or to press, move and release, which share the pressed point and the dragged
 * object's id. A right press or a finished left gesture reaches ButtonClick, where perform carries
 * out the configured action and decides whether ClickOnMap is fired. Handlers of the window's
 * signals may run arbitrary code, so gesture state is cleared before they are called.
 */
#include "cartavel/mapwnd/window/mouse_input.h"

#include "cartavel/mapwnd/overlays/overlays.h"
#include "cartavel/mapwnd/streets/streets_in_view.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/mapwnd/view/hit_tests.h"
#include "cartavel/mapwnd/window/context_menu.h"
#include "cartavel/routing/data_set.h"

#include <QMouseEvent>
#include <QPointer>

namespace cartavel {
namespace {

// The flags add up, so Shift with Alt gives 1 + 4 = 5.
int keyFlags(Qt::KeyboardModifiers keys) {
    enum Flag { shift = 1, control = 2, alt = 4 };
    return (keys & Qt::ShiftModifier ? shift : 0) | (keys & Qt::ControlModifier ? control : 0) |
           (keys & Qt::AltModifier ? alt : 0);
}

bool zoomsByDragging(short action) {
    return action != clickIgnored && action != clickDragObject;
}

} // namespace

MouseInput::MouseInput(CMapWnd& window, MapModel& model, Overlays& overlays)
    : window_(window), model_(model), overlays_(overlays), hovering_(window, model, overlays) {}

bool MouseInput::handle(const QEvent& event) {
    const QEvent::Type type = event.type();
    // Leave only hides the tip: it is none of the four types below, so handle then returns false.
    if (type == QEvent::Leave)
        hovering_.HideHoverTip();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;

    // The cast holds because Qt delivers the four types let through as QMouseEvent.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (type != QEvent::MouseMove) {
        hovering_.HideHoverTip();
    } else {
        hovering_.showPosition(mouse.pos());
        // No tip is offered while the left button is held, so none covers a drag.
        if (!(mouse.buttons() & Qt::LeftButton))
            hovering_.offerTip(mouse.pos());
    }

    // A move reports no button of its own, so it needs its own test. Right presses and releases
    // still go to the ordinary handlers while drawing is enabled.
    if (model_.settings.EnableUserDrawing && (type == QEvent::MouseMove || mouse.button() == Qt::LeftButton))
        draw(mouse);
    else if (type == QEvent::MouseMove)
        move(mouse);
    else if (type == QEvent::MouseButtonRelease)
        release(mouse);
    else
        press(mouse);
    return true;
}

void MouseInput::draw(const QMouseEvent& event) {
    UserDrawing* drawing = model_.extensions.drawing;
    if (drawing)
        drawing->handle(event, model_.view.transform());
    const bool mayEndShape = event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::MouseButtonDblClick;
    // A shape that takes several clicks is still being drawn after a release, and then nothing is
    // reported. Without a drawing extension each such event counts as done.
    if (mayEndShape && !(drawing && drawing->isDrawing()))
        emit window_.UserDrawDone();
}

void MouseInput::press(const QMouseEvent& event) {
    const short action = model_.settings.LeftButtonAction;
    if (event.button() == Qt::RightButton && event.type() != QEvent::MouseButtonDblClick) {
        LastClickFlags = keyFlags(event.modifiers());
        // A right press cancels a left gesture under way: with the pressed point gone, the later
        // left release returns at once.
        pressedAt_.reset();
        overlays_.setRubberBand(std::nullopt);
        ButtonClick(Qt::RightButton, event.pos());
    } else if (event.button() == Qt::LeftButton) {
        pressedAt_ = event.pos();
        if (zoomsByDragging(action)) {
            LastClickFlags = keyFlags(event.modifiers());
        } else if (action == clickDragObject) {
            const std::optional<ObjectHit> object = PointerSpot(model_, event.pos()).object();
            // 0 stands for no dragged object. Truck stops cannot be dragged, and a negative id is
            // treated as none.
            draggedObjectId_ = object && !object->isTruckStop ? std::max(object->id, 0) : 0;
            showDragCursor(event.pos());
        }
    }
}

void MouseInput::showDragCursor(QPoint pixel) {
    Qt::CursorShape shape = Qt::CrossCursor;
    if (model_.settings.LeftButtonAction == clickDragObject) {
        if (pressedAt_ && draggedObjectId_ > 0)
            shape = Qt::ClosedHandCursor;
        else if (const std::optional<ObjectHit> object = PointerSpot(model_, pixel).object();
                 object && !object->isTruckStop)
            shape = Qt::OpenHandCursor;
    }
    // The cursor is set only when its shape changes, since this runs on every move.
    if (window_.viewport()->cursor().shape() != shape)
        window_.viewport()->setCursor(shape);
}

void MouseInput::move(const QMouseEvent& event) {
    showDragCursor(event.pos());
    if (event.buttons() & Qt::LeftButton) {
        if (pressedAt_ && zoomsByDragging(model_.settings.LeftButtonAction))
            overlays_.setRubberBand(QRect::span(*pressedAt_, event.pos()));
    } else if (model_.settings.TrackRoads) {
        hovering_.track(event.pos());
    }
}

void MouseInput::release(const QMouseEvent& event) {
    // The pressed point is also missing when a right press cancelled the gesture.
    if (event.button() != Qt::LeftButton || !pressedAt_)
        return;
    // Taking the point out ends the gesture before any event is fired, so a handler that runs its
    // own event loop finds no press pending.
    const QPoint start = *std::exchange(pressedAt_, std::nullopt);
    const QSize view = model_.view.pixelSize();
    // The pointer can leave the window while the button is held. In a view 800 pixels wide, a
    // release at x = 830 counts as 800.
    const QPoint end(std::clamp(event.pos().x(), 0, view.width()), std::clamp(event.pos().y(), 0, view.height()));
    overlays_.setRubberBand(std::nullopt);
    showDragCursor(end);

    const short action = model_.settings.LeftButtonAction;
    // The legend's tab comes before both zooming and clicking, so a release on it does neither.
    if (overlays_.isOnLegend(end) && overlays_.legend().hasTab()) {
        overlays_.slideLegend();
        return;
    }
    // When ZoomToRect returns false, the gesture goes on as a click at its end point.
    if (zoomsByDragging(action) && window_.ZoomToRect({start.x(), start.y(), end.x(), end.y()}, RectUnits::pixels))
        return;
    if (action != clickIgnored)
        ButtonClick(Qt::LeftButton, end);
}

void MouseInput::ButtonClick(Qt::MouseButton button, QPoint pixel) {
    // Clicks are dropped while the legend is partly out.
    if (overlays_.legend().isPartlyOut())
        return;
    const bool isLeft = button == Qt::LeftButton;
    const PointerSpot spot(model_, pixel);
    const DisplaySettings& settings = model_.settings;
    // An empty result fires nothing, whereas a default Location fires ClickOnMap with atNothing
    // and id 0.
    if (const auto location = perform(isLeft ? settings.LeftButtonAction : settings.RightButtonAction, spot))
        emit window_.ClickOnMap(isLeft ? 1 : 2, spot.position.latitude, spot.position.longitude, pixel.x(), pixel.y(),
                                location->type, location->id);
}

std::optional<MouseInput::Location> MouseInput::perform(short action, const PointerSpot& spot) {
    const CMapData& map = model_.data.map;
    const bool onStreets = model_.view.DisplayLevel() == streetLevel;
    switch (action) {
    case clickObjectOrRoad:
    case clickObject:
        if (const std::optional<ObjectHit> object = spot.object())
            return Location{locationTypeOf(*object), object->id};
        // With no object hit, clickObjectOrRoad goes on as clickHighlightRoad, which marks the
        // road but reports a default Location.
        return action == clickObject ? std::nullopt : perform(clickHighlightRoad, spot);
    case clickNearestPlace: return Location{atPlace, HitTestCity(map, model_.view, spot.pixel).id};
    case clickNearestJunction: {
        const MapHit junction =
            onStreets ? pickIntersection(model_, spot.point) : HitTestJunction(map, model_.view, spot.pixel);
        if (junction.id != 0)
            overlays_.markJunction(junction.nearest);
        return Location{atJunction, junction.id};
    }
    case clickHighlightRoad: onStreets ? pickStreet(spot.point) : pickRoad(spot.pixel); return Location();
    case clickContextMenu: ShowContextMenu(window_, model_, customMenu, spot.pixel); return std::nullopt;
    case clickNearestRoad: return Location{atRoad, onStreets ? 0 : HitTestRoad(map, model_.view, spot.pixel).id};
    // A refused drop is reported as a click on nothing. Otherwise no click follows, which also
    // matters when the window was destroyed during DragDone: the caller then has nothing to emit.
    case clickDragObject: return dropIsRefused(spot) ? std::optional(Location()) : std::nullopt;
    default: return Location();
    }
}

void MouseInput::pickRoad(QPoint pixel) {
    const MapHit road = HitTestRoad(model_.data.map, model_.view, pixel);
    // Marks count trips from 1: a mark of 3 gives index 2, and 0 gives -1, meaning that no trip
    // uses the road.
    const int tripIndex = model_.routes.GetRouteRoadMark(road.id) - 1;
    // A road of another trip makes that trip current; one of the current trip is marked like any
    // other road.
    if (tripIndex >= 0 && tripIndex != model_.CurrentTripIndex) {
        model_.CurrentTripIndex = tripIndex;
        window_.Refresh();
    } else if (road.id != 0) {
        overlays_.markRoad(road.id, road.nearest);
    }
}

void MouseInput::pickStreet(MapPoint point) {
    if (const auto street = HitTestStreet(model_, point))
        overlays_.markStreet(CollectNamedStreetLinks(model_, street->link));
}

bool MouseInput::dropIsRefused(const PointerSpot& spot) {
    PlacedObjects* objects = model_.extensions.objects;
    // The id is cleared first, so the drag is over whether or not the object can still be found.
    const int id = std::exchange(draggedObjectId_, 0);
    const std::optional<ObjectHit> object = objects && id > 0 ? objects->find(id) : std::nullopt;
    if (!object)
        return false;

    const MicroDegrees from = positionOf(*object);
    // This object belongs to the window's parts and goes with the window. Once the pointer is
    // null, no member may be touched.
    const QPointer stillThere(&window_);
    // The move stands unless a handler sets this to 0.
    short doIt = 1;
    emit window_.DragDone(id, from.latitude, from.longitude, spot.position.latitude, spot.position.longitude,
                          object->text, doIt);
    if (!stillThere)
        return false;
    if (doIt) {
        objects->move(id, spot.point);
        window_.Refresh();
    }
    return !doIt;
}

} // namespace cartavel
