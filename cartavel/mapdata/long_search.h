#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

#include <functional>

namespace cartavel {

/// Receives the `ProgressIndicator` events of long work: type 1 while it runs, 0 at its end. May be empty.
using ProgressSink = std::function<void(int messageType, int current, int total, const QString& text)>;

/// An object the user drew on the map, as the area searches see it: does it hold the point, give or take the metres?
using DrawnObjectTest = std::function<bool(MapPoint point, int toleranceMetres)>;

/// The events of one pass, or of several, over `count` items: a start, about fifty steps a pass, and an end.
class ProgressReport {
public:
    /// The message types.
    static constexpr int working = 1;
    static constexpr int done = 0;

    ProgressReport(ProgressSink sink, int count, const QString& startText);

    /// Whether the item, counted from 1, is one of those that are reported.
    bool isDue(int item) const { return sink_ && item % interval_ == 0; }
    void step(int current, int total, const QString& text) const;
    void finish(const QString& text) const;

private:
    ProgressSink sink_;
    int interval_;
};

} // namespace cartavel
