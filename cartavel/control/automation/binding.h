#pragma once

#include "cartavel/control/automation/automation_object.h"
#include "cartavel/control/automation/member_table.h"

#include <array>
#include <functional>
#include <tuple>

/// Turns typed functions into rows of a member table:
///
///     {"FetchTripLocID(LocationNo, LocationID)", 109, method<FetchTripLocID>},
///     {"TripTime", 4, readOnly<TripTime>},
///     {"DisplayTrip", 7, field<&CTrip::DisplayTrip>},
///
/// A function is a method of its subject, or a free function whose first parameter is its subject. The other
/// parameters are values, `const std::vector<T>&` for arrays, and `Out<T>` for what is passed by reference.
/// Without a subject, or given an array that does not convert, the function is not run and the result is 0 or empty.
namespace cartavel {

/// Finds what a function works on in the object that was called. By default that is the object itself.
template <class Subject>
Subject* subjectOf(AutomationObject& object) {
    return &static_cast<Subject&>(object);
}

namespace binding {

template <class T>
inline constexpr bool isOut = false;
template <class T>
inline constexpr bool isOut<Out<T>> = true;

template <class T>
constexpr const char* wordFor() {
    if constexpr (std::is_void_v<T>)
        return "none";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, short>)
        return "short";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return "long";
    else if constexpr (std::is_floating_point_v<T>)
        return std::is_same_v<T, float> ? "float" : "double";
    else if constexpr (std::is_same_v<T, QString>)
        return "text";
    else if constexpr (std::is_same_v<T, QDateTime>)
        return "date";
    else
        return std::is_same_v<T, QVariant> ? "variant" : "object";
}

template <class T>
inline constexpr TypeName typeName{wordFor<T>()};
template <class T>
inline constexpr TypeName typeName<std::vector<T>>{typeName<T>.word, typeName<T>.dimensions + 1};
template <class T>
inline constexpr TypeName typeName<Out<T>>{typeName<T>.word, typeName<T>.dimensions, true};

template <class T>
T argumentAs(QVariant* arguments, std::size_t index, bool& arraysFit) {
    if constexpr (isOut<T>) {
        return T::argument(arguments[index]);
    } else {
        T value{};
        if (readValue(arguments[index], value))
            return value;
        if (!isArray<T>)
            throw UnfitArgument{index};
        arraysFit = false;
        return value;
    }
}

template <class Subject, class Result, class... Parameters>
struct Signature {
    static constexpr std::array<TypeName, sizeof...(Parameters)> parameters{typeName<Parameters>...};

    template <auto function, std::size_t... index>
    static QVariant call(AutomationObject& object, [[maybe_unused]] QVariant* arguments) {
        bool arraysFit = true;
        [[maybe_unused]] std::tuple<Parameters...> values{argumentAs<Parameters>(arguments, index, arraysFit)...};
        Subject* subject = arraysFit ? subjectOf<Subject>(object) : nullptr;
        if constexpr (std::is_void_v<Result>) {
            if (subject)
                std::invoke(function, *subject, std::get<index>(values)...);
            return {};
        } else {
            return toValue<Result>(subject ? std::invoke(function, *subject, std::get<index>(values)...) : Result{});
        }
    }

    template <auto function, std::size_t... index>
    static constexpr Accessor accessor(std::index_sequence<index...>) {
        return {call<function, index...>, parameters, typeName<Result>};
    }

    template <auto function>
    static constexpr Accessor accessor() {
        return accessor<function>(std::index_sequence_for<Parameters...>());
    }
};

template <class... Types>
using PlainSignature = Signature<std::remove_cvref_t<Types>...>;

template <class Result, class Subject, class... Parameters>
PlainSignature<Subject, Result, Parameters...> signatureOf(Result (*)(Subject&, Parameters...));
template <class Result, class Subject, class... Parameters>
PlainSignature<Subject, Result, Parameters...> signatureOf(Result (Subject::*)(Parameters...));
template <class Result, class Subject, class... Parameters>
PlainSignature<Subject, Result, Parameters...> signatureOf(Result (Subject::*)(Parameters...) const);

template <auto function>
inline constexpr Accessor accessor = decltype(signatureOf(function))::template accessor<function>();

template <auto pointer, class As>
struct Field;

template <class Subject, class Stored, Stored Subject::*pointer, class As>
struct Field<pointer, As> {
    using Type = std::conditional_t<std::is_void_v<As>, Stored, As>;

    static Type get(Subject& subject) { return Type(subject.*pointer); }
    static void put(Subject& subject, Type value) { subject.*pointer = Stored(value); }
};

} // namespace binding

/// The getter of a data member, as its own type or as `As`; for a property whose put has a rule.
template <auto pointer, class As = void>
inline constexpr auto stored = &binding::Field<pointer, As>::get;

template <auto function>
inline constexpr Binding method{false, binding::accessor<function>};

template <auto get>
inline constexpr Binding readOnly{true, binding::accessor<get>};

/// `put` may return a bool; false says that it changed nothing, so the object is not marked modified.
template <auto get, auto put>
inline constexpr Binding property{true, binding::accessor<get>, binding::accessor<put>};

/// A property that only stores a data member, as its own type or as `As`.
template <auto pointer, class As = void>
inline constexpr Binding field = property<&binding::Field<pointer, As>::get, &binding::Field<pointer, As>::put>;

} // namespace cartavel
