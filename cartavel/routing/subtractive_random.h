#pragma once

#include <array>

namespace cartavel {

/// Knuth's subtractive generator with a fixed seed: labels and stops fall in the same places on every machine.
class SubtractiveRandom {
public:
    SubtractiveRandom() {
        int previous = seed - 1;
        int value = 1;
        table_[size] = previous;
        for (int i = 1; i < size; ++i) {
            int& entry = table_[fillStride * i % size];
            entry = value;
            value = difference(previous, value);
            previous = entry;
        }
        for (int pass = 0; pass < warmUpPasses; ++pass) {
            for (int i = 1; i <= size; ++i)
                table_[i] = difference(table_[i], table_[1 + (i + lag - 1) % size]);
        }
    }

    /// From 0 up to, but not including, 1.
    double next() {
        first_ = first_ % size + 1;
        second_ = second_ % size + 1;
        table_[first_] = difference(table_[first_], table_[second_]);
        return double(table_[first_]) / modulus;
    }

    int below(int count) { return int(next() * count) % count; }

private:
    static constexpr int modulus = 1'000'000'000;
    static constexpr int seed = 161'803'398;
    static constexpr int size = 55;
    static constexpr int fillStride = 21;
    static constexpr int lag = 31;
    static constexpr int warmUpPasses = 4;

    static int difference(int left, int right) { return left < right ? left - right + modulus : left - right; }

    std::array<int, size + 1> table_{}; ///< Counted from 1.
    int first_ = 0;
    int second_ = lag;
};

} // namespace cartavel
