#pragma once

#include "cartavel/mapwnd/labels/label_candidate.h"

#include <QString>

#include <vector>

namespace cartavel {

class CLabelPath;
class PaintingTeam;

/// The smaller, the more important.
struct LabelPriority {
    LabelPriority(int kind, int withinKind = 0) : kind(kind), withinKind(withinKind) {}
    auto operator<=>(const LabelPriority&) const = default;

    int kind; ///< Stops 5, places 7 to 9, areas 10, roads 12.
    int withinKind;
};

/// One label with the positions it could take.
struct LabelGroup {
    const CLabelPath* drawable;
    QString text;
    LabelPriority priority;
    int penalty; ///< The cost of leaving it out.
    std::vector<LabelCandidate> candidates;
};

struct PlacedLabel {
    const CLabelPath* drawable;
    QString text;
    LabelCandidate position;
};

/// Collects the labels of one render and chooses positions in which none overlaps another. The same labels in the same
/// order are always placed alike.
class CLabelPlacer {
public:
    /// A label is placed only wholly within `view`: one that the edge would cut in every position is left out.
    explicit CLabelPlacer(QRect view) : view_(view) {}

    /// A box with a size is kept clear of all labels.
    void AddPointLabel(const CLabelPath& drawable, LabelBox box, const QString& text, LabelPriority priority);
    void AddFixedLabel(const CLabelPath& drawable, LabelBox box, const QString& text, LabelPriority priority);
    void AddLineLabel(const CLabelPath& drawable, const QPolygon& line, const QString& text, LabelPriority priority);

    /// Labels go elsewhere where they can, but are not left out for its sake.
    void avoid(QRect area) { avoided_.push_back(area); }
    /// No label may touch it: a label with no other position is left out.
    void take(QRect area) { obstacles_.emplace_back(area); }

    /// Chooses the positions, sharing the work out among the threads of `team`, and leaves the placer empty.
    std::vector<PlacedLabel> Place(PaintingTeam& team);

private:
    void add(const CLabelPath& drawable, const QString& text, LabelPriority priority,
             std::vector<LabelCandidate> candidates);
    void dropUnusableCandidates();

    QRect view_;
    std::vector<LabelCandidate> obstacles_;
    std::vector<QRect> avoided_;
    std::vector<LabelGroup> groups_;
};

} // namespace cartavel
