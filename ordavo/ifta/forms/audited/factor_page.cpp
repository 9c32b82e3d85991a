/*
 * Lists the error factors of one side, miles or fuel, and lets the auditor mark which of them
 * apply and to which quarters. What differs between the sides comes from the two FactorPageKind
 * constants, so the page itself never asks which side it serves. Marks go through the factors_
 * cursor, while rebuilding, combining, transferring and resetting work on the store. Marking has
 * to come first: combining and transferring both stop with a message when nothing is marked.
 */
#include "ordavo/ifta/forms/audited/factor_page.h"

#include "ordavo/ifta/forms/audited/sheets.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {
namespace {

/// The heading "Apply?" marks only the sample periods below this one.
constexpr int firstPeriodLeftAlone = 99;
constexpr int flagWidthInDigits = 3;
constexpr auto nothingMarked = "No Error Factors found to post!";

} // namespace

// The two tips are left out here, so these buttons get empty ones. The page keeps only a reference
// to its kind, which is why the kinds are constants that last as long as the program.
const FactorPageKind tripFactorPage{.side = milesSide,
                                    .reported = {"Rep. Miles", "jmilesrep", wholeMask},
                                    .audited = {"Aud. Miles", "jmilesaud", wholeMask},
                                    .refreshCaption = "&Refresh from Trip Surveys",
                                    .busyText = "Processing.",
                                    .exportSheet = exceltriperror};

const FactorPageKind fuelFactorPage{.side = fuelSide,
                                    .reported = {"Rep. Gals", "jfuelrep", wholeMask},
                                    .audited = {"Aud. Gals", "jfuelaud", wholeMask},
                                    .refreshCaption = "&Refresh from Road Purchase Surveys",
                                    .combineTip = "Sum the sample periods that are checked.",
                                    .transferTip = "Process error factor to audit adjustments.",
                                    .busyText = "Processing. Please wait.",
                                    .exportSheet = excelfuelerror};

// The order of the members matters: columns() reads kind_, and the grid needs factors_, so both
// must be set before list_. The view name is passed with its length, so it need not end in a null
// character.
FactorPage::FactorPage(AuditedForm& form, const FactorPageKind& kind)
    : AuditedPage(form), FormControl(form), kind_(kind),
      factors_(form.openView(QString::fromLatin1(kind.side.view.data(), kind.side.view.size()))),
      list_(new Grid(form, factors_, columns())) {
    const auto button = [&](const QString& caption, const QString& tip, const Action& action) {
        return (new Button(form, caption, action))->tip(tip);
    };
    // Calls resetFactors() for this side only; work() stores pending edits first and keeps
    // everything in one transaction.
    const Action reset = [this] {
        audited_.work(kind_.busyText,
                      [this](const StatusLine&) { resetFactors(audited_.store(), audited_.context(), kind_.side); });
    };
    fill(column({{list_, 1},
                 row({button(kind.refreshCaption, "Reprocess data from trip surveys...", [this] { rebuild(); }),
                      button("&Update Combined Sample Periods", kind.combineTip, [this] { combine(); }),
                      button("&Transfer Error Factor to Audited Factor", kind.transferTip, [this] { transfer(); }),
                      caption("Only items checked will transfer to audited factor."), stretch}),
                 row({button("Reset All Audit Net Adj. to zero...",
                             "Does not delete above, sets adj. to zero. View Audit Adjustments.", reset),
                      button("Export to Excel", {}, [this] { kind_.exportSheet(audited_, factors_); }), stretch})}));
}

// Builds the columns once, with one for every quarter flag there can be. Which of them are seen,
// and under what heading, is settled later by refresh(), so Q1, Q2 and so on are only provisional
// headings.
Columns FactorPage::columns() {
    Columns columns{{"SP", "sampleperiod", "9999"},
                    {"Jur", "jjurisdict"},
                    {"Fuel Type", std::string(kind_.side.fuelType)},
                    kind_.reported,
                    kind_.audited,
                    {"Error Factor", "errorfactor", factorMask},
                    {.heading = "Apply?",
                     .field = "postthis",
                     .editable = true,
                     .edited = [this] { applyCurrent(); },
                     .headingClicked = [this] { applyAll(); },
                     .tip = "Click on Apply? Header to change all values"}};
    for (int quarter = 0; quarter < maxQuarterFlags; ++quarter) {
        columns.push_back({.heading = QString("Q%1").arg(quarter + 1),
                           .field = quarterFlags()[quarter],
                           .editable = true,
                           .edited = [this] { factors_.commit(); },
                           .headingClicked = [this, quarter] { toggleQuarter(quarter); },
                           .width = flagWidthInDigits});
    }
    return columns;
}

