#pragma once

#include "cartavel/control/automation/member_table.h"
#include "cartavel/control/cartavel.h"

namespace cartavel {

/// One of the control's signals, for containers that take events by name.
struct Event : Declared {
    struct Signal {
        std::span<const TypeName> parameters;
        void (*connect)(CCartavel2& control, const QString& name, const QObject* context,
                        const CCartavel2::EventSink& sink);
    };

    constexpr Event(const char* declaration, int dispId, const Signal& signal)
        : Declared{declaration}, dispId(dispId), signal(signal) {}

    int dispId;
    Signal signal;
};

std::span<const Event> controlEvents();

} // namespace cartavel
