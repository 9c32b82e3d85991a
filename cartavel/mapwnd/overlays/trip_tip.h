#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace cartavel {

struct CLeg;
struct MapModel;

/// Tells one step of a leg's directions: where it runs, how far and how long.
QString stepTipText(const CLeg& leg, int stepIndex, bool kilometres);

/// The text of the current trip's step that passes near the pixel.
std::optional<QString> TripLegTipText(MapModel& model, QPoint pixel);

} // namespace cartavel
