#pragma once

#include "cartavel/control/automation/binding.h"
#include "cartavel/routing/map_engine.h"

#include <memory>

class QAction;

namespace cartavel {

class CCartavel2;
class CMapWnd;
class StatusBar;
struct DisplaySettings;

/// What the `Prop...` methods remember for the read-only properties that go with them. Numbers count from 1.
struct Cursors {
    int locationId = 0;
    short stop = -1;
    short leg = -1;
    short step = -1;
    short stateNo = 0;
};

/// The inside of one control, which its members work on. It carries the engine's wishes to the windows.
struct ControlState final : EngineListener {
    explicit ControlState(CCartavel2& control);
    ~ControlState();

    static ControlState& of(CCartavel2& control);

    /// Shows the map and the status bar as their switches say, once the engine is initialised.
    void arrangeWindows();

    CCartavel2& control;
    CMapEngine engine{*this};
    /// A child of the control, but it has to go before the engine.
    std::unique_ptr<CMapWnd> map;
    StatusBar* statusBar;
    QAction* propertiesAction = nullptr;
    Cursors cursors;
    bool ShowStatusBar = true;
    bool modified = false;

    void reportProgress(int messageType, int current, int total, const QString& text) override;
    void showStatus(const QString& text) override;
    void stopPlaced() override;
    void tripGenerating() override;
    /// Every render builds its legend anew.
    void tripGenerated() override {}
    void currentTripChanged(int index) override;
    void zoomToRect(const MapRect& rect) override;
    PickedJunction pickedJunction() const override;
    void streetFileMissing(int fileNumber) override;
};

// Besides the control itself, the first parameter of a member's function may be any of these.
template <>
ControlState* subjectOf(AutomationObject& control);
template <>
CMapEngine* subjectOf(AutomationObject& control);
/// The current trip, made if need be; null when its number lies beyond the engine's list.
template <>
CTrip* subjectOf(AutomationObject& control);
template <>
DataSet* subjectOf(AutomationObject& control);
template <>
MapDataSet* subjectOf(AutomationObject& control);
template <>
CMapWnd* subjectOf(AutomationObject& control);
template <>
DisplaySettings* subjectOf(AutomationObject& control);

} // namespace cartavel
