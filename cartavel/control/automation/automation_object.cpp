/*
 * Carries calls by DISPID from a container to the members of an object. A name is first turned
 * into its DISPID, and invoke or put then looks up the member and hands its accessor to one shared
 * function, which checks the arguments and runs it. Calls that cannot be made end in an
 * AutomationError.
 */
#include "cartavel/control/automation/automation_object.h"

#include "cartavel/control/automation/member_table.h"

namespace cartavel {
namespace {

const Member& memberOf(const AutomationObject& object, int dispId) {
    const Member* member = object.members().find(dispId);
    if (!member)
        throw AutomationError(AutomationError::memberNotFound, QString("No member has the DISPID %1").arg(dispId));
    return *member;
}

QVariant call(const Member& member, const Accessor& accessor, AutomationObject& object, QVariantList& arguments) {
    const std::size_t expected = accessor.parameters.size();
    // The thunk gets a bare pointer and cannot tell how many arguments there are, so the count
    // must be right before it runs.
    if (std::size_t(arguments.size()) != expected) {
        throw AutomationError(
            AutomationError::wrongArgumentCount,
            QString("%1 takes %2 argument(s), not %3").arg(member.name()).arg(expected).arg(arguments.size()));
    }
    try {
        return accessor.thunk(object, arguments.data());
    } catch (const UnfitArgument& unfit) {
        // The value of a put comes after the indexes, and where it has no name in the list the
        // message says "the value".
        const QString parameter = member.parameterNames().value(qsizetype(unfit.index), "the value");
        throw AutomationError(AutomationError::typeMismatch,
                              QString("%1: %2 must be of type %3")
                                  .arg(member.name(), parameter, accessor.parameters[unfit.index].toString()));
    }
}

} // namespace

int AutomationObject::dispIdOf(const QString& name) const {
    const Member* member = members().find(name);
    if (!member)
        throw AutomationError(AutomationError::unknownName, "Unknown name: " + name);
    return members().dispIdOf(*member);
}

QVariant AutomationObject::invoke(int dispId, QVariantList& arguments) {
    const Member& member = memberOf(*this, dispId);
    // Methods and property reads both go through get.
    return call(member, member.binding.get, *this, arguments);
}

void AutomationObject::put(int dispId, const QVariant& value, QVariantList indexes) {
    const Member& member = memberOf(*this, dispId);
    if (!member.binding.isProperty)
        throw AutomationError(AutomationError::memberNotFound, member.name() + " is a method, not a property");
    if (!member.binding.put.thunk)
        throw AutomationError(AutomationError::readOnlyProperty, member.name() + " is a read-only property");

    // The list is this call's own copy, so the caller's indexes stay as they were.
    indexes.append(value);
    const QVariant changed = call(member, member.binding.put, *this, indexes);
    // A setter that returns nothing counts as a change. Only a valid result that converts to
    // false, or the unmarked flag, leaves the object unmodified.
    if (!(member.flags & Member::unmarked) && (!changed.isValid() || changed.toBool()))
        markModified();
}

} // namespace cartavel
