/*
 * Judges fields of a taxpayer row and changes nothing: the caller shows the warnings or the
 * company kind that come back.
 */
#include "ordavo/shell/audit_rules.h"

#include "ordavo/core/dates.h"

namespace ordavo::shell {

QStringList samplePeriodWarnings(const Record& taxpayer) {
    const QString missing = "At least one sample period is missing.";
    const QString text = taxpayer.text("ngage3pers");
    const QStringList pieces = text.split(',');
    QStringList warnings;
    // Text without a comma, blank text included, gives one piece. "3/31/95" thus warns here and is
    // then checked three times below.
    if (pieces.size() == 1)
        warnings << missing;

    const QStringList ordinals{" 1st. ", " 2nd. ", " 3rd. "};
    for (qsizetype index = 0; index < ordinals.size(); ++index) {
        // A piece that is not there is read from the whole text, so a single date stands for all three.
        const QDate date = parseDate(pieces.value(index, text));
        if (!date.isValid()) {
            warnings << missing;
            continue;
        }
        // Both bounds belong to the period. A tax type code with both F and R is checked against
        // both periods, so one date can give two warnings.
        const auto checkSide = [&](QChar side, FieldName first, FieldName last, const char* tax) {
            if (taxpayer.code("taxtypecode").contains(side) &&
                (date < taxpayer.date(first) || date > taxpayer.date(last)))
                warnings << "The" + ordinals[index] + "Sample period is not within the audit period" + tax;
        };
        checkSide('F', "audbegpd", "audendpd", " (IFTA) ");
        checkSide('R', "irp_begdate", "irp_enddate", " (IRP) ");
    }
    return warnings;
}

QString companyKind(const QString& comptype) {
    // The prefix must match in case too: "Corporation, S" gives "Corporation", while "corporation"
    // and a blank type give "Other".
    for (const char* kind : {"Corporation", "Partnership", "Individual"}) {
        if (comptype.startsWith(kind))
            return kind;
    }
    return "Other";
}

} // namespace ordavo::shell
