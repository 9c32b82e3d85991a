#pragma once

#include "cartavel/library_export.h"

#include <QDateTime>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

/// How values cross the automation boundary. Each travels in a QVariant; an array is a QVariantList, nested for more
/// than one dimension. To let a further type cross, give it a `readValue` and, if QVariant will not do, a `toValue`.
namespace cartavel {

class AutomationObject;
using ObjectPointer = std::shared_ptr<AutomationObject>;

/// Each is false, and leaves `out` alone, when the value does not convert or does not fit. Numbers, switches and
/// numeric texts convert to each other; a fraction is rounded half to even; nothing converts from an empty variant.
CARTAVEL_EXPORT bool readValue(const QVariant& value, bool& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, short& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, int& out);
/// A long that is a pattern of bits, such as a colour. It may arrive signed or unsigned, and leaves signed.
CARTAVEL_EXPORT bool readValue(const QVariant& value, quint32& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, float& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, double& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, QString& out);
/// Also from an ISO 8601 text.
CARTAVEL_EXPORT bool readValue(const QVariant& value, QDateTime& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, QVariant& out);
CARTAVEL_EXPORT bool readValue(const QVariant& value, ObjectPointer& out);

template <class Enum>
requires std::is_enum_v<Enum>
bool readValue(const QVariant& value, Enum& out) {
    int number = 0;
    if (!readValue(value, number))
        return false;
    out = Enum(number);
    return true;
}

template <class Class>
bool readValue(const QVariant& value, std::shared_ptr<Class>& out) {
    ObjectPointer object;
    if (!readValue(value, object) || !dynamic_cast<Class*>(object.get()))
        return false;
    out = std::dynamic_pointer_cast<Class>(object);
    return true;
}

template <class Element>
bool readValue(const QVariant& value, std::vector<Element>& out) {
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return false;
    std::vector<Element> elements;
    for (const QVariant& item : value.toList()) {
        Element element{};
        if (!readValue(item, element))
            return false;
        elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
}

template <class T>
std::optional<T> valueAs(const QVariant& value) {
    T result{};
    return readValue(value, result) ? std::optional<T>(std::move(result)) : std::nullopt;
}

/// An empty variant for no object.
CARTAVEL_EXPORT QVariant objectValue(const ObjectPointer& object);

template <class T>
inline constexpr bool isArray = false;
template <class Element>
inline constexpr bool isArray<std::vector<Element>> = true;

template <class T>
QVariant toValue(const T& value) {
    if constexpr (isArray<T>) {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const auto& element : value)
            list.append(toValue<typename T::value_type>(element));
        return list;
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, quint32>) {
        return int(value);
    } else if constexpr (std::is_convertible_v<T, ObjectPointer>) {
        return objectValue(value);
    } else {
        return QVariant::fromValue(value);
    }
}

/// Containers never receive an empty text through an argument, but one blank.
inline QString blankIfEmpty(const QString& text) {
    return text.isEmpty() ? QString(' ') : text;
}

/// A by-reference argument. A typed caller simply passes its variable; one that calls by name finds the value in its
/// argument list. What a member does not assign stays as the caller passed it.
template <class T>
class Out {
public:
    Out(T& variable) : variable_(&variable) {}
    Out(const Out&) = default;
    static Out argument(QVariant& argument) { return Out(nullptr, &argument); }

    void operator=(const Out&) const = delete;
    void operator=(const T& value) const {
        if constexpr (std::is_same_v<T, QString>)
            store(blankIfEmpty(value));
        else
            store(value);
    }

    /// Takes away what the caller passed, leaving no value at all where the caller can hold that.
    void clear() const {
        if (variable_)
            *variable_ = T{};
        else
            argument_->clear();
    }

    /// What the argument holds now, for one that is read as well as written.
    T value() const { return variable_ ? *variable_ : valueAs<T>(*argument_).value_or(T{}); }

private:
    Out(T* variable, QVariant* argument) : variable_(variable), argument_(argument) {}

    void store(const T& value) const {
        if (variable_)
            *variable_ = value;
        else
            *argument_ = toValue(value);
    }

    T* variable_ = nullptr;
    QVariant* argument_ = nullptr;
};

template <class Element>
using OutArray = Out<std::vector<Element>>;

} // namespace cartavel
