/*
 * Hands out distances and times between the stops of a trip as nested arrays, writes distance
 * files and puts the stops in order. The two array members let the trip compute its matrices and
 * share one routine that copies them out, differing only in what a cell holds. The file writers
 * work on the engine's data and route options instead of the trip.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/routing/queries/distance_files.h"

namespace cartavel {
namespace {

/// Hands out a row for each stop, of what `cell` makes of the matrices, and answers the number of stops.
template <class Cell>
short handOut(const std::optional<TripMatrices>& matrices, OutArray<std::vector<Cell>> array, auto cell) {
    // Cleared before the test, so that an answer of 0 never comes with rows from an earlier call.
    array.clear();
    if (!matrices)
        return 0;
    const int size = matrices->distances.size;
    // Three stops give three rows of three cells, and rows[0][2] leads from the first stop to the
    // third.
    std::vector<std::vector<Cell>> rows(size);
    for (int from = 0; from < size; ++from) {
        for (int to = 0; to < size; ++to)
            rows[from].push_back(cell(*matrices, from, to));
    }
    array = rows;
    return short(size);
}

short SquareMatrix(CTrip& trip, OutArray<std::vector<int>> array) {
    return handOut<int>(trip.ComputeSquareMatrix(), array,
                        [](const TripMatrices& matrices, int from, int to) { return matrices.distances.at(from, to); });
}

short SquareMatrixDistTime(CTrip& trip, OutArray<std::vector<std::vector<int>>> array) {
    return handOut<std::vector<int>>(
        trip.ComputeSquareMatrixDistTime(), array, [](const TripMatrices& matrices, int from, int to) {
            // Distance at index 0, time at index 1, which makes a third level in the array.
            return std::vector{matrices.distances.at(from, to), matrices.times.at(from, to)};
        });
}

bool OptimizeTrip(CTrip& trip, int destinationFixed) {
    return trip.OptimizeStopOrder(destinationFixed != 0);
}

// The writer is a template argument, so both file members share this body and pass on whatever it
// returns.
template <auto write>
auto writeDistances(CMapEngine& engine, const QString& path) {
    return write(engine.data(), engine.GetRouteOptions(), path, engine.progressSink());
}

constexpr Member rows[] = {
    {"SquareMatrix(Matrix)", 224, method<SquareMatrix>, Member::hidden},
    {"SquareMatrixDistTime(Matrix)", 283, method<SquareMatrixDistTime>, Member::hidden},
    {"SquareMatrixZips(OutPath)", 288, method<writeDistances<SquareMatrixZips>>, Member::hidden},
    {"SquareMatrixITS(OutPath)", Member::byNameOnly, method<writeDistances<SquareMatrixITS>>, Member::hidden},
    {"OptimizeTrip(DestinationFixed)", 225, method<OptimizeTrip>},
};

} // namespace

MemberFamily matrixMembers() {
    return {"Matrices and the order of stops", rows};
}

} // namespace cartavel
