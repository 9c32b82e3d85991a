#pragma once

#include <array>

namespace cartavel {

// clang-format off
/// By chain number; 0 is none.
inline constexpr std::array<const char*, 57> chainNames{
    "", "Exxon", "Texaco", "Amoco", "Unocal", "Shell", "Conoco", "PTP", "Kerr McGee", "Phillips", "Citgo", "BP",
    "Diamond Sham", "Fina", "Chevron", "Mobil", "Farmland", "Spur", "Sunoco", "Getty", "Sinclair", "Total", "Coastal",
    "AMPride", "Esso", "Husky", "Petro", "Gulf", "Marathon", "Irving", "NATSN", "Jubitz", "Apco", "Petro Canada",
    "TA", "Flying J", "Bosselman", "Beacon", "Pilot", "Circle K", "Burns Bros", "Speedway", "Williams", "Loves",
    "AMBest", "Ashland", "UFA", "Pathway Network", "Sapp Brothers", "Town Pump", "Iowa 80", "Wilco", "Rip Griffin",
    "GSN", "Truck Stop Direct", "Road Ranger", "Tomahawk",
};

/// By facility bit.
inline constexpr std::array<const char*, 60> facilityNames{
    "NoStateTaxes", "Card Lock", "24 Hour Service", "24 Hours Road Services", "Air Conditioning Service",
    "All Major Credit Card", "American Express", "ATM", "ATM/Check Cashing", "Bank Debit Card", "Barber Shop",
    "Chapel Services", "Copier", "C-Store", "DAT Load Monitors", "Deli", "Diner's Club", "Discover",
    "DOT Inspections", "Driver Drop Boxes", "DriverNet/Internet Kiosks", "Electrical Repair Major",
    "Express Lube Services", "Fax Machines", "Free Shower with purchase", "Game Room", "Haze.Material Parking",
    "Laundry", "Light Parking", "Loadboard", "Lodging", "Master Card", "Money Transfer Services",
    "National Tire Accounts", "Overnight Parking", "Paved Parking", "Permit Services", "Men's Showers",
    "Women's Showers", "Phone Room", "Radio Repair Shop", "Restaurant", "Scales", "Cat Scale", "Certified Scale",
    "Security", "Tank Washout", "Tire Repair", "Towing & Wrecker Service", "Trailer Repair Refrigerated",
    "Trailer Washout Service", "Truck Wash", "Trucker 's Lounge", "Trucker 's Store", "Shipping Services",
    "Website Services", "Visa", "Major Repairs", "UPS", "FedEx",
};
// clang-format on

/// By fuel-card bit.
inline constexpr std::array<const char*, 8> fuelCardNames{"Comdata", "FleetOne", "", "", "", "EFS", "T-Chek", "TCH"};

/// The chain for which each bit of a truck stop's `AffiliationFlags` stands.
inline constexpr std::array affiliatedChains{44, 30, 7, 47, 53, 50, 54};

} // namespace cartavel
