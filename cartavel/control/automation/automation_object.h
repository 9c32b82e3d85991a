#pragma once

#include "cartavel/control/automation/automation_error.h"
#include "cartavel/control/automation/value.h"
#include "cartavel/library_export.h"

namespace cartavel {

class MemberTable;

/// An object that a container drives by member name, in any letter case, or by DISPID.
///
/// Every call throws AutomationError for an unknown member and for arguments that are too few, too many or of a type
/// that does not convert.
class CARTAVEL_EXPORT AutomationObject {
public:
    virtual ~AutomationObject() = default;

    virtual const MemberTable& members() const = 0;
    int dispIdOf(const QString& name) const;

    /// Calls a method or reads a property. Out-parameters are written into `arguments`.
    QVariant invoke(int dispId, QVariantList& arguments);
    QVariant invoke(const QString& name, QVariantList& arguments) { return invoke(dispIdOf(name), arguments); }
    /// The same for a caller that wants only the result.
    QVariant get(const QString& name, QVariantList arguments = {}) { return invoke(name, arguments); }

    /// Writes a property; `indexes` are for the few that take any.
    void put(int dispId, const QVariant& value, QVariantList indexes = {});
    void put(const QString& name, const QVariant& value, const QVariantList& indexes = {}) {
        put(dispIdOf(name), value, indexes);
    }

protected:
    /// A put changed something that a container would want to save.
    virtual void markModified() {}
};

} // namespace cartavel
