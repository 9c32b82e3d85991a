/*
 * Adds the sample audit to a store and checks that it becomes the current one, with nothing
 * unposted and with tax, interest and penalty above zero. Adding it a second time must give the
 * same total.
 */
#include "ordavo/sample/sample.h"

#include "ordavo/store/views.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo::sample {
namespace {

using SampleAudit = StoreTest;

TEST_F(SampleAudit, IsCurrentAssessedAndAlwaysTheSame) {
    const Record first = addSampleAudit(store, context);
    EXPECT_EQ(context.gauditid, first.keyid());
    EXPECT_EQ(context.gaudbegpd, QDate(2023, 1, 1));
    EXPECT_EQ(store.count(view("v_if_jrtax", context).where("taxrate", Query::Test::Greater, 0)), 8 * 12 * 2);
    EXPECT_EQ(store.count(view("v_audtrack", context).where("posted", false)), 0);
    EXPECT_GT(first.number("atotal"), 1000);
    EXPECT_GT(first.number("ainterest"), 0);
    EXPECT_GT(first.number("apenalty"), 0);

    EXPECT_EQ(addSampleAudit(store, context).number("atotal"), first.number("atotal"));
}

} // namespace
} // namespace ordavo::sample
