/*
 * Works out what an audit adds to the tax: interest on its lines and a penalty on its returns. The
 * interest pass pairs fuel types with jurisdictions and runs calc_interest over each pair's
 * amounts, period by period. Results go back into the Audit passed in, which may gain lines and
 * returns on the way. The penalty is a separate pass that reads totintrs as it stands, so that
 * field must be current before qzcmppnltybyqtr runs.
 */
#include "ordavo/ifta/interest.h"

#include "ordavo/core/dates.h"
#include "ordavo/store/store.h"

#include <QHash>

#include <algorithm>

namespace ordavo::ifta {
namespace {

constexpr Decimal monthlyInterest = 0.01_d;
constexpr int centDecimals = 2;
constexpr int monthsInQuarter = 3;
constexpr int monthsInYear = 12;
constexpr Decimal penaltyFreeAmount = 25;
constexpr Decimal minimumPenalty = 50;

/// The quarter ends of the days after `begin`, up to `end`.
std::vector<QDate> quarterEnds(QDate begin, QDate end) {
    std::vector<QDate> ends;
    for (QDate day = begin.addDays(1); day.isValid() && day <= end; day = ends.back().addDays(1))
        ends.push_back(endofmonth(day));
    return ends;
}

/// One fuel type in one jurisdiction, spelt as on its first line.
struct Account {
    QString fuelType;
    QString jurisdiction;
};

class InterestSheets {
public:
    InterestSheets(Audit& audit, std::vector<QDate> periods, int lastMonths)
        : audit_(audit), periods_(std::move(periods)), lastMonths_(lastMonths), lines_(indexLines(audit.lines)) {
        // If two returns share a key, emplace keeps the first, and added lines go to that one.
        for (const Record& quarter : audit.quarters)
            returnIds_.emplace(returnKey(quarter), quarter.keyid());
    }

    // The codes find existing lines; the account only supplies the spelling for lines that have to
    // be added.
    void charge(const QString& fuelCode, const QString& jurisdictionCode, const Account& account) {
        std::vector<Decimal> taxDue, surtaxDue;
        for (const QDate period : periods_) {
            const Record* line = find({fuelCode, jurisdictionCode, period});
            // A period without a line counts as 0 but keeps its place, because calc_interest
            // carries the balance from one position to the next.
            taxDue.push_back(line ? line->number("auddue") : 0);
            surtaxDue.push_back(line ? line->number("audsurtax") - line->number("surtaxpaid") : 0);
        }
        const std::vector<Decimal> onTax = calc_interest(taxDue, lastMonths_);
        const std::vector<Decimal> onSurtax = calc_interest(surtaxDue, lastMonths_);
        for (size_t k = 0; k < periods_.size(); ++k) {
            if (onTax[k].isZero() && onSurtax[k].isZero())
                continue;
            Record* line = find({fuelCode, jurisdictionCode, periods_[k]});
            (line ? *line : addLine(account, periods_[k])).set({{"ainterest", onTax[k]}, {"asinterest", onSurtax[k]}});
        }
    }

private:
    Record* find(const LineKey& key) {
        const auto found = lines_.find(key);
        return found == lines_.end() ? nullptr : &audit_.lines[found->second];
    }

    Record& addLine(const Account& account, QDate period) {
        const Assignments ofReturn = {
            {"taxpayerid", audit_.taxpayer.keyid()}, {"retperiod", period}, {"fueltype", account.fuelType}};
        Record line = Store::create("if_qtrjr", ofReturn);
        // A missing key yields an empty id. The reference then stores the new return's id in the
        // map, so later lines of that return reuse it.
        QString& returnId = returnIds_[returnKey(line)];
        if (returnId.isEmpty())
            returnId = audit_.quarters.emplace_back(Store::create("if_qtr", ofReturn)).keyid();
        line.set({{"qtrkeyid", returnId}, {"jurisdict", account.jurisdiction}});
        return audit_.lines.emplace_back(std::move(line));
    }

    Audit& audit_;
    std::vector<QDate> periods_;
    int lastMonths_;
    // Positions in audit.lines, which stay right while addLine appends. Added lines are not
    // entered, since charge visits a period once for each account.
    std::map<LineKey, size_t> lines_;
    std::map<ReturnKey, QString> returnIds_;
};

} // namespace

std::vector<Decimal> calc_interest(const std::vector<Decimal>& amountsDue, int lastMonths) {
    std::vector<Decimal> interest;
    Decimal balance;
    for (const Decimal amount : amountsDue) {
        // Interest is not added to the balance, so it does not compound. Amounts of 100, -150 and
        // 80 with lastMonths 2 give balances of 100, -50 and 30, and interest of 3.00, 0 and 0.60.
        balance += amount;
        const bool isLast = interest.size() + 1 == amountsDue.size();
        const Decimal charged =
            std::max(balance, Decimal()) * (isLast ? lastMonths : monthsInQuarter) * monthlyInterest;
        // In whole cents, so that every sum of interest on a paper is the sum of the amounts printed above it.
        interest.push_back(charged.rounded(centDecimals));
    }
    return interest;
}

int monthsOverdue(QDate returnPeriod, QDate interestDate) {
    // Only months and years count, not days. A period ending 09/30/2023 falls due in October, so
    // an interest date of 02/01/2024 gives 12 + 2 - 10 = 4.
    const QDate due = returnPeriod.addMonths(1);
    return std::max(monthsInYear * (interestDate.year() - due.year()) + interestDate.month() - due.month(), 0);
}

void interest_spread_sheet(Audit& audit, QDate interestDate) {
    const std::vector<QDate> periods =
        quarterEnds(audit.taxpayer.date("audbegpd"), std::min(audit.taxpayer.date("audendpd"), interestDate));
    // periods.back() below needs at least one period.
    if (periods.empty())
        return;
    // Gathered in full before charging starts, because charge can append to audit.lines, which
    // this loop walks.
    std::map<std::pair<QString, QString>, Account> accounts;
    for (const Record& line : audit.lines)
        accounts.try_emplace({line.code("fueltype"), line.code("jurisdict")},
                             Account{line.text("fueltype"), line.text("jurisdict")});

    InterestSheets sheets(audit, periods, monthsOverdue(periods.back(), interestDate));
    for (const auto& [codes, account] : accounts)
        sheets.charge(codes.first, codes.second, account);
}

Decimal quarterPenalty(Decimal amountDue, Decimal ratePercent) {
    const Decimal penalty = amountDue > penaltyFreeAmount ? (amountDue * ratePercent / 100).rounded(2) : 0;
    // The minimum lifts only a penalty above zero. At 10 percent, 300 gives 30 and becomes 50,
    // while 800 stays at 80; a rate of 0 charges nothing.
    return penalty > 0 ? std::max(penalty, minimumPenalty) : penalty;
}

Decimal qzcmppnltybyqtr(Audit& audit) {
    QHash<QString, Decimal> dueByReturn;
    for (const Record& line : audit.lines)
        dueByReturn[line.text("qtrkeyid")] += line.number("totintrs");
    Decimal total;
    for (Record& quarter : audit.quarters) {
        if (!audit.covers(quarter))
            continue;
        // A return without lines gets 0 here, which clears an earlier penalty.
        const Decimal due = dueByReturn.value(quarter.keyid());
        quarter.set({{"ataxdueh", due}, {"aqpenalty", quarterPenalty(due, audit.taxpayer.number("penrate"))}});
        total += quarter.number("aqpenalty");
    }
    return total;
}

} // namespace ordavo::ifta
