#pragma once

#include "ordavo/core/record.h"

#include <QMap>

#include <optional>

namespace ordavo {

/// What the forms tell each other: the current audit, quarter, trip and registration year, and the options.
/// Layouts and templates read the same values by name.
struct Context {
    // The current audit.
    QString gauditid;
    QString gtaxtypecode; ///< "IF", "IR" or "FR": an F marks the IFTA side, an R the IRP side.
    QString gtaxtype;
    QString gtaxpayername;
    QDate gaudbegpd, gaudendpd;

    // The current quarter, trip and purchase.
    QString gqtrkeyid;
    QDate gquarterid;
    QString gfueltype;
    Decimal greportmpg;
    QString gtripid, gtripno, gunitno;
    QDate gtripdate;
    Decimal gelapsedmiles;
    bool ggomiles = false; ///< The trip map was used for the current trip.
    QString gtruckid;
    Decimal gsp; ///< The trip's sample period.
    QString gjur;
    QDate gretperiod;
    QString giftajurs, girpjurs;

    // The current registration year.
    QString gyearirpid, gsry, gfleet_no, girpaccntno;
    Decimal gsupplimentno;
    QDate gyearendingdate;
    Decimal gtotirpmiles, gtotirpfees, gtotirppercentage;

    // What the reports cover.
    QDate gperiodbeg, gperiodend;
    QString greporttitle;
    Decimal girppenaltyrate;
    Decimal gspbegin, gspend;

    // The first and last quarter end that the rate viewer shows, kept from one opening to the next.
    QDate gbegdt, genddt;

    // What a new adjustment starts with: jurisdiction, type, return period and comment.
    QString gcodetype, gaudcode;
    QDate ggretperiod;
    QString gaudtext;

    // Settings, most of them from the table `options`.
    QString gownerjur = "QZ"; ///< The home jurisdiction.
    QString gownerstate = "QZ";
    QString gauditorname;
    QString gemailname;
    QString gpcmilerversion = "13";
    Decimal gminmpg = 4;
    bool gfuel100aud = false;
    bool gchecktrucks = false;
    bool gcloseworddocs = false;

    /// The variables that only layouts and templates read, the `grep…` texts among them, by lower-case name.
    QMap<QString, Value> others;
    /// Typed members' numbers as they were set with their decimals, 12.500, by lower-case name. They count only while
    /// the member holds the same number.
    QMap<QString, Value> typedNumbers;

    bool hasAudit() const { return !gauditid.trimmed().isEmpty(); }
    bool isIftaAudit() const { return hasAudit() && gtaxtypecode.contains('F', Qt::CaseInsensitive); }
    bool isIrpAudit() const { return hasAudit() && gtaxtypecode.contains('R', Qt::CaseInsensitive); }

    /// Makes a `taxpayer` row the current audit, and forgets the quarter, trip and year of another one.
    void chooseAudit(const Record& taxpayer);
    void clearAudit();

    /// Any variable, by its name in any case.
    std::optional<Value> value(const QString& name) const;
    /// A typed member takes the value if it can be read as that type; another name goes into `others`.
    void set(const QString& name, const Value& value);
};

} // namespace ordavo
