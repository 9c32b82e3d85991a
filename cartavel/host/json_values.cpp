/*
 * Converts between JSON and automation values for the host, recursing through lists in both
 * directions and through maps on the way out. Objects cannot be written as JSON, so toJson files
 * them under a number in a table and writes that number, and fromJson looks the number up in the
 * same table. An object thus has to go out through toJson before a request can name it, and its
 * number holds until release is called with it.
 */
#include "cartavel/host/json_values.h"

#include "cartavel/control/automation/automation_object.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>

namespace cartavel {
namespace {

constexpr quint32 invalidHandle = 0x80070006;

/// Widening alone would write 0.05 as 0.05000000074505806.
double shortestDecimal(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    return QByteArray(digits.data(), end - digits.data()).toDouble();
}

} // namespace

QVariant JsonValues::fromJson(const QJsonValue& json) const {
    // Only {"object": N} names an object; any other JSON object is a value that no member's argument converts from.
    if (json.isObject() && json.toObject().keys() == QStringList{"object"})
        return objectValue(object(json["object"]));
    if (!json.isArray())
        return json.isNull() ? QVariant() : json.toVariant();
    QVariantList list;
    for (const auto& element : json.toArray()) // a QJsonValueRef each
        list.append(fromJson(element));
    return list;
}

QJsonValue JsonValues::toJson(const QVariant& value) {
    if (const auto object = valueAs<ObjectPointer>(value))
        return QJsonObject{{"object", numberOf(*object)}};

    switch (value.typeId()) {
    case QMetaType::Short: return value.toInt();
    case QMetaType::Float: return shortestDecimal(value.toFloat());
    case QMetaType::QDateTime: return value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss");
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant& element : value.toList())
            array.append(toJson(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (const auto& [name, element] : map.asKeyValueRange())
            object.insert(name, toJson(element));
        return object;
    }
    default: return QJsonValue::fromVariant(value);
    }
}

ObjectPointer JsonValues::object(const QJsonValue& number) const {
    // Anything but a whole number reads as 0, which finds nothing because numbering starts at 1.
    const auto found = objects_.find(number.toInt());
    if (found == objects_.end())
        throw AutomationError(invalidHandle, "No such object");
    return found->second;
}

void JsonValues::release(const QJsonValue& number) {
    // The lookup comes first because it throws for an unknown number, where erase alone would
    // quietly do nothing.
    const ObjectPointer released = object(number);
    objects_.erase(number.toInt());
}

int JsonValues::numberOf(const ObjectPointer& object) {
    // An object that is still in the table keeps its number, so the same object written twice
    // reads as the same object.
    for (const auto& [number, known] : objects_) {
        if (known == object)
            return number;
    }
    // Numbers are not reused: with 1 and 2 given out and 1 released, the next object gets 3, and a
    // stale 1 cannot reach it.
    objects_[++lastNumber_] = object;
    return lastNumber_;
}

} // namespace cartavel