void FactorPage::refresh() {
    const std::vector<QDate> periods = flaggedPeriods(audited_.audit.current(), audited_.quarters.rows());
    // Periods and flags are matched by position: with three periods, flags 0 to 2 are shown and
    // headed with their quarters, and the flags from 3 on are hidden. A hidden column keeps its
    // data.
    for (size_t quarter = 0; quarter < maxQuarterFlags; ++quarter) {
        const std::string& flag = quarterFlags()[quarter];
        list_->setColumnHidden(list_->columnOf(flag), quarter >= periods.size());
        if (quarter < periods.size())
            list_->setHeading(flag, quarterLabel(periods[quarter]));
    }
}

// Sets the marks of all rows to one value, chosen by the answer and not by what the rows held.
// Cancel leaves before any work begins.
void FactorPage::applyAll() {
    constexpr int cancelButton = 2;
    const Answer answer = audited_.ask({"Press Yes to check all, No to Uncheck all or Cancel.",
                                        "Please wait for all the boxes to process.", Message::Icon::Information,
                                        Message::Buttons::YesNoCancel, cancelButton});
    if (answer == Answer::Cancel)
        return;
    const bool applies = answer == Answer::Yes;
    audited_.work(applies ? "Processing apply for all quarters." : "Processing unapply for all quarters.",
                  [&](const StatusLine&) {
                      factors_.updateAll([applies](Records& factors) {
                          for (Record& factor : factors) {
                              // Sample period 98 is still marked or cleared here, while 99 and
                              // above keep the postthis they have. The test covers that field
                              // alone; the quarter flags are set outside it.
                              if (factor.number("sampleperiod") < firstPeriodLeftAlone)
                                  factor.set("postthis", applies);
                              setFlags(factor, quarterFlags(), applies);
                          }
                      });
                  });
}

// Runs after a change to Apply? and copies the new value to every quarter flag of the row,
// replacing quarters ticked one by one. To apply a factor to some quarters only, tick Apply? first
// and then clear the others.
void FactorPage::applyCurrent() {
    factors_.edit([](Record& factor) { setFlags(factor, quarterFlags(), factor.flag("postthis")); });
    factors_.commit();
}

void FactorPage::toggleQuarter(int quarter) {
    // The turn is kept in the form, by quarter, and not read from the rows: the first click ticks,
    // the second clears. A click on the trip page therefore also changes what the next click on
    // the fuel page does. The turn is taken even if the update then fails.
    const bool ticks = audited_.nextHeadingClickTicks(quarter);
    audited_.runAction([&] {
        factors_.updateAll([&](Records& factors) {
            for (Record& factor : factors)
                factor.set(quarterFlags()[quarter], ticks);
        });
        factors_.top();
    });
}

// Pending edits are stored before the factors are refreshed from the surveys, so the refresh works
// with what the auditor last entered. The cursors go to the top only if the whole action
// succeeded.
void FactorPage::rebuild() {
    const bool rebuilt = audited_.runAction([this] {
        audited_.commitAll();
        refreshFactors(audited_.store(), audited_.context(), kind_.side, audited_.statusLine());
    });
    if (rebuilt) {
        audited_.quarters.top();
        factors_.top();
    }
}

void FactorPage::combine() {
    // Checked on the rows of the cursor before work() is called, so an idle click starts no
    // transaction.
    if (!anyMarked(factors_.rows()))
        return stop(nothingMarked);
    audited_.work(kind_.busyText,
                  [this](const StatusLine&) { kind_.side.combine(audited_.store(), audited_.context()); });
}

void FactorPage::transfer() {
    // Starts as Done so that a transfer that fails before returning an outcome matches neither
    // message below; ran is then false and the cursor stays where it is.
    Transfer outcome = Transfer::Done;
    const bool ran = audited_.work(kind_.busyText, [&](const StatusLine& status) {
        outcome = transferFactors(audited_.store(), audited_.context(), kind_.side, status);
    });
    if (outcome == Transfer::NothingMarked)
        stop(nothingMarked);
    else if (outcome == Transfer::NoAuditPeriod)
        stop("Beginning or Ending Date Missing");
    else if (ran)
        factors_.top();
}

void FactorPage::stop(const QString& reason) {
    audited_.inform(reason, "Error...", Message::Icon::Stop);
}

} // namespace ordavo::ifta
