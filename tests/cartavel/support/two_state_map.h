#pragma once

#include "tests/cartavel/support/test_map.h"

namespace cartavel {

/// A trip from Texas into Oklahoma, drawn to scale along the toll road. Lengths are tenths of a mile.
///
///     1 --US-1 100-- 2 --I-35 TX 500--- 3 --I-35 OK toll 300-- 4 --SH-9 100-- 5
///                     \--US-81 TX 450-- 6 --US-81 OK 300------/
///
/// Alpha lies on US-1, 40 before node 2, and Omega on SH-9, 30 past node 4. Isle lies on a road of its own.
struct TwoStateMap : TestMap {
    /// The point that far along the toll route from node 1.
    static MapPoint along(int tenths, int metresOff = 0) {
        return {10'000 + tenths * 1609 / 10, 1'250'000 + metresOff};
    }

    TwoStateMap() {
        for (const MapPoint position : {along(0), along(100), along(600), along(900), along(1000), along(550, -20'000),
                                        along(0, 300'000), along(100, 300'000)})
            node(position);
        road(1, 2, 100, "TX", "US-1", PrimaryClass);
        road(2, 3, 500, "TX", "I-35", LimitedAccessClass);
        road(3, 4, 300, "OK", "I-35", TollClass);
        road(2, 6, 450, "TX", "US-81", PrimaryClass);
        road(6, 4, 300, "OK", "US-81", PrimaryClass);
        road(4, 5, 100, "OK", "SH-9", SecondaryClass);
        road(7, 8, 100, "KS", "K-4", PrimaryClass);
        alpha = place("Alpha", "TX", along(60), 75001, "Denton");
        omega = place("Omega", "OK", along(930), 73001, "Love");
        omegaHeights = place("Omega Heights", "OK", along(980), 73002, "Love");
        isle = place("Isle", "KS", along(50, 300'000), 66001);
    }

    int alpha = 0;
    int omega = 0;
    int omegaHeights = 0;
    int isle = 0;
};

} // namespace cartavel
