#pragma once

#include "cartavel/mapwnd/window/custom_menu.h"
#include "cartavel/mapwnd/window/hovering.h"

class QMouseEvent;

namespace cartavel {

/// The mouse on the map: the rubber band, dragging, and the click actions.
///
/// A container may do anything in an event, from opening a message box to destroying the window. So a gesture is over
/// before its event is fired, and firing it is the last thing that a handler does.
class MouseInput {
public:
    MouseInput(CMapWnd& window, MapModel& model, Overlays& overlays);

    /// False for an event that is not about the mouse.
    bool handle(const QEvent& event);

    int LastClickFlags = 0;
    CustomMenuItems customMenu;

private:
    struct Location {
        LocationType type = atNothing;
        int id = 0;
    };

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void draw(const QMouseEvent& event);
    void showDragCursor(QPoint pixel);

    void ButtonClick(Qt::MouseButton button, QPoint pixel);
    /// What ClickOnMap is to report; nothing when it is not to be fired.
    std::optional<Location> perform(short action, const PointerSpot& spot);
    void pickRoad(QPoint pixel);
    void pickStreet(MapPoint point);
    /// True when the container refuses the move.
    bool dropIsRefused(const PointerSpot& spot);

    CMapWnd& window_;
    MapModel& model_;
    Overlays& overlays_;
    Hovering hovering_;
    std::optional<QPoint> pressedAt_; ///< While the left button is down.
    int draggedObjectId_ = 0;
};

} // namespace cartavel
