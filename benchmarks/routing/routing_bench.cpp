/*
 * Races the router against Boost.Graph on the same network, so that the limits follow the speed of
 * the machine instead of being fixed times. The yardstick copies the router's links and costs
 * once, and a first search checks that both find equal costs. Then each stop is timed for the
 * yardstick, the router's search to all nodes and the calculation of one leg, and the means are
 * reported.
 */
#include "benchmarks/measure.h"
#include "benchmarks/surveyed_trips.h"
#include "cartavel/routing/trip/trip.h"

#include <QCoreApplication>

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

using namespace cartavel;

namespace {

/// Boost.Graph's search over the router's own links and costs, in its most compact graph type.
class Yardstick {
public:
    explicit Yardstick(const DataSet& data) {
        const RoadGraph& graph = data.router.graph();
        LinkPrices prices(graph, data.router.settings(), data.roads);
        // Costs are fixed here for the borders as they now stand. scatteredStops closes them, so
        // it must run before a yardstick is built.
        prices.update({}, data.router.bordersOpen());
        std::vector<std::pair<unsigned, unsigned>> ends;
        std::vector<Cost> costs;
        // Links are numbered from 1, so entry 0 is passed over.
        for (int link = 1; link <= graph.linkCount; ++link) {
            ends.emplace_back(graph.linkSource[link], prices.arcs()[link].target);
            costs.push_back(prices.arcs()[link].cost);
        }
        // edges_are_sorted requires the links to come in order of their source node. One vertex
        // more than there are nodes lets node numbers serve as vertex numbers unchanged.
        graph_ = {boost::edges_are_sorted, ends.begin(), ends.end(), costs.begin(), unsigned(graph.nodeCount + 1)};
        costs_.resize(graph.nodeCount + 1);
        predecessors_.resize(costs_.size());
    }

    // The result is overwritten by the next search. Boost sets all distances anew at the start, so
    // nothing needs clearing between searches.
    const std::vector<Cost>& searchFrom(int node) {
        const auto byNode = [&](auto& values) {
            return boost::make_iterator_property_map(values.begin(), get(boost::vertex_index, graph_));
        };
        boost::dijkstra_shortest_paths(graph_, node,
                                       boost::weight_map(get(boost::edge_bundle, graph_))
                                           .distance_map(byNode(costs_))
                                           .predecessor_map(byNode(predecessors_)));
        return costs_;
    }

private:
    boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Cost, boost::no_property, unsigned> graph_;
    std::vector<Cost> costs_;
    std::vector<unsigned> predecessors_;
};

/// Both searches must find the same costs, or the race means nothing.
bool agree(DataSet& data, Yardstick& yardstick, NodeKey node) {
    LocationRecord junction;
    // With both ends on one node the search starts from that node alone, as the yardstick's does.
    junction.attachment.firstNode = junction.attachment.secondNode = node;
    const HubSearch ours = data.router.SearchFromStop(junction, {}).value();
    const std::vector<Cost>& theirs = yardstick.searchFrom(node.id);
    // Nodes out of reach must match too: Boost leaves the largest Cost there.
    return std::ranges::equal(std::span(ours.tree().labels).first(theirs.size()), theirs, {}, &NodeLabel::cost);
}

} // namespace

// A yardstick that throws ends the run, and the message of what it threw says why.
int main(int argc, char* argv[]) { // NOLINT(bugprone-exception-escape)
    const QCoreApplication application(argc, argv);
    DataSet data;
    if (!bench::loadSurveyedMap(data))
        return 0;
    const std::vector<Stop> stops = bench::scatteredStops(data, 300);
    Yardstick yardstick(data);
    if (!agree(data, yardstick, stops[0].attachment.firstNode))
        return 1;

    // The three take turns, so that a busy moment of the machine slows them alike.
    constexpr int runs = 3;
    double theirs = 0, oneToAll = 0, leg = 0;
    CTrip trip(data);
    for (size_t i = 0; i < stops.size(); ++i) {
        trip.SetStop(0, stops[i]);
        // The last stop is paired with the first, so 300 stops give 300 legs.
        trip.SetStop(1, stops[(i + 1) % stops.size()]);
        theirs += bench::medianMilliseconds(runs, [&] { yardstick.searchFrom(stops[i].attachment.firstNode.id); });
        oneToAll += bench::medianMilliseconds(runs, [&] { data.router.SearchFromStop(stops[i], {}); });
        leg += bench::medianMilliseconds(runs, [&] { trip.Calculate(); });
    }
    const auto count = double(stops.size());
    // If the yardstick takes 10 ms on average, a full search may take 10 ms and a leg 6 ms.
    bench::report("routing.one_to_all", oneToAll / count, theirs / count, "ms");
    bench::report("routing.leg", leg / count, 0.6 * theirs / count, "ms");
}
