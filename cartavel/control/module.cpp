/*
 * Lists the classes of the library and creates objects from that list. createObject searches the
 * table that automationClasses returns, so adding a row with an id and a factory is enough to make
 * a class creatable.
 */
#include "cartavel/control/module.h"

#include "cartavel/control/cartavel.h"
#include "cartavel/control/objects/itinerary_objects.h"
#include "cartavel/control/objects/road_data.h"
#include "cartavel/control/objects/terminal.h"
#include "cartavel/control/property_page.h"

#include <QUuid>

namespace cartavel {
namespace {

// Gives every creatable class a factory of the same signature, so that the table can hold plain
// function pointers.
template <class Class>
std::unique_ptr<AutomationObject> create() {
    return std::make_unique<Class>();
}

} // namespace

// The table is static because the returned span refers to it after the call ends. Rows that stop
// after the member table have no ProgIDs and a null factory.
std::span<const AutomationClass> automationClasses() {
    // clang-format off
    static const AutomationClass classes[] = {
        {"CCartavel2", "Cartavel2", "{43372E9B-BA36-40EB-8533-1047CFADEA6D}",
         "_DCartavel2", "{BE63F7E7-35A1-40D6-B3A9-0DCB40894C21}",
         CCartavel2::table, {"CARTAVEL.Cartavel2Ctrl.1"}, create<CCartavel2>},
        {"CCartavel2PropPage", "Cartavel2 Property Page", "{12942F31-6C03-4196-AFC8-F22595DD47F7}",
         nullptr, nullptr,
         CCartavel2PropPage::table, {"CARTAVEL.Cartavel2PropPage.1"}, create<CCartavel2PropPage>},
        {"Itinerary", "Itinerary Class", "{7B49AFC7-2227-4E49-9F06-C04ABC62820F}",
         "IItinerary", "{9E159460-49EC-45D6-8BEA-FC42B71EC70C}",
         CItinerary::table},
        {"ItineraryOptions", "ItineraryOptions Class", "{A1480C36-F707-4C87-B5E6-9E52E5E9B0FB}",
         "IItineraryOptions", "{7C178A92-315F-474C-909A-3B8257BB7D65}",
         CItineraryOptions::table},
        {"ItineraryStop", "ItineraryStop Class", "{3A58876C-BF28-4694-9150-52884E693EFE}",
         "IItineraryStop", "{12649749-4B90-4D1B-B16E-D8D1426358DD}",
         CItineraryStop::table},
        {"RoadDataObj", "RoadDataObj Class", "{CF866865-7A3D-4DE4-92F4-CD59F897FA97}",
         "IRoadDataObj", "{C34727A4-BD85-4E28-BC7C-44868985ACFB}",
         CRoadDataObj::table},
        {"Terminal", "Terminal Class", "{DD9DE270-3FB0-43FB-B15C-A1EE487C36BC}",
         "ITerminal", "{37AE1C01-554C-4854-A7EC-9427EF040B2F}",
         CTerminal::table, {"Cartavel2.Terminal", "Cartavel2.Terminal.1"}, create<CTerminal>},
    };
    // clang-format on
    return classes;
}

std::unique_ptr<AutomationObject> createObject(const QString& progIdOrClassId) {
    for (const AutomationClass& candidate : automationClasses()) {
        // ProgIDs are compared without regard to case, and QUuid compares values, so the case of
        // hex digits doesn't matter either. A ProgID doesn't parse as a QUuid and becomes the null
        // id, which equals no class id in the table.
        const bool matches = candidate.progIds.contains(progIdOrClassId, Qt::CaseInsensitive) ||
                             QUuid(candidate.classId) == QUuid(progIdOrClassId);
        // A class without a factory can still match by its class id. It is passed over, and the
        // search ends in the same error as for an unknown name.
        if (matches && candidate.create)
            return candidate.create();
    }
    throw AutomationError(AutomationError::classNotAvailable, "No such class: " + progIdOrClassId);
}

} // namespace cartavel
