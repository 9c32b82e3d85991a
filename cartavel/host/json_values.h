#pragma once

#include "cartavel/control/automation/value.h"

#include <QJsonValue>

#include <map>

namespace cartavel {

/// Turns JSON into automation values and back. It keeps alive the objects it has handed out as {"object": N}.
class JsonValues {
public:
    QVariant fromJson(const QJsonValue& json) const;
    QJsonValue toJson(const QVariant& value);

    /// Both throw AutomationError when no object has that number.
    ObjectPointer object(const QJsonValue& number) const;
    void release(const QJsonValue& number);

private:
    int numberOf(const ObjectPointer& object);

    std::map<int, ObjectPointer> objects_;
    int lastNumber_ = 0;
};

} // namespace cartavel
