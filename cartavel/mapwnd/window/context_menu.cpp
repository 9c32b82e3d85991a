/*
 * Builds the context menu anew each time it is opened, from zoom actions, switches bound directly
 * to settings, and the container's own items. The menu is shown without blocking, so the actions
 * run after the function has returned and work on the window and model, which they hold by
 * reference. A custom item looks up what lies under the clicked pixel when it is chosen, and tells
 * the container through two signals.
 */
#include "cartavel/mapwnd/window/context_menu.h"

#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/window/custom_menu.h"
#include "cartavel/mapwnd/window/pointer_spot.h"

#include <QMenu>
#include <QPointer>

namespace cartavel {
namespace {

void fireCustomItem(CMapWnd& window, MapModel& model, const CustomMenuSlot& slot, QPoint pixel) {
    const PointerSpot spot(model, pixel);
    const std::optional<ObjectHit> object = spot.object();
    const short type = object ? locationTypeOf(*object) : atNothing;
    const int id = object ? object->id : 0;
    // A receiver of the first signal may delete the window, so the second is sent only if it still
    // exists.
    const QPointer stillThere(&window);
    emit window.CustomMenu(slot.text, slot.UserID, type, id);
    if (stillThere)
        emit window.CustomMenuEx(slot.text, slot.UserID, type, id, spot.position.latitude, spot.position.longitude);
}

} // namespace

void ShowContextMenu(CMapWnd& window, MapModel& model, const CustomMenuItems& customItems, QPoint pixel) {
    // The menu deletes itself on closing; the window as parent deletes it if that comes first.
    auto* menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addZoom = [&](const QString& text, void (MapView::*zoom)(QPoint)) {
        // The pixel is captured by value because it must outlast this call.
        menu->addAction(text, &window, [&window, &model, zoom, pixel] {
            (model.view.*zoom)(pixel);
            window.Refresh();
        });
    };
    const auto addSwitch = [&](const QString& text, bool& setting) {
        QAction* action = menu->addAction(text, &window, [&window, &setting] {
            setting = !setting;
            window.Refresh();
        });
        action->setCheckable(true);
        action->setChecked(setting);
    };

    addZoom("Zoom &In", &MapView::ZoomInAt);
    addZoom("Zoom &Out", &MapView::ZoomOutAt);
    addSwitch("Show &Legend", model.settings.ShowLegendBox);
    addSwitch("&Roads In Legend", model.settings.ShowRoadsInLegend);
    if (model.hasFuelPrices() && model.settings.ShowFuelMapOnMenu) {
        menu->addSeparator();
        addSwitch("Enable &Fuel Map", model.settings.fuelMapEnabled);
    }
    for (const CustomMenuSlot& slot : customItems.all()) {
        if (slot.text == "-") {
            menu->addSeparator();
        } else if (!slot.text.isEmpty()) {
            // The slot is copied, so later changes to the custom items do not alter what an open
            // menu reports.
            const auto fire = [&window, &model, slot, pixel] { fireCustomItem(window, model, slot, pixel); };
            menu->addAction(slot.text, &window, fire)->setEnabled(slot.enabled);
        }
    }
    menu->popup(window.viewport()->mapToGlobal(pixel));
}

} // namespace cartavel
