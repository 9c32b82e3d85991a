#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// The sample audit: a fictional carrier for trying the program out, for tests, and scaled up for benchmarks. All of
/// its figures, the tax rates too, are made up, and they are the same at every call.
namespace ordavo::sample {

struct Size {
    int quarters = 8; ///< The last one ends on December 31, 2024.
    int jurisdictions = 12;
    int fuels = 2;
    int vehicles = 14;
};

/// Stores the audit, fully computed, makes it current and gives its `taxpayer` row.
Record addSampleAudit(Store& store, Context& context, Size size = {});

} // namespace ordavo::sample
