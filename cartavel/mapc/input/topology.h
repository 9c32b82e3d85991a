#pragma once

#include "cartavel/mapc/map_content.h"

#include <QJsonObject>

namespace cartavel::mapc {

/// A TopoJSON file, projected into the map's plane. Its shapes are made of numbered arcs, which neighbours share.
class Topology {
public:
    using Shapes = std::vector<QJsonObject>;

    explicit Topology(const QString& path);

    Shapes shapes(const QString& layer) const;
    /// The shapes' rings or open lines.
    std::vector<Line> lines(const Shapes& shapes) const;
    /// The lines along which two of the shapes touch, each once.
    std::vector<Line> sharedEdges(const Shapes& shapes) const;

private:
    void appendArc(int reference, Line& line) const;

    QJsonObject layers_;
    std::vector<Line> arcs_;
};

} // namespace cartavel::mapc
