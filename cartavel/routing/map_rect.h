#pragma once

namespace cartavel {

/// A rectangle of the map plane, in metres; `top` is the greater y.
struct MapRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const MapRect&) const = default;
};

} // namespace cartavel
