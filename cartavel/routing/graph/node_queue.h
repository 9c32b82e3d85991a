#pragma once

#include "cartavel/routing/graph/link_cost.h"

namespace cartavel {

/// The nodes that a search has yet to expand: cheapest first, and among equals the lowest id.
///
/// A binary heap of single words, cost above and node below, which lets it choose between two children without a
/// branch. That choice is a coin toss to the processor, and most of a search's time when it has to guess.
class NodeQueue {
public:
    struct Entry {
        Cost cost;
        int node;
    };

    bool empty() const { return size_ == 0; }

    void push(Cost cost, int node) {
        if (++size_ + 1 == keys_.size())
            keys_.resize(2 * keys_.size());
        siftUp(size_, uint64_t(cost) << RoadGraph::nodeIdBits | uint64_t(node));
    }

    Entry pop() {
        const uint64_t front = keys_[1];
        const uint64_t last = keys_[size_];
        keys_[size_--] = UINT64_MAX; // An only child must win.
        size_t hole = 1;
        for (size_t child = 2; child <= size_; child = 2 * hole) {
            child += keys_[child + 1] < keys_[child];
            keys_[hole] = keys_[child];
            hole = child;
        }
        siftUp(hole, last);
        return {Cost(front >> RoadGraph::nodeIdBits), int(front & ((1 << RoadGraph::nodeIdBits) - 1))};
    }

private:
    void siftUp(size_t hole, uint64_t key) {
        for (; key < keys_[hole / 2]; hole /= 2)
            keys_[hole] = keys_[hole / 2];
        keys_[hole] = key;
    }

    /// The heap lies in 1 to `size_`; the 0 before it stops every sift.
    std::vector<uint64_t> keys_ = std::vector<uint64_t>(1024);
    size_t size_ = 0;
};

} // namespace cartavel
