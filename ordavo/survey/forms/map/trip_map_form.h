#pragma once

#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

class CreateTripForm;
class MapControl;

/// The map of one trip. It is modeless, and stays with the trip that was chosen when it opened wherever the survey
/// moves. Its other windows borrow its cursors.
class TripMapForm : public WorkForm {
public:
    explicit TripMapForm(const Opening& opening);

    MapControl& map() const { return *map_; }
    void done(int result) override;

protected:
    bool start() override;
    void refreshing() override;

private:
    QLayout* commands();
    QString summary() const;
    void showCreateTrip();
    void editOptions();
    void addClickedPlace(int locationId);
    void closeTo(bool details);

    Cursor& trip_;
    Cursor& points_;
    Cursor& options_;
    Cursor& miles_;
    MapControl* const map_;
    QLabel* const summary_;
    Button *nearestCity_, *nearestJunction_;
    CreateTripForm* createTrip_ = nullptr;
    QString startFailure_;
};

} // namespace ordavo::survey
