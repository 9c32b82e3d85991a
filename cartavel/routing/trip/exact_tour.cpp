#include "cartavel/routing/trip/exact_tour.h"

#include <algorithm>
#include <numeric>

namespace cartavel {
namespace {

constexpr int none = -1;

/// The tours that contain the moves chosen so far.
struct Branch {
    /// What is left of each cost after the reductions, whose sum is the bound.
    MoveCosts costs;
    int64_t bound = 0;
    /// The nodes that have no successor yet, and those that have no predecessor.
    std::vector<int> rows, columns;
    std::vector<int> successors;
};

struct Move {
    int from = none;
    int to = none;
    /// What a tour without this move costs more, at least.
    int64_t penalty = -1;
};

int64_t leastOfRow(const Branch& branch, int row, int exceptColumn = none) {
    int64_t least = forbiddenMove;
    for (const int column : branch.columns)
        least = column == exceptColumn ? least : std::min(least, branch.costs[row][column]);
    return least;
}

int64_t leastOfColumn(const Branch& branch, int column, int exceptRow = none) {
    int64_t least = forbiddenMove;
    for (const int row : branch.rows)
        least = row == exceptRow ? least : std::min(least, branch.costs[row][column]);
    return least;
}

/// Every tour leaves and enters each node once, so the cheapest way out and the cheapest way in go to the bound.
void reduce(Branch& branch) {
    const auto lower = [](int64_t& cost, int64_t by) { cost -= cost < forbiddenMove ? by : 0; };
    for (const int row : branch.rows) {
        const int64_t least = leastOfRow(branch, row);
        branch.bound += least;
        for (const int column : branch.columns)
            lower(branch.costs[row][column], least);
    }
    for (const int column : branch.columns) {
        const int64_t least = leastOfColumn(branch, column);
        branch.bound += least;
        for (const int row : branch.rows)
            lower(branch.costs[row][column], least);
    }
}

/// Of the free moves, the first that it costs most to do without.
Move branchingMove(const Branch& branch) {
    Move chosen;
    for (const int row : branch.rows) {
        for (const int column : branch.columns) {
            if (branch.costs[row][column] != 0)
                continue;
            const int64_t penalty = leastOfRow(branch, row, column) + leastOfColumn(branch, column, row);
            if (penalty > chosen.penalty)
                chosen = {row, column, penalty};
        }
    }
    return chosen;
}

Branch including(Branch branch, Move move) {
    std::vector<int>& successors = branch.successors;
    successors[move.from] = move.to;
    std::erase(branch.rows, move.from);
    std::erase(branch.columns, move.to);

    // The chain that the move has joined must not close before it holds every node.
    int head = move.from, tail = move.to;
    while (std::ranges::count(branch.columns, head) == 0)
        head = int(std::ranges::find(successors, head) - successors.begin());
    while (successors[tail] != none)
        tail = successors[tail];
    branch.costs[tail][head] = forbiddenMove;
    return branch;
}

struct Search {
    const SearchClock& clock;
    std::chrono::steady_clock::time_point deadline;
    /// The cheapest complete branch so far.
    Branch best;
};

/// Little's branch and bound.
void search(Branch branch, Search& state) {
    if (state.clock() > state.deadline)
        return;
    Branch& best = state.best;
    reduce(branch);
    if (branch.bound >= best.bound)
        return;
    if (branch.rows.size() == 2) {
        const bool straight = branch.costs[branch.rows[0]][branch.columns[0]] < forbiddenMove &&
                              branch.costs[branch.rows[1]][branch.columns[1]] < forbiddenMove;
        branch.successors[branch.rows[0]] = branch.columns[straight ? 0 : 1];
        branch.successors[branch.rows[1]] = branch.columns[straight ? 1 : 0];
        best = std::move(branch);
        return;
    }
    const Move move = branchingMove(branch);
    search(including(branch, move), state);
    if (branch.bound + move.penalty < best.bound) {
        branch.costs[move.from][move.to] = forbiddenMove;
        search(std::move(branch), state);
    }
}

} // namespace

std::vector<int> ExactStopOrder(MoveCosts costs, const SearchClock& clock) {
    std::vector<int> nodes(costs.size());
    std::iota(nodes.begin(), nodes.end(), 0);
    for (const int node : nodes)
        costs[node][node] = forbiddenMove;
    Search state{clock, clock() + exactSearchTime, {.bound = forbiddenMove}};
    search({std::move(costs), 0, nodes, nodes, std::vector(nodes.size(), none)}, state);
    const Branch& best = state.best;

    std::vector<int> tour;
    for (int node = 0; tour.size() < best.successors.size(); node = best.successors[node])
        tour.push_back(node);
    return tour;
}

} // namespace cartavel
