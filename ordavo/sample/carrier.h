#pragma once

#include "ordavo/core/context.h"

#include <QStringList>

#include <random>

namespace ordavo {
class Store;
}

namespace ordavo::sample {

/// What all sides of the sample audit agree on. The audit is current while they are added.
struct Carrier {
    std::vector<QDate> returnPeriods; ///< Oldest first.
    QStringList jurisdictions;        ///< The home jurisdiction first, then by falling mileage.
    QStringList fuels;                ///< Diesel first.
    int vehicles = 0;
};

/// Made-up figures that are the same on every machine. Each side has its own, so that one does not disturb another.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + int(engine_() % unsigned(high - low + 1)); }
    /// So many percent, as a factor.
    Decimal percent(int low, int high) { return Decimal::fromScaled(between(low, high), 2); }

private:
    std::mt19937 engine_;
};

/// The tax rates, and the returns as the carrier filed them.
void addIftaReturns(Store& store, Context& context, const Carrier& carrier);
/// Two sampled months of trips with their fuel receipts, the yard tank, and the miles-per-gallon survey.
void addSurveys(Store& store, const Context& context, const Carrier& carrier);
/// The auditor's adjustments, the error factors of whatever surveys there are, and the assessment.
void assessIfta(Store& store, const Context& context, const Carrier& carrier);

/// The profile, contacts and vehicles, and two audited registration years. It builds on the assessed IFTA miles.
void addRegistration(Store& store, const Context& context, const Carrier& carrier);

} // namespace ordavo::sample
