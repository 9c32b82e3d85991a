#pragma once

#include <cstdint>
#include <vector>

namespace cartavel {

struct TruckStopHead;

/// Which truck stops a container wants to see.
struct TruckStopFilter {
    enum Status { anyStatus, closedOnly, openOnly };

    bool accepts(const TruckStopHead& stop) const;

    /// Chains and fuel cards then play no part.
    bool all = false;
    /// Those of no chain as well, whatever their status.
    bool unaffiliated = false;
    /// By chain number; other than 0 where the chain is wanted.
    std::vector<short> chains;
    /// A stop must have all of these facilities, and take one of these cards if there are any.
    std::uint64_t facilities = 0;
    std::uint64_t fuelCards = 0;
    /// With `openOnly`, naming no chain asks for every chain. Any other number is `anyStatus`.
    int status = anyStatus;
};

} // namespace cartavel
