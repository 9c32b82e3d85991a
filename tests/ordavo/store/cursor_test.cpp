/*
 * Tests Cursor, which keeps a position, an order and unsaved edits over the rows of a query. The
 * first fixture has three contacts and covers commits, reverts, rollbacks and refreshes. The
 * second has 900 rows, more than are read at once, and compares the cursor with the same rows
 * loaded whole, so that late reading cannot be told from the outside. Both look into the store
 * directly as well, because what the cursor shows and what is stored may differ while an edit is
 * pending.
 */
#include "ordavo/store/cursor.h"

#include "ordavo/core/error.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo {
namespace {

// Three contacts, stored as "Cy al Bo" and shown by the cursor as "al Bo Cy", so a result also
// tells which of the two orders it came from.
class CursorTest : public StoreTest {
protected:
    CursorTest() {
        addAudit();
        for (const char* name : {"Cy", "al", "Bo"})
            store.insert("contacts", {{"taxpayerid", context.gauditid}, {"cname", name}});
        // The cursor is a member and is built before this constructor's body runs, so it has to
        // read again to find the rows added here.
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
    // Loads the view past the cursor, in the order of insertion. Pending edits do not show in it.
    QString stored() { return names(store.load(view("v_contacts", context))); }

    // The query is a function, so a refresh uses the audit that the context has at that moment.
    Cursor contacts{store, [this] { return view("v_contacts", context); }};
};

TEST_F(CursorTest, MovingOffARowCommitsItAndAFailureKeepsTheEdits) {
    contacts.set("cname", "Di");
    failWrites("contacts");
    // The move has to commit the row first. As that fails, the cursor stays where it was, with the
    // edit still pending.
    EXPECT_THROW(contacts.moveTo(2), Error);
    EXPECT_EQ(contacts.current().text("cname"), "Di");
    EXPECT_TRUE(contacts.isPending());

    allowWrites();
    // Finding another row is a move too, so it commits "Di", this time with success.
    contacts.locate("cname", "Cy");
    EXPECT_EQ(stored(), "Cy Di Bo");
}

TEST_F(CursorTest, AnAppendedRowBelongsToTheViewUntilItIsReverted) {
    contacts.moveTo(1);
    contacts.append();
    // The view's own condition fills in the audit's id; without it the new row would not belong to
    // the view.
    EXPECT_EQ(contacts.current().text("taxpayerid"), context.gauditid);
    contacts.revert();
    EXPECT_EQ(contacts.current().text("cname"), "Bo");

    contacts.append({{"cname", "Ann"}});
    contacts.commit();
    // A new row stays at the end until the cursor is sorted again. The position then follows the
    // row: Ann is second, at position 1.
    contacts.resort();
    EXPECT_EQ(names(contacts.rows()), "al Ann Bo Cy");
    EXPECT_EQ(contacts.position(), 1);
}

// Everything inside the transaction is undone in the cursor as well as in the store: the computed
// names, the move to the top and the removal. What was there before it, the typed row not yet
// stored, is still being appended.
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
    // Another writer changes a different field of the same row. The refresh brings in the title
    // and keeps the typed name on top of it.
    store.update(Query("contacts"), {{"ctitle", "Owner"}});
    contacts.refresh();
    EXPECT_EQ(contacts.current().text("cname") + contacts.current().text("ctitle"), "DiOwner");

    const Record first = *store.first(Query("taxpayer"));
    addAudit();
    contacts.refresh();
    // The context now points at the new audit, which has no contacts, so the cursor has no row to
    // stand on.
    EXPECT_FALSE(contacts.hasCurrent());
    context.chooseAudit(first);
    // The test calls no commit, yet the typed name has reached the store.
    EXPECT_EQ(stored(), "Cy Di Bo");
}

/// More rows than are read at once, so that most are read only when they are wanted.
class LargeCursorTest : public StoreTest {
protected:
    LargeCursorTest() {
        addAudit();
        addLines(900);
    }

