/*
 * Picks one candidate or none for each group of labels by simulated annealing. It starts with all
 * groups left out, makes random moves while the temperature falls, returns to the choices with the
 * lowest energy recorded and lets settle improve on them. A label may push out less important ones
 * that it overlaps, but none of its own importance or above.
 */
#include "cartavel/mapwnd/labels/label_annealing.h"

#include "cartavel/routing/subtractive_random.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

// Holds the groups by reference, so they must outlive it. It is good for one run, and there must
// be at least one group to draw from.
class Annealing {
public:
    explicit Annealing(const std::vector<LabelGroup>& groups) : groups_(groups), neighbours_(groups.size()) {
        for (int group = 0; group < groupCount(); ++group) {
            choices_.push_back(leftOut(group));
            maxPenalty_ = std::max(maxPenalty_, groups[group].penalty);
            energy_ += groups[group].penalty;
        }
        best_ = choices_;
        bestEnergy_ = energy_;
        findNeighbours();
    }

    std::vector<int> run() {
        constexpr float cooling = 0.9F;
        constexpr int mostSteps = 100;
        float temperature = cooling;
        for (int step = 0; step < mostSteps && runAt(temperature); ++step)
            temperature *= cooling;
        choices_ = best_;
        settle();
        return choices_;
    }

private:
    int groupCount() const { return int(groups_.size()); }
    // One past the last candidate: with three candidates, 0 to 2 are places and 3 means no label.
    // The caller gets the same numbers.
    int leftOut(int group) const { return int(groups_[group].candidates.size()); }

    /// Groups can collide only where the areas that their candidates cover meet.
    void findNeighbours() {
        std::vector<QRect> reach(groups_.size());
        for (int group = 0; group < groupCount(); ++group) {
            // A group without candidates keeps a null rectangle, which meets nothing, so it has no
            // neighbours.
            for (const LabelCandidate& candidate : groups_[group].candidates)
                reach[group] |= candidate.bounds;
            for (int other = 0; other < group; ++other) {
                if (reach[group].intersects(reach[other])) {
                    neighbours_[group].push_back(other);
                    neighbours_[other].push_back(group);
                }
            }
        }
    }

    int cost(int group, int choice) const {
        return choice == leftOut(group) ? 2 * maxPenalty_ - groups_[group].penalty
                                        : groups_[group].candidates[choice].rank;
    }

    /// False when a label at least as important is in the way; less important ones are listed in `displaced_`.
    bool isAllowed(int group, int choice) {
        // The list belongs to the latest call alone. After a false result it may be half filled
        // and must not be used.
        displaced_.clear();
        if (choice == leftOut(group))
            return true;
        const LabelCandidate& wanted = groups_[group].candidates[choice];
        for (const int other : neighbours_[group]) {
            if (choices_[other] == leftOut(other) || !groups_[other].candidates[choices_[other]].Overlaps(wanted))
                continue;
            // A smaller number is more important, and between equals the label already placed
            // stays.
            if (groups_[other].priority <= groups_[group].priority)
                return false;
            displaced_.push_back(other);
        }
        return true;
    }

    /// Makes the move that isAllowed has just passed.
    void move(int group, int choice) {
        for (const int other : displaced_) {
            energy_ += groups_[other].penalty - cost(other, choices_[other]);
            choices_[other] = leftOut(other);
        }
        energy_ += cost(group, choice) - cost(group, choices_[group]);
        choices_[group] = choice;
    }

    bool tryRandomMove(float temperature) {
        int group = 0;
        int choice = 0;
        // This ends because leaving a group out is allowed at all times.
        do {
            group = random_.below(groupCount());
            choice = random_.below(leftOut(group) + 1);
        } while (!isAllowed(group, choice));

        const int rise = cost(group, choice) - cost(group, choices_[group]);
        // A move that pushes others out or lowers the cost is made at once. Otherwise chance
        // decides: at temperature 0.9 a rise of 1 passes if the number drawn is below exp(-1.11),
        // about 0.33, and a rise of 5 only below 0.004.
        if (displaced_.empty() && rise >= 0 && random_.next() >= std::exp(-float(rise) / temperature))
            return false;
        move(group, choice);
        if (energy_ < bestEnergy_) {
            bestEnergy_ = energy_;
            best_ = choices_;
        }
        return true;
    }

    /// False when nothing moves any more.
    bool runAt(float temperature) {
        constexpr int mostTries = 50;
        constexpr int mostMoves = 10;
        int moves = 0;
        // Ten moves end the round early, so a lively temperature takes fewer tries than one at
        // which most moves are refused.
        for (int tries = 0; tries < mostTries && moves < mostMoves; ++tries)
            moves += tryRandomMove(temperature);
        return moves > 0;
    }

    /// The run is short and may never have drawn a label's number, be it a trip's stop: each takes its best free place.
    void settle() {
        for (int group = 0; group < groupCount(); ++group) {
            for (int choice = 0; choice < leftOut(group); ++choice) {
                // isAllowed has to come before the look at `displaced_`, which it fills. A label
                // that has a place may not push others out just for a better one; a label without
                // any may.
                if (cost(group, choice) < cost(group, choices_[group]) && isAllowed(group, choice) &&
                    (displaced_.empty() || choices_[group] == leftOut(group)))
                    move(group, choice);
            }
        }
    }

    const std::vector<LabelGroup>& groups_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<int> choices_;
    std::vector<int> best_;
    std::vector<int> displaced_;
    int maxPenalty_ = 0;
    int energy_ = 0;
    int bestEnergy_ = 0;
    SubtractiveRandom random_;
};

} // namespace

std::vector<int> annealLabels(const std::vector<LabelGroup>& groups) {
    // Without groups there is no number to draw, so the run is skipped.
    return groups.empty() ? std::vector<int>() : Annealing(groups).run();
}

} // namespace cartavel
