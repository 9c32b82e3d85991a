#pragma once

#include "cartavel/control/automation/automation_object.h"

#include <QPointer>

namespace cartavel {

class CCartavel2;
class CMapEngine;
class CTrip;

/// Names one trip of one control, which it may outlive. Every member then reads 0 and ignores puts.
class TripObject : public AutomationObject {
public:
    /// Of the control's current trip.
    explicit TripObject(CCartavel2& control);

    /// Both are null once the control is gone.
    CMapEngine* engine() const;
    CTrip* trip() const;

private:
    QPointer<QObject> control_;
    int tripIndex_;
};

class CItinerary : public TripObject {
public:
    using TripObject::TripObject;

    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }
};

class CItineraryOptions : public TripObject {
public:
    explicit CItineraryOptions(const TripObject& itinerary) : TripObject(itinerary) {}

    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }
};

/// The stop at one place in the list, whichever that is now. Beyond the list's end it reads 0 and ignores puts.
class CItineraryStop : public TripObject {
public:
    CItineraryStop(const TripObject& itinerary, int index) : TripObject(itinerary), index(index) {}

    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }

    const int index;
};

} // namespace cartavel