    // Adds `count` lines, with jmilesrep counting up from 0 in each call. There are 30 texts, so
    // 900 rows hold each text 30 times, and every fifth row has no date: ties and nulls occur in
    // each order tested.
    void addLines(int count) {
        // Texts that fold to one case in different ways, and that tie.
        const QStringList units = {"b",  "B",   "\u00e9", "E", "a", "\u00c9", "e",  "10", "9",          "",
                                   " a", "a ",  "_",      "[", "`", "\u00df", "SS", "ss", "\u212a",     "k",
                                   "K",  "a,b", "\u0130", "i", "I", "\u0131", "Z",  "z",  "\U00010400", "\U00010428"};
        store.transaction([&] {
            for (int row = 0; row < count; ++row)
                store.insert("if_missm", {{"taxpayerid", context.gauditid},
                                          {"junitno", units[row % units.size()]},
                                          {"jmilesrep", row},
                                          {"jmilesaud", row % 7 - 3},
                                          {"jtripdate", row % 5 ? QDate(2024, 1 + row % 3, 1) : QDate()},
                                          {"jvalid", row % 4 == 0}});
        });
    }

    Query lines(std::string_view order = "junitno desc") const {
        return ofAudit("if_missm", context.gauditid).orderBy(order);
    }
    /// As a cursor that read them all at once would hold them.
    Records inOrder(std::string_view order = "junitno desc") {
        // Loads without an order and sorts in memory, so the expected order comes from sortBy and
        // not from the cursor under test.
        Records rows = store.load(Query(lines(order)).orderBy(""));
        sortBy(rows, lines(order).order());
        return rows;
    }
};

TEST_F(LargeCursorTest, RowsReadLaterComeInTheOrderOfRowsReadAtOnce) {
    for (const char* order :
         {"junitno desc", "junitno", "jvalid desc, junitno", "jtripdate, jmilesaud desc", "jmilesaud, junitno desc"}) {
        const Records whole = inOrder(order);
        const Cursor cursor(store, [&] { return lines(order); });
        ASSERT_EQ(cursor.count(), int(whole.size()));
        // Compares the row ids one by one: where texts tie, equal texts alone would not show two
        // rows that changed places.
        for (int position = 0; position < cursor.count(); ++position)
            ASSERT_EQ(cursor.row(position).rowId(), whole[position].rowId()) << order << " " << position;
        EXPECT_EQ(cursor.row(899).number("jmilesrep"), whole[899].number("jmilesrep"));
    }
}

TEST_F(LargeCursorTest, ANewOrderLeavesRowsUnreadAndComparesAFieldAsAsked) {
    // Shorter texts first, as with numbers; ties in stored order.
    const Cursor::FieldComparison byLength{"junitno", [](const Value& left, const Value& right) {
                                               const QString one = left.text(), other = right.text();
                                               // Compares by length and then by text, so "9" comes
                                               // before "10".
                                               return one.size() != other.size() ? int(one.size() - other.size())
                                                                                 : one.compare(other);
                                           }};
    const auto expected = [&](const Records& stored) {
        Records rows = stored;
        // Has to be stable, as rows that tie are expected in stored order.
        std::ranges::stable_sort(rows, [&](const Record& left, const Record& right) {
            if (const int valid = compare(left["jvalid"], right["jvalid"]))
                return valid > 0;
            return byLength.compare(left["junitno"], right["junitno"]) < 0;
        });
        std::vector<qint64> rowIds;
        for (const Record& row : rows)
            rowIds.push_back(row.rowId());
        return rowIds;
    };
    const auto rowIdsOf = [](const Cursor& cursor) {
        std::vector<qint64> rowIds;
        for (int position = 0; position < cursor.count(); ++position)
            rowIds.push_back(cursor.row(position).rowId());
        return rowIds;
    };
    constexpr auto order = "jvalid desc, junitno";

    Cursor cursor(store, [this] { return lines(); });
    cursor.setOrder("jmilesrep");
    // Setting an order must not read the whole table; the last row is still unread after either
    // kind of order.
    EXPECT_FALSE(cursor.isRead(899));
    cursor.setOrder(order, byLength);
    EXPECT_FALSE(cursor.isRead(899));
    EXPECT_EQ(rowIdsOf(cursor), expected(store.load(Query(lines()).orderBy(""))));

    // Read at once, and with the current row's pending edit in its place.
    store.transaction([&] {
        Cursor atOnce(store, [this] { return lines(); });
        atOnce.setOrder(order, byLength);
        EXPECT_EQ(rowIdsOf(atOnce), expected(store.load(Query(lines()).orderBy(""))));
    });
    Cursor edited(store, [this] { return lines(); });
    edited.moveTo(450);
    // Not valid, and with eight characters longer than any other text, the row sorts last in the
    // new order. The cursor must go there with it while the edit is still pending.
    edited.set({{"jvalid", false}, {"junitno", "zzzzzzzz"}});
    const qint64 rowId = edited.current().rowId();
    edited.setOrder(order, byLength);
    EXPECT_EQ(edited.current().rowId(), rowId);
    EXPECT_EQ(edited.position(), edited.count() - 1);
}

TEST_F(LargeCursorTest, RowsReadLaterStayAsLoadedUnderEditsAndOtherWriters) {
    const Records whole = inOrder();
    Cursor cursor(store, [this] { return lines(); });
    cursor.moveTo(850);
    cursor.set("jmilesrep", 5000);
    cursor.moveTo(0); // Stores the row.
    cursor.set("jmilesrep", 7000);
    // Rows 850 and 0 count with their new values, the first already stored and the second still
    // pending. The other rows count as loaded.
    const Decimal edited =
        sum(whole, "jmilesrep") - whole[850].number("jmilesrep") - whole[0].number("jmilesrep") + Decimal(5000 + 7000);
    EXPECT_EQ(cursor.sums({"jmilesrep"}).front(), edited);
    cursor.append({{"jmilesrep", 11}});
    EXPECT_EQ(cursor.sums({"jmilesrep"}).front(), edited + Decimal(11));

    // Sets all the stored lines to 1 behind the cursor's back. Row 450, which this test has not
    // asked for yet, must still show its old value.
    store.update(ofAudit("if_missm", context.gauditid), {{"jmilesrep", 1}});
    EXPECT_EQ(cursor.row(450).number("jmilesrep"), whole[450].number("jmilesrep"));
    EXPECT_EQ(cursor.row(850).number("jmilesrep"), Decimal(5000));
    EXPECT_EQ(sum(cursor.rows(), "jmilesrep"), edited + Decimal(11));

    // Drops the appended row, so that the new query finds the 900 stored lines alone, each at 1.
    cursor.revert();
    cursor.requery();
    EXPECT_EQ(cursor.row(450).number("jmilesrep"), Decimal(1));
    EXPECT_EQ(cursor.sums({"jmilesrep"}).front(), Decimal(900));
}

TEST_F(LargeCursorTest, RowsReadLaterStayAsLoadedUnderAStatementRunDirectly) {
    const Records whole = inOrder();
    Cursor cursor(store, [this] { return lines(); });
    // Plain SQL goes past the store's own update and remove. The cursor must still give all 900
    // rows, among them those now deleted, until it is refreshed.
    store.execute("DELETE FROM if_missm WHERE jmilesrep >= 450");
    ASSERT_EQ(cursor.rows().size(), whole.size());
    EXPECT_EQ(cursor.row(899).rowId(), whole[899].rowId());
    cursor.refresh();
    EXPECT_EQ(cursor.count(), 450);
}

TEST_F(LargeCursorTest, StatementsBindNoMoreValuesThanSmallerBuildsOfSQLiteAllow) {
    limitBoundValues(999);
    // Makes 1,000 rows, one more than the limit, so a statement that bound a value for each row
    // would fail.
    addLines(100);
    EXPECT_EQ(sum(Cursor(store, [this] { return lines(); }).rows(), "jmilesrep"), sum(inOrder(), "jmilesrep"));

    // Its own rows are left out of the sum of those not read yet.
    addLines(400);
    const Records whole = inOrder();
    Cursor cursor(store, [this] { return lines(); });
    Decimal expected = sum(whole, "jmilesrep");
    // Each move stores the row before it, so 998 edits are stored and the last is pending. One
    // value for each of the 999 edited rows and one for the audit would already be over the limit.
    for (int position = 0; position < 999; ++position) {
        cursor.moveTo(position);
        cursor.set("jmilesrep", 1);
        expected += Decimal(1) - whole[position].number("jmilesrep");
    }
    // Asked before all rows are read: the edited rows must count once, with the cursor's values,
    // and not again in the sum of the others.
    EXPECT_EQ(cursor.sums({"jmilesrep"}).front(), expected);
    EXPECT_EQ(sum(cursor.rows(), "jmilesrep"), expected);
}

} // namespace
} // namespace ordavo
