/*
 * Holds sample texts of two report formats for the same trip, so that reading either can be
 * checked against the same states and nearly the same miles. The formats differ in line ends,
 * column order and the way states are named.
 */
#pragma once

/// One trip as each mileage program reports it.
namespace ordavo::survey {

// Lines end in CR LF, and the total comes before toll and free miles. One state is in small
// letters, and New Mexico has a fraction: 1,234 + 354.2 + 20 = 1,608.2. The country and TOT rows
// repeat the states' miles, so adding up all rows would count them more than once.
constexpr auto pcMilerReport = "Summary: Dallas, TX to Charleston, WV\r\n"
                               "Miles: 1,608.2 Time: 26:20 Cost: $1,930\r\n"
                               "Stop\tCity\tLeg Miles\r\n"
                               "1\tDallas, TX 75201, Dallas\t0\r\n"
                               "2\tSanta Fe, NM\t640\r\n"
                               "3\tCharleston, WV 25301\t968\r\n"
                               "\t\t\t\t\r\n"
                               "State/Country Summary\r\n"
                               "\tState\tTotal\tToll\tFree\r\n"
                               "\ttx\t1,234\t0\t1,234\r\n"
                               "\tNM\t354.2\t0\t354.2\r\n"
                               "\tWV\t20\t20\t0\r\n"
                               "\t\t\t\t\r\n"
                               "\tUS\t1,608\t20\t1,588\r\n"
                               "\tCAN\t0\t0\t0\r\n"
                               "\tMEX\t0\t0\t0\r\n"
                               "\tTOT\t1,608\t20\t1,588\r\n";

// Lines end in LF, states have their full names, and the total comes last, followed by a tab. The
// miles are whole: 1,234 + 354 + 20 = 1,608.
constexpr auto mileMakerReport = "MileMaker SMB: TEXAS CITY, TEXAS  to WESTON, WEST VIRGINIA  with 1 stop\n"
                                 "Take I-45 north.\n"
                                 "\n"
                                 "State\tToll Miles\tNon-toll Miles\tTotal Miles\n"
                                 "TEXAS\t0\t1,234\t1,234\t\n"
                                 "NEW MEXICO\t0\t354\t354\t\n"
                                 "WEST VIRGINIA\t20\t0\t20\t\n"
                                 "Total\t20\t1,588\t1,608\t\n";

} // namespace ordavo::survey
