#pragma once

#include "ordavo/survey/map/route.h"
#include "ordavo/survey/map/route_points.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

class PointGrid;
class TripMapForm;

/// The route points of the mapped trip and its miles by jurisdiction. It floats over the trip map, which must be its
/// opener, and is hidden rather than closed.
class CreateTripForm : public WorkForm {
public:
    explicit CreateTripForm(const Opening& opening);

    /// Shows it, ready for a city to be typed.
    void bringUp();
    void reject() override;

protected:
    void refreshing() override;
    /// The keys go back to the map, whose buttons the auditor reaches next.
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* pointsPanel();
    QWidget* milesPanel();
    FieldGroup* entryOptions();
    TextBox* addGpsBox(const QString& label, const std::string& name);
    /// Stores what `change` does to the points and returns to the City column.
    void changePoints(const Action& change);
    /// To the empty point that ends the list, which is added if need be.
    void moveBelowLastPoint();
    void applyClickChoice();

    void insertLeg();
    void deleteLeg();
    void deleteAllLegs();

    void cityEntered();
    enum class Search { NotFound, Abandoned, Found, Picked };
    /// Gives the current point the place that the text names, with the pick list if there are several.
    Search checklocation(const QString& text);

    // These are in trip_generation.cpp.
    void generateTrip();
    bool settleTypedPoints();
    std::optional<Route> routePoints();
    bool storeRoute(const Route& route, const Records& miles);
    void showMiles(Records miles);
    void clearTrip();

    TripMapForm& mapForm_;
    Cursor& points_ = borrow("cvelmora");
    Cursor& trip_ = borrow("mappedtrip");
    Cursor& options_ = borrow("optionstrips");
    Cursor& miles_ = borrow("cvmiles");
    Cursor& candidates_ = openScratch(candidateTable());

    PointGrid* grid_ = nullptr;
    FieldGroup* entryOptions_ = nullptr;
    CheckBox* clickBox_ = nullptr;
    TextBox* gpsStart_ = nullptr;
    bool clicksAddPoints_ = false;
    bool listByState_ = false;
    QString gpsText_;
    Decimal frmnontollmiles, frmtollmiles, frmtotalmiles;
};

/// Asks whether a leg is to be inserted above this point.
bool confirmInsertion(WorkForm& form, const Record& point);

} // namespace ordavo::survey
