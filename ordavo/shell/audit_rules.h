#pragma once

#include "ordavo/core/record.h"

#include <QStringList>

namespace ordavo::shell {

/// What is wrong with the three sample periods of a `taxpayer` row, in the order in which the auditor is told.
QStringList samplePeriodWarnings(const Record& taxpayer);

/// "Corporation", "Partnership" or "Individual" when the company type begins so, else "Other".
QString companyKind(const QString& comptype);

} // namespace ordavo::shell
