#pragma once

#include "cartavel/mapwnd/labels/label_placer.h"

namespace cartavel {

/// Chooses a candidate for each group by simulated annealing; a group's candidate count stands for "left out". The
/// groups come most important first.
std::vector<int> annealLabels(const std::vector<LabelGroup>& groups);

} // namespace cartavel
