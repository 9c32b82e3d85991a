#include "cartavel/mapwnd/gradient/voronoi_neighbours.h"

#include "cartavel/mapwnd/trace.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace cartavel {
namespace {

/// An arc of the beach line vanishes when the sweep reaches `y`.
struct CircleEvent {
    double y = 0;
    double x = 0;
    int arc = 0;

    auto operator<=>(const CircleEvent&) const = default;
};

/// At most one event an arc, the earliest first.
class CSweepEventQueue {
public:
    bool hasEventBefore(double y) const { return !events_.empty() && events_.begin()->y <= y; }

    void insert(const CircleEvent& event) { byArc_[event.arc] = events_.insert(event).first; }

    void remove(int arc) {
        if (take(arc))
            qCDebug(debugTrace, "**0x%08X removed from PQ", arc);
        else
            qCDebug(debugTrace, "**0x%08X removed from PQ (not in there to begin with)", arc);
    }

    int extractMin() {
        const int arc = events_.begin()->arc;
        qCDebug(debugTrace, "PQ::extractmin: 0x%08X", arc);
        take(arc);
        return arc;
    }

private:
    bool take(int arc) {
        const auto entry = byArc_.extract(arc);
        if (entry)
            events_.erase(entry.mapped());
        return bool(entry);
    }

    std::set<CircleEvent> events_;
    std::unordered_map<int, std::set<CircleEvent>::iterator> byArc_;
};

/// Where the arc of `left` gives way to that of `right` while the sweep is at `y`.
double breakpoint(MapPoint left, MapPoint right, double y) {
    const double leftDepth = y - left.y;
    const double rightDepth = y - right.y;
    const double dx = double(right.x) - left.x;
    const double dy = leftDepth - rightDepth;
    if (dy == 0)
        return left.x + dx / 2;
    const double root = std::sqrt(leftDepth * rightDepth * (dx * dx + dy * dy));
    // Two forms of one solution; each loses its digits where the other does not.
    if (dx > 0 && leftDepth > 0)
        return left.x + leftDepth * (dx * dx - rightDepth * dy) / (leftDepth * dx + root);
    return left.x + (leftDepth * dx - root) / dy;
}

/// Two sites are neighbours if their arcs ever meet on the beach line.
class BeachLine {
public:
    explicit BeachLine(std::span<const MapPoint> sites) : sites_(sites), neighbours_(sites.size()) {}

    std::vector<std::vector<int>> sweep() && {
        for (int site = 0; site < std::ssize(sites_); ++site) {
            closeArcsUpTo(sites_[site].y);
            addSite(site);
        }
        closeArcsUpTo(HUGE_VAL);
        return std::move(neighbours_);
    }

private:
    struct Arc {
        int id;
        int site;
    };

    MapPoint siteOf(std::size_t index) const { return sites_[arcs_[index].site]; }

    void join(int site, int other) {
        neighbours_[site].push_back(other);
        neighbours_[other].push_back(site);
    }

    std::size_t arcUnder(MapPoint point) const {
        const auto endsBefore = [&](const Arc& arc) {
            return breakpoint(sites_[arc.site], sites_[(&arc + 1)->site], point.y) < point.x;
        };
        return std::size_t(std::partition_point(arcs_.begin(), arcs_.end() - 1, endsBefore) - arcs_.begin());
    }

    void addSite(int site) {
        // The sites of the first row have no arc to split.
        if (sites_[site].y == sites_.front().y) {
            if (site > 0)
                join(site, site - 1);
            arcs_.push_back({nextArc_++, site});
            return;
        }
        const std::size_t index = arcUnder(sites_[site]);
        const int under = arcs_[index].site;
        join(site, under);
        arcs_.insert(arcs_.begin() + std::ptrdiff_t(index) + 1, {{nextArc_, site}, {nextArc_ + 1, under}});
        nextArc_ += 2;
        schedule(index);
        schedule(index + 2);
    }

    void closeArcsUpTo(double y) {
        while (queue_.hasEventBefore(y)) {
            const auto after = arcs_.erase(std::ranges::find(arcs_, queue_.extractMin(), &Arc::id));
            const auto index = std::size_t(after - arcs_.begin());
            join(arcs_[index - 1].site, arcs_[index].site);
            schedule(index - 1);
            schedule(index);
        }
    }

    /// An arc vanishes at the top of the circle through its site and those on either side, if they close in on it.
    void schedule(std::size_t index) {
        queue_.remove(arcs_[index].id);
        if (index == 0 || index + 1 == arcs_.size())
            return;
        const MapPoint middle = siteOf(index);
        const double ax = double(siteOf(index - 1).x) - middle.x, ay = double(siteOf(index - 1).y) - middle.y;
        const double cx = double(siteOf(index + 1).x) - middle.x, cy = double(siteOf(index + 1).y) - middle.y;
        const double turn = 2 * (ax * cy - ay * cx);
        if (turn >= 0)
            return;
        const double x = (cy * (ax * ax + ay * ay) - ay * (cx * cx + cy * cy)) / turn;
        const double y = (ax * (cx * cx + cy * cy) - cx * (ax * ax + ay * ay)) / turn;
        const double radius = std::hypot(x, y);
        const double rise = y >= 0 ? y + radius : x * x / (radius - y);
        queue_.insert({middle.y + rise, middle.x + x, arcs_[index].id});
    }

    std::span<const MapPoint> sites_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<Arc> arcs_; ///< From west to east.
    int nextArc_ = 0;
    CSweepEventQueue queue_;
};

} // namespace

std::vector<std::vector<int>> voronoiNeighbours(std::span<const MapPoint> sites) {
    return BeachLine(sites).sweep();
}

} // namespace cartavel
