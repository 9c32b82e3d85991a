#include "ordavo/store/cursor.h"

#include "ordavo/core/error.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo {
namespace {

class CursorTest : public StoreTest {
protected:
    CursorTest() {
        addAudit();
        for (const char* name : {"Cy", "al", "Bo"})
            store.insert("contacts", {{"taxpayerid", context.gauditid}, {"cname", name}});
        contacts.refresh();
        contacts.setOrder("cname");
        contacts.top();
    }

    static QString names(const Records& rows) {
        QStringList list;
        for (const Record& row : rows)
            list << row.text("cname");
        return list.join(' ');
    }
    QString stored() { return names(store.load(view("v_contacts", context))); }

    Cursor contacts{store, [this] { return view("v_contacts", context); }};
};

TEST_F(CursorTest, MovingOffARowCommitsItAndAFailureKeepsTheEdits) {
    contacts.set("cname", "Di");
    failWrites("contacts");
    EXPECT_THROW(contacts.moveTo(2), Error);
    EXPECT_EQ(contacts.current().text("cname"), "Di");
    EXPECT_TRUE(contacts.isPending());

    allowWrites();
    contacts.locate("cname", "Cy");
    EXPECT_EQ(stored(), "Cy Di Bo");
}

TEST_F(CursorTest, AnAppendedRowBelongsToTheViewUntilItIsReverted) {
    contacts.moveTo(1);
    contacts.append();
    EXPECT_EQ(contacts.current().text("taxpayerid"), context.gauditid);
    contacts.revert();
    EXPECT_EQ(contacts.current().text("cname"), "Bo");

    contacts.append({{"cname", "Ann"}});
    contacts.commit();
    contacts.resort();
    EXPECT_EQ(names(contacts.rows()), "al Ann Bo Cy");
    EXPECT_EQ(contacts.position(), 1);
}

TEST_F(CursorTest, ARolledBackActionRestoresWhatWasTypedAndNothingItComputed) {
    contacts.append({{"cname", "Typed"}});
    EXPECT_THROW(store.transaction([&] {
        contacts.updateAll([](Records& rows) {
            for (Record& row : rows)
                row.set("cname", "Computed");
        });
        contacts.top();
        contacts.removeCurrent();
        throw Error("half-way");
    }),
                 Error);
    EXPECT_EQ(names(contacts.rows()), "al Bo Cy Typed");
    EXPECT_TRUE(contacts.isAppending());
    EXPECT_EQ(stored(), "Cy al Bo");
}

TEST_F(CursorTest, RefreshShowsOtherWritersChangesUnderPendingEdits) {
    contacts.set("cname", "Di");
    store.update(Query("contacts"), {{"ctitle", "Owner"}});
    contacts.refresh();
    EXPECT_EQ(contacts.current().text("cname") + contacts.current().text("ctitle"), "DiOwner");

    const Record first = *store.first(Query("taxpayer"));
    addAudit();
    contacts.refresh();
    EXPECT_FALSE(contacts.hasCurrent());
    context.chooseAudit(first);
    EXPECT_EQ(stored(), "Cy Di Bo");
}

} // namespace
} // namespace ordavo
