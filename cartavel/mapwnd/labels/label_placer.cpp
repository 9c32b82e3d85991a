#include "cartavel/mapwnd/labels/label_placer.h"

#include "cartavel/mapwnd/labels/label_annealing.h"
#include "cartavel/mapwnd/labels/label_painters.h"
#include "cartavel/mapwnd/labels/obstacle_grid.h"

#include <algorithm>

namespace cartavel {

void CLabelPlacer::AddPointLabel(const CLabelPath& drawable, LabelBox box, const QString& text,
                                 LabelPriority priority) {
    if (box.width > 0 && box.height > 0)
        obstacles_.emplace_back(QPoint(box.x, box.y), QSize(box.width, box.height), 0);
    add(drawable, text, priority, candidatesAround(box, drawable.MeasureText(text)));
}

void CLabelPlacer::AddFixedLabel(const CLabelPath& drawable, LabelBox box, const QString& text,
                                 LabelPriority priority) {
    add(drawable, text, priority, {LabelCandidate({box.x, box.y}, drawable.MeasureText(text), 1)});
}

void CLabelPlacer::AddLineLabel(const CLabelPath& drawable, const QPolygon& line, const QString& text,
                                LabelPriority priority) {
    add(drawable, text, priority, candidatesAlong(line, drawable.MeasureText(text)));
}

void CLabelPlacer::add(const CLabelPath& drawable, const QString& text, LabelPriority priority,
                       std::vector<LabelCandidate> candidates) {
    const int penalty = int(candidates.size()) + 2;
    if (!text.isEmpty())
        groups_.push_back({&drawable, text, priority, penalty, std::move(candidates)});
}

void CLabelPlacer::dropUnusableCandidates() {
    const ObstacleGrid obstacles(view_, obstacles_);
    const auto isBlocked = [&obstacles](const LabelCandidate& candidate) { return obstacles.blocks(candidate); };
    const auto isCutOff = [this](const LabelCandidate& candidate) { return !view_.contains(candidate.bounds); };
    for (LabelGroup& group : groups_) {
        std::erase_if(group.candidates, isBlocked);
        if (!std::ranges::all_of(group.candidates, isCutOff))
            std::erase_if(group.candidates, isCutOff);
    }
    std::erase_if(groups_, [](const LabelGroup& group) { return group.candidates.empty(); });
}

void CLabelPlacer::preferClearCandidates(std::vector<LabelCandidate>& candidates) const {
    QRect reach;
    std::vector<int> ranks;
    std::ranges::stable_sort(candidates, {}, &LabelCandidate::rank);
    for (const LabelCandidate& candidate : candidates) {
        reach |= candidate.bounds;
        ranks.push_back(candidate.rank);
    }
    std::vector<QRect> near;
    std::ranges::copy_if(avoided_, std::back_inserter(near), [reach](QRect area) { return area.intersects(reach); });
    std::ranges::stable_sort(candidates, {}, [&](const LabelCandidate& candidate) {
        return std::ranges::count_if(near, [&](QRect area) { return area.intersects(candidate.bounds); });
    });
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i].rank = ranks[i];
}

std::vector<PlacedLabel> CLabelPlacer::Place() {
    std::ranges::stable_sort(groups_, {}, &LabelGroup::priority);
    dropUnusableCandidates();
    for (LabelGroup& group : groups_)
        preferClearCandidates(group.candidates);

    const std::vector<int> choices = annealLabels(groups_);
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const LabelGroup& group = groups_[i];
        if (choices[i] < std::ssize(group.candidates))
            placed.push_back({group.drawable, group.text, group.candidates[choices[i]]});
    }
    groups_.clear();
    obstacles_.clear();
    avoided_.clear();
    return placed;
}

} // namespace cartavel
