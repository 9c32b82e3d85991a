#pragma once

/// How the fuel-tax forms show their figures. Those typed may be negative, as adjustments are.
namespace ordavo::ifta {

constexpr auto wholeMask = "-999,999,999";
constexpr auto gallonsMask = "-999,999,999.99";
constexpr auto factorMask = "-9,999.99999";
constexpr auto mpgMask = "-99.99";

} // namespace ordavo::ifta
