#pragma once

#include "cartavel/control/automation/automation_object.h"

namespace cartavel {

/// A fuel source of the container's own, described for the control.
class CTerminal : public AutomationObject {
public:
    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }

    QString Name;
    double Latitude = 0; ///< Degrees.
    double Longitude = 0;
    float RetailPrice = 0; ///< Dollars a gallon.
    float ExTaxPrice = 0;
    int ID = 0;
};

} // namespace cartavel
