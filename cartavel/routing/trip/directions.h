#pragma once

namespace cartavel {

struct CLeg;
struct MapDataSet;

/// Turns a routed leg's segments into its steps, its toll and non-toll miles by jurisdiction, and its times. Every
/// tenth of a mile of the segments goes into exactly one step.
void BuildDirections(CLeg& leg, const MapDataSet& data);

} // namespace cartavel
