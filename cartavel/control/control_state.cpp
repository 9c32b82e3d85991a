/*
 * Joins an engine, a map window and a status bar into the inside of one control and relays between
 * them. Engine callbacks arrive through the EngineListener overrides and go on to the map, the
 * status bar or the control's signals, while map signals are fired again by the control. Calls by
 * name come in through subjectOf, which picks the part that a member's function works on. Whether
 * the engine is initialised decides, together with ShowStatusBar, which windows are visible.
 */
#include "cartavel/control/control_state.h"

#include "cartavel/control/cartavel.h"
#include "cartavel/control/status_bar.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/objects/object_layer.h"

#include <QBoxLayout>

namespace cartavel {
namespace {

void passOnEvents(const CMapWnd* map, const CCartavel2* control) {
    // Direct connections keep the whole chain inside the map's own emit. DragDone depends on it:
    // the handler writes to the `DoIt` reference, and the map can read the answer as soon as its
    // emit returns.
    const auto passOn = [&](auto from, auto to) { QObject::connect(map, from, control, to, Qt::DirectConnection); };
    passOn(&CMapWnd::ClickOnMap, &CCartavel2::ClickOnMap);
    passOn(&CMapWnd::CustomMenu, &CCartavel2::CustomMenu);
    passOn(&CMapWnd::CustomMenuEx, &CCartavel2::CustomMenuEx);
    passOn(&CMapWnd::MapRedraw, &CCartavel2::MapRedraw);
    passOn(&CMapWnd::DragDone, &CCartavel2::DragDone);
    passOn(&CMapWnd::EnterHover, &CCartavel2::EnterHover);
    passOn(&CMapWnd::UserDrawDone, &CCartavel2::UserDrawDone);
}

ControlState& stateOf(AutomationObject& control) {
    return ControlState::of(static_cast<CCartavel2&>(control));
}

} // namespace

ControlState::ControlState(CCartavel2& control)
    : control(control), map(std::make_unique<CMapWnd>(engine, &control)), statusBar(new StatusBar(&control)) {
    auto* layout = new QVBoxLayout(&control);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(map.get(), 1);
    layout->addWidget(statusBar);
    arrangeWindows();

    passOnEvents(map.get(), &control);
    QObject::connect(map.get(), &CMapWnd::statusChanged, statusBar, &StatusBar::setPaneText);
    // A loaded switch is followed once the map has been drawn, since it changes the map's size.
    QObject::connect(map.get(), &CMapWnd::MapRedraw, &control, [this] {
        // Equality means that the bar is out of step: hidden though wanted, or shown though not.
        // With ShowStatusBar false and the bar still visible, both sides are false and a
        // rearrangement is queued. Once the bar is in step the sides differ, so the redraw that
        // follows a resize does not queue another.
        if (statusBar->isHidden() == (this->engine.IsInitialized() && ShowStatusBar))
            QMetaObject::invokeMethod(
                &this->control, [this] { arrangeWindows(); }, Qt::QueuedConnection);
    });
}

// Disconnecting by receiver drops the relayed events and the MapRedraw lambda alike, as both have
// the control as their receiver. The map is then deleted by its unique_ptr, which also takes it
// off the control's child list, before the QWidget base deletes the remaining children.
ControlState::~ControlState() {
    // The map's last moments are no events of a control that is half gone.
    map->disconnect(&control);
}

ControlState& ControlState::of(CCartavel2& control) {
    return *control.state_;
}

void ControlState::arrangeWindows() {
    map->setVisible(engine.IsInitialized());
    statusBar->setVisible(engine.IsInitialized() && ShowStatusBar);
    // Applies the new layout at once instead of at the next layout event, so the map already has
    // its final size when this returns.
    control.layout()->activate();
}

void ControlState::reportProgress(int messageType, int current, int total, const QString& text) {
    emit control.ProgressIndicator(short(messageType), current, total, text);
}

void ControlState::showStatus(const QString& text) {
    statusBar->setPaneText(StatusPane::activity, text);
    // The engine does not return to the event loop until it is done. But a MapRedraw handler runs inside a paint.
    if (!map->viewport()->testAttribute(Qt::WA_WState_InPaintEvent))
        statusBar->repaint();
}

void ControlState::stopPlaced() {
    if (map->settings().DoubleBufferRedraw)
        map->Refresh();
}

void ControlState::tripGenerating() {
    map->userObjects().DeleteTruckStopIcons(true);
}

void ControlState::currentTripChanged(int index) {
    map->SetCurrentTripIndex(index);
}

void ControlState::zoomToRect(const MapRect& rect) {
    map->ZoomToRect({rect.left, rect.top, rect.right, rect.bottom}, RectUnits::planeMetres);
}

PickedJunction ControlState::pickedJunction() const {
    return map->pickedJunction();
}

void ControlState::streetFileMissing(int fileNumber) {
    emit control.RequestStreetData(fileNumber);
}

// These specialisations replace the default cast for subjects that the control holds rather than
// is. Each needs its declaration in the header, seen before a binding uses it; otherwise the
// primary template would be instantiated for that subject.
template <>
ControlState* subjectOf(AutomationObject& control) {
    return &stateOf(control);
}

template <>
CMapEngine* subjectOf(AutomationObject& control) {
    return &stateOf(control).engine;
}

template <>
CTrip* subjectOf(AutomationObject& control) {
    // A null trip passes through to the thunk, which then skips the member's function and returns
    // 0 or an empty value.
    return stateOf(control).engine.GetTrip();
}

template <>
DataSet* subjectOf(AutomationObject& control) {
    return &stateOf(control).engine.data();
}

template <>
MapDataSet* subjectOf(AutomationObject& control) {
    return subjectOf<DataSet>(control);
}

template <>
CMapWnd* subjectOf(AutomationObject& control) {
    return stateOf(control).map.get();
}

template <>
DisplaySettings* subjectOf(AutomationObject& control) {
    return &stateOf(control).map->settings();
}

} // namespace cartavel
