/*
 * Carries the message of a refused statement together with its cause and kind of write, so that a
 * handler can branch without parsing text.
 */
#pragma once

#include "ordavo/core/error.h"

namespace ordavo {

/// The database refused a statement.
class StoreError : public Error {
public:
    enum class Cause { Trigger, NotNull, Rule, Unique, Locked, Other };
    enum class Action { Insert, Update, Delete, Other };

    StoreError(const QString& message, Cause cause, Action action) : Error(message), cause(cause), action(action) {}

    Cause cause;
    Action action;
};

} // namespace ordavo
