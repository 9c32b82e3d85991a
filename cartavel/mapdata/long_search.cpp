/*
 * Sends progress events to a sink, and does nothing when the sink is empty.
 */
#include "cartavel/mapdata/long_search.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int stepsPerPass = 50;
constexpr int unknownTotal = -1;

} // namespace

// 1000 items give an interval of 20. Below 50 the quotient is 0; the minimum of 1 keeps isDue from
// dividing by zero and reports every item.
ProgressReport::ProgressReport(ProgressSink sink, int count, const QString& startText)
    : sink_(std::move(sink)), interval_(std::max(1, count / stepsPerPass)) {
    step(0, unknownTotal, startText);
}

void ProgressReport::step(int current, int total, const QString& text) const {
    if (sink_)
        sink_(working, current, total, text);
}

void ProgressReport::finish(const QString& text) const {
    if (sink_)
        sink_(done, 0, unknownTotal, text);
}

} // namespace cartavel
