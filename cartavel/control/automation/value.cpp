/*
 * Converts single values out of a QVariant for the thunks and typed callers. The numeric overloads
 * all go through the double one, which settles what counts as a number; each then narrows the
 * result to its own range. An overload writes to its output only after its last check, which is
 * what keeps the caller's value intact on failure.
 */
#include "cartavel/control/automation/value.h"

#include "cartavel/control/automation/automation_object.h"

#include <cmath>
#include <limits>

namespace cartavel {
namespace {

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

template <class Number>
bool readWithin(const QVariant& value, Number& out, double lowest = std::numeric_limits<Number>::lowest()) {
    double number = 0;
    if (!readValue(value, number))
        return false;
    // Rounding comes before the range check: for a short, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and is refused.
    if constexpr (std::is_integral_v<Number>)
        number = std::nearbyint(number);
    if (number < lowest || number > double(std::numeric_limits<Number>::max()))
        return false;
    // The step through qint64 lets a negative number reach an unsigned type defined: -1 becomes
    // 0xFFFFFFFF in a quint32, whereas a direct cast from double would be undefined.
    if constexpr (std::is_integral_v<Number>)
        out = Number(qint64(number));
    else
        out = Number(number);
    return true;
}

} // namespace

bool readValue(const QVariant& value, double& out) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Qt also parses texts such as "nan" and "inf". A NaN has to stop here, because both range
    // comparisons in readWithin are false for it and would let it through.
    if (!isNumber || !std::isfinite(number))
        return false;
    out = number;
    return true;
}

bool readValue(const QVariant& value, bool& out) {
    const QString word = isText(value) ? value.toString().trimmed().toLower() : QString();
    // The two words settle the number themselves, 1 or 0; any other text has to be numeric, so "2"
    // reads as true and "yes" is refused.
    double number = word == "true";
    if (word != "true" && word != "false" && !readValue(value, number))
        return false;
    out = number != 0;
    return true;
}

bool readValue(const QVariant& value, short& out) {
    return readWithin(value, out);
}

bool readValue(const QVariant& value, int& out) {
    return readWithin(value, out);
}

bool readValue(const QVariant& value, quint32& out) {
    return readWithin(value, out, std::numeric_limits<int>::lowest());
}

bool readValue(const QVariant& value, float& out) {
    return readWithin(value, out);
}

bool readValue(const QVariant& value, QString& out) {
    if (!isText(value) && !valueAs<double>(value))
        return false;
    out = value.toString();
    return true;
}

bool readValue(const QVariant& value, QDateTime& out) {
    const QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        return false;
    out = moment;
    return true;
}

bool readValue(const QVariant& value, QVariant& out) {
    out = value;
    return true;
}

bool readValue(const QVariant& value, ObjectPointer& out) {
    // The type must match exactly: a shared_ptr to a derived class stored under its own type is
    // refused, so objects should be wrapped by objectValue.
    if (value.metaType() != QMetaType::fromType<ObjectPointer>())
        return false;
    out = value.value<ObjectPointer>();
    return true;
}

QVariant objectValue(const ObjectPointer& object) {
    return object ? QVariant::fromValue(object) : QVariant();
}

} // namespace cartavel
