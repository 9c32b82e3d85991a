#pragma once

#include <QPolygon>

#include <map>
#include <optional>
#include <vector>

namespace cartavel {

struct RenderFrame;
struct RoadLabel;
struct RoadLinkRecord;

/// Joins the lines that share an end into as few as it can. A line that is there twice counts once.
std::vector<QPolygon> joinedLines(std::vector<QPolygon> lines);

/// Gathers the links that are drawn into whole streets, and names those.
class StreetLabels {
public:
    explicit StreetLabels(RenderFrame& frame) : frame_(frame) {}

    /// Without `always`, most streets are named only close up.
    void CollectStreetLabel(const RoadLinkRecord& link, const QPolygonF& pixels, bool always);
    /// Draws one shield for each numbered freeway, and hands the other names to the label placer.
    void DrawStreetLabels();

private:
    /// What the links of one street have in common.
    struct Street {
        int roadClass;
        int nameId;
        int streetType;
        int prefixDirection;
        int suffixDirection;
        int jurisdiction;

        auto operator<=>(const Street&) const = default;
    };

    /// The point of the line nearest its middle where the shield is clear of the legend.
    std::optional<QPoint> shieldSpotOf(const QPolygon& line, const RoadLabel& shield) const;

    RenderFrame& frame_;
    std::map<Street, std::vector<QPolygon>> pieces_;
};

} // namespace cartavel
