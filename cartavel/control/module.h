#pragma once

#include "cartavel/control/automation/automation_object.h"
#include "cartavel/library_export.h"

#include <QStringList>

#include <span>

/// The library as a whole: its version, its classes and their factory.
namespace cartavel {

inline constexpr char moduleVersion[] = "8.0.0.0";

struct AutomationClass {
    const char* name;
    const char* title;
    const char* classId;
    const char* interfaceName;
    const char* interfaceId;
    const MemberTable& (*table)();
    /// Both are empty for a class whose objects only a member of another hands out.
    QStringList progIds;
    std::unique_ptr<AutomationObject> (*create)() = nullptr;
};

CARTAVEL_EXPORT std::span<const AutomationClass> automationClasses();

/// A new object by ProgID or class id, in any letter case. Throws AutomationError when no class answers to it.
CARTAVEL_EXPORT std::unique_ptr<AutomationObject> createObject(const QString& progIdOrClassId);

/// Every class, member, event and enumeration, as the text of docs/cartavel-members.md.
CARTAVEL_EXPORT QString memberReference();

} // namespace cartavel
