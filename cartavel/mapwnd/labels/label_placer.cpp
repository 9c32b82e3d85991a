/*
 * Gathers label groups and obstacles through the Add methods, then settles them all in one call to
 * Place. There the groups are sorted by priority, lose the candidates that are cut off or blocked,
 * and have the rest reordered to favour places clear of the avoided areas. Only then does
 * annealLabels pick one index per group, which refers to that final order. Groups and results hold
 * bare pointers to the drawables, which must therefore outlive the returned labels.
 */
#include "cartavel/mapwnd/labels/label_placer.h"

#include "cartavel/mapwnd/labels/label_annealing.h"
#include "cartavel/mapwnd/labels/label_painters.h"
#include "cartavel/mapwnd/labels/obstacle_grid.h"
#include "cartavel/mapwnd/render/painting_team.h"

#include <algorithm>

namespace cartavel {

void CLabelPlacer::AddPointLabel(const CLabelPath& drawable, LabelBox box, const QString& text,
                                 LabelPriority priority) {
    // The symbol becomes an obstacle even if the text is empty and add drops the label. Its own
    // label can still fit: beside a box 12 wide the text starts 8 pixels from the point, while the
    // symbol ends at 6.
    if (box.width > 0 && box.height > 0)
        obstacles_.emplace_back(QPoint(box.x, box.y), QSize(box.width, box.height), 0);
    add(drawable, text, priority, candidatesAround(box, drawable.MeasureText(text)));
}

void CLabelPlacer::AddFixedLabel(const CLabelPath& drawable, LabelBox box, const QString& text,
                                 LabelPriority priority) {
    // Centred on the point with no alternative, so it is left out if that one place is blocked.
    // The box's size is not used.
    add(drawable, text, priority, {LabelCandidate({box.x, box.y}, drawable.MeasureText(text), 1)});
}

void CLabelPlacer::AddLineLabel(const CLabelPath& drawable, const QPolygon& line, const QString& text,
                                LabelPriority priority) {
    add(drawable, text, priority, candidatesAlong(line, drawable.MeasureText(text)));
}

void CLabelPlacer::add(const CLabelPath& drawable, const QString& text, LabelPriority priority,
                       std::vector<LabelCandidate> candidates) {
    // Counted before the candidates are moved away, and higher than any rank they hold: 10 for the
    // eight round a point, whose ranks end at 8. Leaving a label out thus costs more than its
    // worst place.
    const int penalty = int(candidates.size()) + 2;
    if (!text.isEmpty())
        groups_.push_back({&drawable, text, priority, penalty, std::move(candidates)});
}

void CLabelPlacer::dropUnusableCandidates() {
    const ObstacleGrid obstacles(view_, obstacles_);
    const auto isBlocked = [&obstacles](const LabelCandidate& candidate) { return obstacles.blocks(candidate); };
    const auto isCutOff = [this](const LabelCandidate& candidate) { return !view_.contains(candidate.bounds); };
    for (LabelGroup& group : groups_)
        std::erase_if(group.candidates, [&](const LabelCandidate& each) { return isCutOff(each) || isBlocked(each); });
    // Also removes line labels that had no stretch long enough and so came without candidates.
    std::erase_if(groups_, [](const LabelGroup& group) { return group.candidates.empty(); });
}

namespace {

/// The areas that labels keep off where they can, by their upper rows, so that a label is held only against those
/// of its rows.
class AvoidedAreas {
public:
    // The greatest height bounds how far above a box an area can begin and still reach it.
    explicit AvoidedAreas(const std::vector<QRect>& areas) : byTop_(areas) {
        for (const QRect area : areas)
            tallest_ = std::max(tallest_, area.normalized().height());
        std::ranges::sort(byTop_, {}, topOf);
    }

    /// How many of them meet `box`.
    std::ptrdiff_t countMeeting(QRect box) const {
        const QRect normal = box.normalized();
        // With a tallest area of 20 and a box on rows 100 to 111, only areas whose tops lie from
        // 80 to 111 are tested.
        const auto first = std::ranges::lower_bound(byTop_, normal.top() - tallest_, {}, topOf);
        const auto last = std::ranges::upper_bound(byTop_, normal.bottom(), {}, topOf);
        return std::count_if(first, std::max(first, last), [box](QRect area) { return area.intersects(box); });
    }

private:
    static int topOf(QRect area) { return area.normalized().top(); }

    std::vector<QRect> byTop_;
    int tallest_ = 0;
};

/// The candidates by rank, and then the clear ones first; each keeps the rank of its place.
void preferClearCandidates(std::vector<LabelCandidate>& candidates, const AvoidedAreas& avoided) {
    // Dropped candidates leave gaps in the ranks, which stay: a label that lost its best places
    // still pays for a poorer one.
    std::ranges::stable_sort(candidates, {}, &LabelCandidate::rank);
    std::vector<std::pair<std::ptrdiff_t, std::size_t>> order;
    for (const LabelCandidate& candidate : candidates)
        order.emplace_back(avoided.countMeeting(candidate.bounds), order.size());
    std::ranges::stable_sort(order, {}, &std::pair<std::ptrdiff_t, std::size_t>::first);
    std::vector<LabelCandidate> sorted;
    for (const auto& [count, index] : order) {
        sorted.push_back(candidates[index]);
        // Ranks 1, 2, 3 meeting 1, 0, 0 areas become second, third, first, again ranked 1, 2, 3.
        // The costs stay the same set, so an avoided area never makes leaving out cheaper.
        sorted.back().rank = candidates[sorted.size() - 1].rank;
    }
    candidates = std::move(sorted);
}

} // namespace

std::vector<PlacedLabel> CLabelPlacer::Place(PaintingTeam& team) {
    // Stable, so that labels of equal priority keep the order in which they were added.
    std::ranges::stable_sort(groups_, {}, &LabelGroup::priority);
    dropUnusableCandidates();
    const AvoidedAreas avoided(avoided_);
    // Each call changes only its own group and just reads the avoided areas, so the groups need no
    // lock.
    team.share(int(groups_.size()), [&](int group) { preferClearCandidates(groups_[group].candidates, avoided); });

    const std::vector<int> choices = annealLabels(groups_);
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const LabelGroup& group = groups_[i];
        // An index equal to the candidate count means that the label is left out.
        if (choices[i] < std::ssize(group.candidates))
            placed.push_back({group.drawable, group.text, group.candidates[choices[i]]});
    }
    groups_.clear();
    obstacles_.clear();
    avoided_.clear();
    return placed;
}

} // namespace cartavel
