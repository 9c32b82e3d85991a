#pragma once

#include "cartavel/routing/fuel/purchase_problem.h"

namespace cartavel {

/// The cheapest plan of whole gallons under which the truck reaches every station with at least `minFuel` and the
/// destination with at least `endFuel`, never overfills the tank, and buys nothing smaller than `minPurchase`. Nothing
/// is bought where there is no price, nor at a station off the trip. None when there is no such plan, or when the
/// stations times the tank's gallons are too many to search. The stations must be in order.
std::optional<Purchases> cheapestPurchases(const PurchaseProblem& problem);

} // namespace cartavel
