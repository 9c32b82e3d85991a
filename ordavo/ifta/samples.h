#pragma once

#include "ordavo/core/context.h"

#include <map>
#include <tuple>

namespace ordavo {
class Store;
}

/// The surveys' miles and gallons, summed for the error factors.
namespace ordavo::ifta {

struct SampleKey {
    int period = 0;
    QString fuelCode;
    QString jurisdiction;

    bool operator<(const SampleKey& other) const {
        return std::tie(period, fuelCode, jurisdiction) < std::tie(other.period, other.fuelCode, other.jurisdiction);
    }
};

struct Sample {
    QString fuelType; ///< As it was first spelt.
    Decimal reported, audited, explainedGaps;
};

using Samples = std::map<SampleKey, Sample>;

enum class TripPermits { LeftOut, Counted };

Samples tripSamples(Store& store, const Context& context, TripPermits permits);
Samples fuelSamples(Store& store, const Context& context);

} // namespace ordavo::ifta
