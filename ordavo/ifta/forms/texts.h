#pragma once

/// Wording that several fuel-tax forms share.
namespace ordavo::ifta {

constexpr auto pleaseNote = "Please note...";
/// The title of the questions that come before something is deleted.
constexpr auto deletionTitle = "Please Note...";
constexpr auto odometerOption =
    "Adjust Qtr Reported & Audited - Odometer Readings are correct.  Replaces missing miles.";

} // namespace ordavo::ifta
