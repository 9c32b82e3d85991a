#pragma once

#include "cartavel/control/automation/automation_object.h"
#include "cartavel/library_export.h"

#include <QWidget>

#include <functional>

namespace cartavel {

struct ControlState;

/// The map control: all that a container needs to include.
///
/// Every member of docs/cartavel-members.md is reached by name through `get`, `put` and `invoke`. Those that it takes
/// to find places and measure a trip are typed methods as well. Distances are tenths of a mile, positions millionths
/// of a degree, and a `short` result is 1 for success and 0 for failure unless it is a count.
class CARTAVEL_EXPORT CCartavel2 : public QWidget, public AutomationObject {
    Q_OBJECT

public:
    explicit CCartavel2(QWidget* parent = nullptr);
    ~CCartavel2() override;

    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }

    /// The data folder last given to any control of the process.
    QString DataPath() const;
    void SetDataPath(const QString& folder);
    /// Loads the map data, once a process, and shows the map. Throws AutomationError when the data does not load; it
    /// can then be tried again.
    bool Initialize();
    /// Has the map drawn anew. A property put alone does not.
    void Refresh();

    /// The number of hits, which NextSearch walks.
    short SearchLocationText(const QString& text, Out<int> firstLocationId);
    short NextSearch(Out<QString> city, Out<QString> state, Out<QString> zip, Out<QString> county, Out<int> locationId);
    short FetchLocationData(int locationId, Out<QString> city, Out<QString> state, Out<QString> zip,
                            Out<QString> county);

    void ClearTrip();
    /// Stops, legs and direction steps are numbered from 1.
    int SetTripLocID(short stopNumber, int locationId);
    /// 0 when any leg could not be routed; the miles that are left are then not the trip's.
    short GenerateTrip();
    void FrameTrip();
    int TripMiles();
    short GetRouteCount(short legNumber);
    short GetRouteTextTab(short legNumber, short stepNumber, Out<QString> text);
    /// Jurisdictions are numbered 1 to 63.
    short GetTotalFuelTaxMilesByStateNo(short stateNo, Out<int> nonToll, Out<int> toll, Out<int> total);
    QString GetStateAbbreviation(short stateNo) const;

    /// The persisted properties by name. Saving clears the modified mark.
    QVariantMap saveProperties();
    /// A property that is missing, or does not convert, keeps its value, or takes its default if it has one.
    void loadProperties(const QVariantMap& bag);
    /// The same in one block, with the version and the control's size.
    QByteArray saveState();
    /// False, and nothing changes, when the block is damaged.
    bool loadState(const QByteArray& block);
    /// Gives the properties that have a default that default, and redraws.
    void resetState();
    bool isModified() const;

    /// "&Properties", for the container's menu: opens the property page.
    QAction* propertiesAction() const;

    /// Hands every event to `sink` by name, for as long as `context` lives. What the sink leaves in an out-parameter
    /// goes back to the control.
    using EventSink = std::function<void(const QString& name, QVariantList& arguments)>;
    void connectEvents(const QObject* context, const EventSink& sink);

    QSize sizeHint() const override;

signals:
    // Events are fired inside the call or gesture that causes them; a handler may call back into the control.
    void ClickOnMap(short LastBtn, int Lat, int Lon, int ScreenX, int ScreenY, short LocationType, int LocationID);
    void CustomMenu(const QString& val, int UserID, short ObjType, int ObjID);
    void MapRedraw();
    void ProgressIndicator(short MsgType, int curStep, int TotalSteps, const QString& Description);
    void RequestStreetData(int FileNum);
    /// A handler refuses the move by setting `DoIt` to 0.
    void DragDone(int ID, int OldLat, int OldLon, int newLat, int newLon, const QString& Description, short& DoIt);
    void EnterHover(int Lat, int Lon, int ScreenX, int ScreenY, short LocationType, int LocationID);
    /// Published, but never fired.
    void ExitHover(short LocationType, int LocationID);
    void CustomMenuEx(const QString& val, int UserID, short ObjType, int ObjID, int Lat, int Lon);
    void UserDrawDone();

protected:
    void markModified() override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct ControlState;
    std::unique_ptr<ControlState> state_;
};

} // namespace cartavel
