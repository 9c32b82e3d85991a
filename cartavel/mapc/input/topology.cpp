/*
 * Decodes a TopoJSON file, in which shapes refer to arcs that they share. The constructor turns
 * each arc into a line in the plane once. Shapes are then picked by layer, and their chains of
 * references are joined into whole outlines or into only the edges that are used twice.
 */
#include "cartavel/mapc/input/topology.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"

#include <QJsonArray>

#include <cmath>

namespace cartavel::mapc {

namespace {

/// References to arcs, end to end. The complement of an arc's number means that arc backwards.
using Chain = std::vector<int>;

int arcOf(int reference) {
    // For example, -1 is arc 0 backwards and -3 is arc 2 backwards.
    return reference < 0 ? ~reference : reference;
}

/// Lines, polygons and their multiples differ only in how deeply they nest their chains.
void collectChains(const QJsonArray& nested, std::vector<Chain>& chains) {
    // A number in first place marks the innermost level, where a new chain begins. An empty array
    // starts none.
    if (nested.first().isDouble())
        chains.emplace_back();
    for (const QJsonValue item : nested) {
        if (item.isArray())
            collectChains(item.toArray(), chains);
        else
            chains.back().push_back(item.toInt());
    }
}

std::vector<Chain> chainsOf(const Topology::Shapes& shapes) {
    std::vector<Chain> chains;
    for (const QJsonObject& shape : shapes)
        collectChains(shape["arcs"].toArray(), chains);
    return chains;
}

/// A border that follows a parallel is a curve in the plane, so a long step needs points along the way.
void appendStep(LatLon from, LatLon to, Line& line) {
    constexpr double longestStepDegrees = 0.25;
    // Only the change in longitude counts: one degree gives 1 + 4 = 5 steps of 0.2 degrees. Steps
    // are numbered from 1, so the starting point is not added again.
    const int steps = 1 + int(std::abs(to.longitude - from.longitude) / longestStepDegrees);
    for (int step = 1; step <= steps; ++step) {
        const double part = double(step) / steps;
        line.push_back(projected({std::clamp(std::lerp(from.latitude, to.latitude, part), -90.0, 90.0),
                                  std::lerp(from.longitude, to.longitude, part)}));
    }
}

} // namespace

Topology::Topology(const QString& path) {
    const QJsonObject file = readJsonSource(path);
    layers_ = file["objects"].toObject();
    const QJsonValue scale = file["transform"]["scale"];
    const QJsonValue translate = file["transform"]["translate"];
    for (const QJsonValue arc : file["arcs"].toArray()) {
        Line& line = arcs_.emplace_back();
        // Each arc starts again from zero, and its points are differences: [100, 50] and then [3,
        // -2] lead to (103, 48). The file's scale and offset then turn these into degrees.
        double x = 0, y = 0;
        LatLon previous;
        for (const QJsonValue delta : arc.toArray()) {
            x += delta[0].toDouble();
            y += delta[1].toDouble();
            const LatLon position{y * scale[1].toDouble() + translate[1].toDouble(),
                                  x * scale[0].toDouble() + translate[0].toDouble()};
            // The first point is a step from itself to itself, which adds exactly one point.
            appendStep(line.empty() ? position : previous, position, line);
            previous = position;
        }
    }
}

Topology::Shapes Topology::shapes(const QString& layer) const {
    Shapes shapes;
    // An unknown layer gives an empty list rather than an error.
    for (const QJsonValue shape : layers_[layer]["geometries"].toArray())
        shapes.push_back(shape.toObject());
    return shapes;
}

std::vector<Line> Topology::lines(const Shapes& shapes) const {
    std::vector<Line> lines;
    for (const Chain& chain : chainsOf(shapes)) {
        lines.emplace_back();
        for (const int reference : chain)
            appendArc(reference, lines.back());
    }
    return lines;
}

std::vector<Line> Topology::sharedEdges(const Shapes& shapes) const {
    std::vector<int> uses(arcs_.size());
    std::vector<Line> edges;
    for (const Chain& chain : chainsOf(shapes)) {
        bool onEdge = false;
        for (const int reference : chain) {
            // An arc is drawn at its second use and so only once, even if a third shape uses it.
            // Only the shapes passed in are counted.
            const bool shared = ++uses.at(arcOf(reference)) == 2;
            if (shared && !onEdge)
                edges.emplace_back();
            if (shared)
                appendArc(reference, edges.back());
            // Neighbouring shared arcs continue one line, and an arc that is not shared breaks it.
            // If a chain finds its first and third arcs shared but not the second, it gives two
            // lines.
            onEdge = shared;
        }
    }
    return edges;
}

void Topology::appendArc(int reference, Line& line) const {
    const Line& arc = arcs_.at(arcOf(reference));
    // Consecutive arcs meet in a common point, which would otherwise appear twice: arcs of 5 and 4
    // points join into 8.
    if (!line.empty())
        line.pop_back();
    if (reference < 0)
        line.insert(line.end(), arc.rbegin(), arc.rend());
    else
        line.insert(line.end(), arc.begin(), arc.end());
}

} // namespace cartavel::mapc
