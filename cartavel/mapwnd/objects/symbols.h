#pragma once

#include <QImage>

/// The built-in symbols, numbered from 1: pictograms and plain markers up to 20, then a lettered badge for each chain
/// of truck stops.
namespace cartavel {

inline constexpr int symbolCount = 76;
/// Every symbol is this many pixels wide and high.
inline constexpr int symbolSize = 22;

inline constexpr int truckSymbol = 1;
inline constexpr int fuelSymbol = 4;
inline constexpr int restSymbol = 5;
inline constexpr int terminalSymbol = 9;

constexpr bool isSymbol(int number) {
    return number >= 1 && number <= symbolCount;
}

/// The fuel pump for a station of no chain.
int symbolOfChain(int chain);

/// These two take a number for which `isSymbol` holds. The first stays sharp under a painter that scales.
void paintSymbol(QPainter& painter, int number);
const QImage& symbolPicture(int number);

} // namespace cartavel
