/*
 * Opens ten forms on the sample audit, clicks Print in each and looks for a field of every row of
 * the matching view in the printed text. Exactly one paper must come out per form.
 */
#include "ordavo/sample/sample.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/shell/shell_test.h"
#include "tests/ordavo/support/paper_tray.h"

namespace ordavo::shell {
namespace {

using PrintButtons = ShellTest;

TEST_F(PrintButtons, EachFormPrintsItsOwnRowsWithoutAskingForALayout) {
    sample::addSampleAudit(store, context);
    const auto first = [&](const char* name) { return store.first(view(name, context)).value(); };
    // The quarter and the year are made current before the views are loaded and the forms opened,
    // as both work from the context.
    context.gqtrkeyid = first("v_if_qtr").keyid();
    context.gyearirpid = first("v_ir_yr").keyid();
    const struct {
        const char *form, *view, *field;
    } cases[] = {
        {"ifta1", "v_if_qtr", "retperiod"},       {"ifta1b", "v_if_qtrjr", "jurisdict"},
        {"audtrack2", "v_audtrack", "jurname"},   {"if_mlsrv", "v_if_mlsrv", "tripno"},
        {"if_roadp", "v_if_fuelp", "documentno"}, {"if_mpg", "v_if_mpg", "unitno"},
        {"if_blkfl", "v_if_bulkf", "tankid"},     {"trucks", "v_trucks", "vin"},
        {"irp1", "v_ir_yr", "regyearend"},        {"irp1b", "v_ir_yrjr", "jur"},
    };
    for (const auto& [form, rows, field] : cases) {
        SCOPED_TRACE(form);
        // A fresh tray for each form keeps the papers of the one before out of the count.
        const PaperTray tray(workspace);
        const Records expected = store.load(view(rows, context));
        // With no rows the loop below would check nothing and pass.
        ASSERT_FALSE(expected.empty());
        open(form, [](Driver window) { window.click("Print"); });
        ASSERT_EQ(tray.papers.size(), 1);
        const QString text = tray.papers[0].text();
        for (const Record& row : expected)
            EXPECT_TRUE(text.contains(row[field].toString().trimmed()));
    }
}

} // namespace
} // namespace ordavo::shell
