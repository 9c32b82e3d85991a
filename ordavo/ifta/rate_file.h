#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/record.h"

#include <QStringList>

#include <functional>

namespace ordavo {
class Store;
}

/// The clearinghouse's quarterly file of tax rates: comma-separated; name, unit, then one column for each fuel.
namespace ordavo::ifta {

/// The quarter end that a file name's stem such as "3Q2024" stands for; the empty date when it names none.
QDate quarterOfRateFile(const QString& stem);

/// The code of a jurisdiction as the clearinghouse names it; nothing when `jurlist` does not have the name.
QString getstatecode(const QString& name, const Records& jurlist);

struct RateImport {
    int rates = 0; ///< How many were added or replaced.
    bool hasFootnotes = false;
    QStringList unknownNames; ///< Their rates are kept, without a code.
};

/// Far more than any table of rates: a larger file is refused before it is read.
constexpr qint64 largestRateFile = qint64(16) << 20;

/// The steps of progress that a usual file takes.
constexpr int rateImportSteps = 481;

/// A rate file that is not whole or cannot be understood, said with the file and the line.
class RateFileRefused : public Error {
public:
    using Error::Error;
};

/// Brings the file's rates into `iftataxes`, all or none. Throws RateFileRefused, before anything is written, for a
/// file that fails the checks, and Error for one that cannot be read or stored.
RateImport importRateFile(
    Store& store, const QString& path, QDate quarterEnd, const std::function<void(int steps)>& advance = [](int) {});

} // namespace ordavo::ifta
