/*
 * Tests what work forms share: the record bar, fields and grids, moving between rows, and
 * messages. The fixture registers three small forms; a test opens one, types and clicks in it, and
 * reads the outcome from the form, from the store and from desktop, which records messages,
 * notices and beeps. What is typed passes a mask, goes into the cursor's current row, and reaches
 * the store only on saving or on moving to another row. Tests that make reads or writes fail have
 * to allow them again before they expect success.
 */
#include "ordavo/core/error.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/entry_format.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"
#include "ordavo/ui/record_bar.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/ordavo/support/text_recorder.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace ordavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list beside its details, with a record bar.
class ReturnsForm : public WorkForm {
public:
    // The cursor is a member, so it is open before this body runs and hands it to the controls.
    explicit ReturnsForm(const Opening& opening) : WorkForm(opening, "Returns") {
        auto* list = new Grid(*this, returns,
                              {{"Return period", "retperiod"},
                               {"Fuel", "fueltype"},
                               {.heading = "Total Miles All Jurs", .field = "qtotmiles", .total = true}});
        auto* details = new FieldGroup(*this, returns, "Details");
        details->box("Return Period", "retperiod");
        details->list("Fuel type", "fueltype", choicesOf({"Diesel", "Propane"}));
        // The check reads the cursor's row and not the box, so the typed value has to be in the
        // row by the time it runs. For 13 it warns and returns false, which keeps the focus in the
        // box.
        details->box("Miles", "qtotmiles", masks::largeNumber)->check([this] {
            if (returns.current().number("qtotmiles") == 13)
                warn("Unlucky");
            return returns.current().number("qtotmiles") != 13;
        });
        details->box("Tax", "taxdueh", masks::currency);
        arrange(this, {row({{list, 1}, details}), new RecordBar(*this, returns)});
    }

    Cursor& returns = openView("v_if_qtr");
};

/// A grid to type in, without a record bar.
class AdjustmentsForm : public WorkForm {
public:
    explicit AdjustmentsForm(const Opening& opening) : WorkForm(opening, "Adjustments") {
        // Amount is column 1, the number some tests give to totalText(). A click on its heading
        // sorts by the order given here, highest amount first.
        auto* list = new Grid(*this, adjustments,
                              {{"#", "adjnbr"},
                               {.heading = "Amount",
                                .field = "adjamount",
                                .mask = "-999,999",
                                .editable = true,
                                .total = true,
                                .order = "adjamount desc"},
                               {.heading = "Post", .field = "post", .editable = true},
                               {.heading = "Period", .field = "retperiod", .editable = true},
                               {"Type", "adjtype"}});
        auto* notes = new FieldGroup(*this, adjustments);
        notes->memo("Comments", "comments");
        notes->memo("Type", "adjtype", 2);
        // Bound to the form's own variable and not to a field of the row, so a search does not
        // change the adjustment.
        notes->add("Vendor",
                   new SearchBox(*this, bindVariable(field::text("vendor", 30), vendor), vendors, "vendorname"));
        arrange(this, {{list, 1}, notes, row({stretch, okButton(*this), cancelButton(*this)})});
    }

    Cursor& adjustments = openView("v_audtrack");
    Cursor& vendors = openCursor("vendor", Query("vendor").orderBy("vendorname"));
    QString vendor;
};

/// A reading that cannot be negative, in a box and in a grid's cell.
class ReadingsForm : public WorkForm {
public:
    explicit ReadingsForm(const Opening& opening) : WorkForm(opening, "Readings") {
        // The masks of the cell and the box have no minus, unlike the one for adjustment amounts;
        // that is what makes them refuse -5.
        auto* list =
            new Grid(*this, returns, {{.heading = "Miles", .field = "qtotmiles", .mask = "999,999", .editable = true}});
        auto* fields = new FieldGroup(*this, returns);
        fields->box("Miles", "qtotmiles", "999,999");
        arrange(this, {list, fields});
    }

    Cursor& returns = openView("v_if_qtr");
};

/// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// Pastes with the Paste of the box's own menu.
void pasteFromMenu(QLineEdit& box) {
    // The event is handled before sendEvent() returns, so the menu is already the active popup
    // when it is looked up.
    QContextMenuEvent opening(QContextMenuEvent::Mouse, box.rect().center(), box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &opening);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // Held in a variable because the iterator found below points into it. An action's text may
    // hold a mnemonic and, after the name, a shortcut, hence the removal of & and the comparison
    // of the start only.
    const QList<QAction*> actions = menu->actions();
    (*std::ranges::find_if(actions, [](QAction* action) {
        return action->text().remove(u'&').startsWith("Paste");
    }))->trigger();
    // Triggering an action from code does not close the menu that shows it.
    menu->close();
}

class BaseFormTest : public FormTest {
protected:
    BaseFormTest() {
        workspace.add<ReturnsForm>("returns");
        workspace.add<AdjustmentsForm>("adjustments");
        workspace.add<ReadingsForm>("readings");
        addAudit();
    }

    // The tax has four decimals while its box shows two: 1.2345 appears as 1.23. A box that wrote
    // back what it shows would therefore alter the row.
    void addReturn(QDate period, Decimal miles) {
        store.insert("if_qtr", {{"taxpayerid", context.gauditid},
                                {"retperiod", period},
                                {"fueltype", "DIESEL"},
                                {"qtotmiles", miles},
                                {"taxdueh", 1.2345_d}});
    }
    // The amounts are 100, 200 and so on, so their sum is 50 x count x (count + 1): 82,000 for 40
    // rows and 12,525,000 for 500.
    void addAdjustments(int count) {
        for (int number = 1; number <= count; ++number)
            store.insert("audtrack",
                         {{"taxpayerid", context.gauditid}, {"adjnbr", number}, {"adjamount", number * 100}});
    }
    Decimal stored(std::string_view table, FieldName field) { return sum(store.load(Query(table)), field); }
};

TEST_F(BaseFormTest, RecordBarAddsEditsUndoesAndDeletes) {
    open("returns", [&](Driver form) {
        EXPECT_FALSE(form.isEnabled("Edit") || form.isEnabled("Delete") || form.isEnabled("retperiod"));
        form.click("New");
        EXPECT_FALSE(form.isEnabled("Close"));
        // Eight digits fill the date and the focus moves on without a key; p picks Propane, and
        // Enter leads to the miles.
        form.type("03312024p\n-1200\n");
        form.screenshot("record_bar");
        form.click("Save");
        const Record row = *store.first(Query("if_qtr"));
        EXPECT_EQ(row.date("retperiod"), QDate(2024, 3, 31));
        EXPECT_EQ(row.text("fueltype"), "Propane");
        EXPECT_EQ(form.text("qtotmiles"), "-1,200");

        form.click("Edit");
        form.enter("qtotmiles", "5");
        // The 5 has been entered and the 7 is still being typed; Undo has to drop both.
        form.type("7");
        form.click("Undo");
        form.click("New");
        form.click("Undo");
        EXPECT_THAT(form.column("qtotmiles"), ElementsAre("-1,200"));
        EXPECT_EQ(form.text("taxdueh"), "0.00");

        // The No is used up by the first Delete. The second finds no queued answer, and then the
        // row goes.
        desktop.answers = {Answer::No};
        form.click("Delete");
        EXPECT_EQ(store.count(Query("if_qtr")), 1);
        form.click("Delete");
        EXPECT_EQ(store.count(Query("if_qtr")), 0);
        form.click("Close");
        EXPECT_FALSE(form.isOpen());
    });
}

TEST_F(BaseFormTest, ARestrictedBarLeavesAnEditedRowOnlyBySave) {
    addReturn({2024, 3, 31}, 10);
    open("returns", [&](Driver form) {
        RecordBar& bar = *static_cast<WorkForm&>(form.window()).recordBar();
        // Reads the three buttons by their present captions: while a row is edited, cmdAdd says
        // Save and cmdEdit says Undo. A dash marks a disabled one.
        const auto usable = [&] {
            QStringList enabled;
            for (const Button* button : {bar.cmdAdd, bar.cmdEdit, bar.cmdDelete})
                enabled << (button->isEnabled() ? QString(button->text()).remove('&') : "-");
            return enabled.join(' ');
        };
        bar.disableaed(true);
        EXPECT_EQ(usable(), "- - -");
        bar.disableaed(false);
        form.click("Edit");
        // Restricting the bar in the middle of an edit takes Undo away but has to leave Save, or
        // the bar would offer no way out of the row.
        bar.disableaed(true);
        EXPECT_EQ(usable(), "Save - -");
        bar.disableaed(false);
        EXPECT_EQ(usable(), "Save Undo -");
    });
}

TEST_F(BaseFormTest, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
    open("returns", [&](Driver form) {
        form.click("New");
        // The 250 is not followed by Tab or Enter, so Save itself has to take over what stands in
        // the box.
        form.type("3/31/24\t\t250");
        failWrites("if_qtr");
        form.click("Save");
        EXPECT_THAT(desktop.messages, ElementsAre("Failed to update table: Trigger failed."));
        EXPECT_EQ(form.text("qtotmiles"), "250");
        allowWrites();
        // Nothing is typed again: the row kept from the failed try is what gets stored.
        form.click("Save");
    });
    EXPECT_EQ(stored("if_qtr", "qtotmiles"), 250);
}

TEST_F(BaseFormTest, ListAndBarMoveTogetherAndTabbingThroughChangesNothing) {
    // Added in the opposite order, so that 03/31 in the list's first row shows the rows to be
    // sorted by period.
    addReturn({2024, 6, 30}, 20);
    addReturn({2024, 3, 31}, 10);
    const QStringList before = everythingStored();
    open("returns", [&](Driver form) {
        EXPECT_FALSE(form.isEnabled("Prev"));
        form.click("Next");
        EXPECT_EQ(form.grid().currentIndex().row(), 1);
        EXPECT_FALSE(form.isEnabled("Bottom"));
        form.clickCell(0, "fueltype");
        EXPECT_EQ(form.text("retperiod"), "03/31/2024");
        EXPECT_EQ(form.text("fueltype"), "Diesel");
        form.click("Edit");
        // Passes through the four fields, among them the tax of 1.2345 shown with two decimals,
        // which must not be stored rounded.
        form.type("\t\t\t\t");
        form.click("Save");
    });
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(BaseFormTest, AFieldThatRefusesKeepsTheFocusAndWarnsOnceForEachTry) {
    open("returns", [&](Driver form) {
        form.click("New");
        // There is no 30 February, so the focus stays although eight digits would otherwise move
        // it on.
        form.type("02302024");
        EXPECT_EQ(form.window().focusWidget()->objectName(), "retperiod");
        form.enter("retperiod", "");
        form.enter("qtotmiles", "13");
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Unlucky"));

        QDialog other(&form.window());
        desktop.runModal(other);
        form.window().findChild<QWidget*>("taxdueh")->setFocus(Qt::MouseFocusReason);
        // Lets a return of the focus that waits in the event queue happen before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(form.window().focusWidget()->objectName(), "qtotmiles");
        form.click("Save");
        form.click("Undo");
        // Since the messages were last taken there were the dialog, the change to another field,
        // Save and Undo; only two warnings may come of them.
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Unlucky", "Unlucky"));
    });
    EXPECT_EQ(store.count(Query("if_qtr")), 0);
}

TEST_F(BaseFormTest, AKeyThatABoxOrACellRefusesBeeps) {
    addReturn({2024, 3, 31}, 10);
    open("returns", [&](Driver form) {
        form.click("Edit");
        // The mask has no decimals: the point is refused with a beep, while the digits around it
        // stay.
        form.enter("qtotmiles", "7.25");
        EXPECT_EQ(desktop.beeps, 1);
        EXPECT_EQ(form.text("qtotmiles"), "725");
        // Slashes belong in a date, so the count stays at 1. The beeps add up over the whole test.
        form.enter("retperiod", "3/31/2024");
        EXPECT_EQ(desktop.beeps, 1);
    });
    addAdjustments(1);
    open("adjustments", [&](Driver form) {
        form.enterCell(0, "adjamount", "1.5");
        EXPECT_EQ(desktop.beeps, 2);
        EXPECT_THAT(form.column("adjamount"), ElementsAre("15"));
        form.enter("adjtype", QString(22, 'x')); // Two past its width.
        EXPECT_EQ(desktop.beeps, 4);
        EXPECT_EQ(form.text("adjtype"), QString(20, 'x'));
    });
}

TEST_F(BaseFormTest, AMinusPastedFromTheMenuOfABoxOrACellIsRefusedWithItsReason) {
    addReturn({2024, 3, 31}, 10);
    QGuiApplication::clipboard()->setText("-5");
    open("readings", [&](Driver form) {
        auto& box = *form.window().findChild<QLineEdit*>("qtotmiles");
        box.setFocus();
        pasteFromMenu(box);
        form.clickCell(0, "qtotmiles");
        // Opens the cell's editor, which indexWidget() then returns as the widget at that index.
        form.press(Qt::Key_F2);
        Grid& list = form.grid();
        auto* cell = qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex()));
        ASSERT_TRUE(cell);
        pasteFromMenu(*cell);
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.text("qtotmiles"), "10");
    });
    // One notice each from the box and the cell: the paste is refused as a whole, not cut down to
    // 5, and the 10 stays.
    EXPECT_THAT(desktop.notices, ElementsAre(EntryFormat::notNegative, EntryFormat::notNegative));
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(stored("if_qtr", "qtotmiles"), 10);
}

TEST_F(BaseFormTest, ACommaInANumberStandsOnlyBetweenGroupsOfThreeDigits) {
    addReturn({2024, 3, 31}, 10);
    addAdjustments(1);
    // Decimal commas, a list, a group too long or too short, a comma among the decimals or before any digit.
    const QStringList misplaced = {"0,35", "0,350", "1,2,3", "1234,5", "12,34", "1.5,", ",5"};
    open("returns", [&](Driver form) {
        form.click("Edit");
        for (const QString& text : misplaced) {
            // The refused text stays and the next one replaces it. Each try, typed or pasted,
            // gives one notice and one beep.
            form.enter("taxdueh", text);
            EXPECT_EQ(form.text("taxdueh"), text) << "It stays to be corrected.";
            form.paste("taxdueh", text);
            EXPECT_EQ(form.text("taxdueh"), text);
        }
        form.paste("taxdueh", "1,234.5");
        form.enter("qtotmiles", "12,345");
        EXPECT_EQ(form.text("taxdueh") + " " + form.text("qtotmiles"), "1,234.50 12,345");
        form.click("Save");
    });
    open("adjustments", [&](Driver form) {
        form.enterCell(0, "adjamount", "1,2,3");
        // Gives up the cell, which would otherwise stay open with the refused text.
        form.press(Qt::Key_Escape);
        form.pasteCell(0, "adjamount", "0,35");
        form.press(Qt::Key_Escape);
        EXPECT_THAT(form.column("adjamount"), ElementsAre("100"));
        form.enterCell(0, "adjamount", "-1,250");
        EXPECT_THAT(form.column("adjamount"), ElementsAre("-1,250"));
        form.click("OK");
    });
    EXPECT_EQ(stored("if_qtr", "taxdueh"), 1234.5_d);
    EXPECT_EQ(stored("if_qtr", "qtotmiles"), 12345);
    EXPECT_EQ(stored("audtrack", "adjamount"), -1250);
    // Seven texts, each typed and pasted, make 14; the two tries in the grid make it 16.
    EXPECT_EQ(desktop.notices.count(EntryFormat::misplacedComma), 2 * misplaced.size() + 2);
    EXPECT_EQ(desktop.beeps, 2 * misplaced.size() + 2);
}

TEST_F(BaseFormTest, FormsAndNoticesShowOverTheMainWindowAndFormsStayUnminimisedAndInPlace) {
    QMainWindow main;
    main.setGeometry(0, 50, 800, 700);
    activate(main);
    constexpr int nearEnough = 6; // Frames and halves of a pixel.
    const auto offCentre = [&](const QWidget& window) {
        return (window.frameGeometry().center() - main.frameGeometry().center()).manhattanLength();
    };
    // Runs while workspace.open() further down shows the form, so it has to be queued before that
    // call.
    desktop.visits.emplace_back([&](QDialog& form) {
        EXPECT_LE(offCentre(form), nearEnough);
        form.setWindowState(Qt::WindowMinimized);
        // The restoring comes through the event loop, so it is waited for rather than checked at
        // once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isMinimized(); }));

        // The program may move it; a move from outside, such as a drag of its title bar, is undone.
        const QPoint placed = form.pos() + QPoint(30, 20);
        form.move(placed);
        const auto dragBy = [&](int pixels) {
            // Moves the native window without going through QWidget::move(), as a move from
            // outside does.
            form.windowHandle()->setPosition(form.windowHandle()->position() + QPoint(pixels, 0));
            QCoreApplication::processEvents();
        };
        dragBy(100);
        EXPECT_EQ(form.pos(), placed + QPoint(100, 0));
        // The move takes effect at first and is then taken back to the place the program chose
        // last.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.pos() == placed; }));
        static_cast<WorkForm&>(form).setMovable(true);
        dragBy(100);
        // Gives a late return the time to happen, so that the next check shows there is none.
        QTest::qWait(100);
        EXPECT_EQ(form.pos(), placed + QPoint(100, 0));
    });
    workspace.open("returns", &main);

    // A window that has just been closed must not be the one the notice is placed over.
    QDialog closed(&main);
    activate(closed);
    closed.close();
    // Uses a Desktop made here, not the recording one of the fixture, so that a label really
    // appears. The temporary is gone after this line; the label stays as a child of the main
    // window.
    Desktop().notice("Process Canceled");
    const auto* notice = main.findChild<QLabel*>();
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_LE(offCentre(*notice), nearEnough);
}

TEST_F(BaseFormTest, GridEditsAreStoredOnMovingAndSummed) {
    addAdjustments(40);
    open("adjustments", [&](Driver form) {
        // Row 0 goes from 100 to -5, so the sum drops by 105 to 81,895. The total counts the edit
        // at once, while the store gets it only when another row is entered.
        form.enterCell(0, "adjamount", "-5");
        EXPECT_EQ(form.grid().totalText(1), "81,895");
        EXPECT_EQ(stored("audtrack", "adjamount"), 82'000);
        // Moves to row 1, which stores row 0, and also ticks Post there. That tick is the change
        // which then cannot be stored, so the next click neither leaves row 1 nor ticks row 2.
        form.clickCell(1, "post");
        EXPECT_EQ(stored("audtrack", "adjamount"), 81'895);

        failWrites("audtrack");
        form.clickCell(2, "post");
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Update trigger failed!"));
        EXPECT_EQ(form.grid().currentIndex().row(), 1);
        // OK has to store the row first, so it cannot close the form while writes fail.
        form.click("OK");
        EXPECT_TRUE(form.isOpen());
        allowWrites();

        form.clickHeading("adjamount");
        EXPECT_EQ(form.column("adjnbr").first(), "40");
        // With the highest amount first, the -5 stands last, in row 39. Typing 6 replaces it:
        // 81,895 + 11 = 81,906.
        form.clickCell(39, "adjamount");
        const Grid& grid = form.grid();
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));
        form.screenshot("grid");
        form.type("6");
        form.click("OK");
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_EQ(stored("audtrack", "adjamount"), 81'906);
    EXPECT_EQ(store.count(Query("audtrack").where("post", true)), 1);
}

TEST_F(BaseFormTest, ALongListThatCannotBeReadSaysSoOnceAndShowsNoFigures) {
    addAdjustments(500);
    open("adjustments", [&](Driver form) {
        Grid& grid = form.grid();
        Cursor& adjustments = static_cast<AdjustmentsForm&>(form.window()).adjustments;
        const auto shown = [&](int row) { return grid.model()->index(row, 0).data().toString(); };
        ASSERT_EQ(grid.totalText(1), "12,525,000");

        failReads();
        grid.scrollToBottom();
        grid.viewport()->repaint(); // Reads the rows at the bottom, which fails.
        EXPECT_EQ(shown(499), "");
        // The message is shown from the event loop, not from within the painting, and one covers
        // the whole failed read.
        QCoreApplication::processEvents();
        EXPECT_EQ(desktop.takeMessages().size(), 1u);
        grid.viewport()->repaint(); // Once given up, they are not read again until the rows change.
        QCoreApplication::processEvents();
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());

        adjustments.set("adjamount", 1); // The sums are asked for again.
        EXPECT_EQ(grid.totalText(1), "");
        QCoreApplication::processEvents();
        EXPECT_EQ(desktop.takeMessages().size(), 1u);

        allowReads();
        // The current row held 100, so 2 lowers the sum by 98 to 12,524,902. A change to the rows
        // is also what makes the list read again.
        adjustments.set("adjamount", 2);
        EXPECT_EQ(shown(499), "500");
        EXPECT_EQ(grid.totalText(1), "12,524,902");
        QCoreApplication::processEvents();
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        // Drops the unsaved 2, so that closing the form has nothing to store.
        adjustments.revert();
    });
}

TEST_F(BaseFormTest, ColumnsMeasuredWhileTheirRowsCouldNotBeReadAreMeasuredAgainOnceTheyAre) {
    addAdjustments(500);
    // This long text sets the width of its column. It stands in the second row, far from the end
    // of the list where the cursor goes below.
    store.execute("UPDATE audtrack SET adjtype = 'Fuel bought out of state and never reported' WHERE adjnbr = 2");
    open("adjustments", [&](Driver form) {
        Grid& grid = form.grid();
        Cursor& adjustments = static_cast<AdjustmentsForm&>(form.window()).adjustments;
        const int type = grid.columnOf("adjtype");
        const int measured = grid.columnWidth(type);

        adjustments.bottom();
        failReadsOf("audtrack", "comments", 2); // The rows about the current one and in view, but not the first.
        // The rows are read anew after this, so the layout has to measure while the long text
        // cannot be had.
        adjustments.requery();
        grid.doItemsLayout();
        // Were the column not narrower here, its full width at the end would prove nothing.
        ASSERT_LT(grid.columnWidth(type), measured);
        allowReads();
        QCoreApplication::processEvents(); // The reads are tried again, and now work.
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        EXPECT_EQ(grid.columnWidth(type), measured);
    });
}

TEST_F(BaseFormTest, RowsThatStillCannotBeReadAreNotMeasuredOverAndOver) {
    addAdjustments(500);
    open("adjustments", [&](Driver form) {
        Cursor& adjustments = static_cast<AdjustmentsForm&>(form.window()).adjustments;
        // With the last row current, the rows read after the requery are far from the first five,
        // which are then deleted.
        adjustments.bottom();
        adjustments.requery();
        // Another workstation takes rows that the list measures its columns on but has not read.
        writeAsAnotherWorkstation("DELETE FROM audtrack WHERE adjnbr <= 5");
        form.grid().doItemsLayout();
        QCoreApplication::processEvents(); // The rows in view are read.
        // Counts only from here, after the rows in view have been read. A grid that kept measuring
        // and laying itself out again would paint in the rounds below.
        PaintCounter paints(*form.grid().viewport());
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(paints.count, 0);
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    });
}

TEST_F(BaseFormTest, ATotalTooWideForItsColumnShowsWhole) {
    addAdjustments(3);
    open("adjustments", [&](Driver form) {
        Grid& grid = form.grid();
        // The first row goes from 100 to 999,999; with 200 and 300 that makes 1,000,499, one digit
        // more than the column's mask holds.
        static_cast<AdjustmentsForm&>(form.window()).adjustments.set("adjamount", 999'999);
        const int amount = grid.columnOf("adjamount");
        const QString total = grid.totalText(amount);
        ASSERT_EQ(total, "1,000,499");
        // The layout measures the columns, so it comes before the narrow width is set, which it
        // might otherwise replace.
        grid.doItemsLayout();
        grid.setColumnWidth(amount, grid.fontMetrics().horizontalAdvance(total)); // As the auditor may drag it.

        // Keeps each drawn text with its position, so the left edge of the total can be compared
        // with that of its column.
        TextRecorder recorder;
        grid.render(&recorder);
        const auto drawn = std::ranges::find(recorder.drawn, total, &TextRecorder::Drawn::text);
        ASSERT_NE(drawn, recorder.drawn.end());
        EXPECT_GE(drawn->at.x(), grid.viewport()->mapTo(&grid, QPoint(grid.columnViewportPosition(amount), 0)).x())
            << "Its first figures are cut off.";
    });
}

TEST_F(BaseFormTest, ACellThatIsNoValueStaysOpenUntilItIsCorrected) {
    addAdjustments(2);
    open("adjustments", [&](Driver form) {
        // Four digits are not a date yet. Down, a click in another row and OK must each leave the
        // editor open on row 0.
        form.enterCell(0, "retperiod", "0331");
        form.press(Qt::Key_Down);
        form.clickCell(1, "adjamount");
        form.click("OK");
        ASSERT_TRUE(form.isOpen());
        EXPECT_EQ(form.grid().currentIndex().row(), 0);
        // Goes on in the same editor: 0331 and 2024 make a whole date.
        form.type("2024\n");
        form.click("OK");
    });
    EXPECT_EQ(store.first(Query("audtrack"))->date("retperiod"), QDate(2024, 3, 31));
}

TEST_F(BaseFormTest, SearchBoxCompletesFromItsCursor) {
    store.remove(Query("vendor"));
    for (const char* name : {"Acme Fuel", "Able Oil"})
        store.insert("vendor", {{"vendorname", name}});
    open("adjustments", [&](Driver form) {
        // The cursor is ordered by name, so "a" finds Able Oil first and "ac" finds Acme Fuel. For
        // "acx" nothing matches: the text stays, with a capital, and the cursor is left without a
        // current row.
        for (const auto& [typed, shown] : {std::pair("a", "Able Oil"), {"ac", "Acme Fuel"}, {"acx", "Acx"}}) {
            form.enter("vendor", typed);
            EXPECT_EQ(form.text("vendor"), shown);
        }
        EXPECT_FALSE(static_cast<AdjustmentsForm&>(form.window()).vendors.hasCurrent());
    });
}

TEST_F(BaseFormTest, RecordOperationsAskBeforeTheyLeaveChanges) {
    addAdjustments(2);
    open("adjustments", [&](Driver driver) {
        auto& form = static_cast<AdjustmentsForm&>(driver.window());
        using enum WorkForm::Move;
        // On the first row already: first() has nothing to do, while prior() reports the end it
        // has run into.
        EXPECT_EQ(form.first(), NotMoved);
        EXPECT_EQ(form.prior(), AtFirst);
        form.adjustments.set("adjamount", 1);
        // Cancel keeps both the change and the row; Yes stores the change and moves on to the
        // second and last row.
        desktop.answers = {Answer::Cancel, Answer::Yes};
        EXPECT_EQ(form.next(), NotMoved);
        EXPECT_EQ(form.next(), Moved);
        EXPECT_EQ(form.next(), AtLast);
        EXPECT_THAT(desktop.notices, ElementsAre("Information saved."));

        // An appended row with nothing in it is dropped without a question, which leaves the sum
        // at 1 + 200.
        form.adjustments.append();
        desktop.messages.clear();
        EXPECT_EQ(form.last(), AtLast);
        EXPECT_THAT(desktop.messages, IsEmpty());
        EXPECT_EQ(stored("audtrack", "adjamount"), 201);

        // Two answers confirm the two deletions. The third meets the question asked when no row is
        // left, and No closes the form.
        desktop.answers = {Answer::Yes, Answer::Yes, Answer::No};
        EXPECT_TRUE(form.deleteRecord() && form.deleteRecord());
        EXPECT_FALSE(driver.isOpen());
    });
}

TEST_F(BaseFormTest, RetryRunsTheWholeActionAgainOnACleanSlate) {
    open("adjustments", [&](Driver driver) {
        int tries = 0;
        desktop.answers = {Answer::Retry};
        EXPECT_TRUE(static_cast<WorkForm&>(driver.window()).runAction([&] {
            // The row added by the failed try must be undone before the second one, or two rows
            // would be listed.
            addAdjustments(1);
            if (++tries == 1)
                throw Error("Not now.");
        }));
        EXPECT_THAT(driver.column("adjnbr"), ElementsAre("1"));
        EXPECT_TRUE(desktop.messages.value(0).startsWith("Not now.\nMethod: "));
    });
}

TEST(EntryFormat, MasksShapeWhatIsTypedAndStored) {
    // The text is a copy that admits() rewrites into its masked form. What read() then makes of it
    // is the value to store, or a question mark if there is none.
    const auto typed = [](const Field& field, const QString& mask, QString text) {
        const EntryFormat format(field, mask);
        int caret = int(text.size());
        return format.admits(text, caret) ? text + " = " + format.read(text).value_or("?").toString() : "refused";
    };
    // The two leading places take letters and turn them into capitals; the rest take digits only,
    // so the x in third place is refused.
    EXPECT_EQ(typed(field::text("", 11), "!!999999999", "qz123"), "QZ123 = QZ123");
    EXPECT_EQ(typed(field::text("", 11), "!!999999999", "qzx"), "refused");
    // The dashes are put in while typing and left out of the value.
    EXPECT_EQ(typed(field::text("", 9), "999-99-9999", "123456"), "123-45-6 = 123456");
    EXPECT_EQ(typed(field::number("", 4), ".9999", "0.245"), "0.245 = 0.245");
    // The mask has room for two whole digits. A minus needs a mask that has one, or no mask at
    // all.
    EXPECT_EQ(typed(field::number("", 4), "99.99", "100"), "refused");
    EXPECT_EQ(typed(field::number("", 4), "99.99", "-1"), "refused");
    EXPECT_EQ(typed(field::number("", 4), "-99.99", "-1"), "-1 = -1");
    EXPECT_EQ(typed(field::number("", 4), "", "-1"), "-1 = -1");
    // Six digits are enough for a date; the year 99 is taken as 1999.
    EXPECT_EQ(typed(field::date(""), "", "010299"), "01/02/99 = 01/02/1999");
}

} // namespace
} // namespace ordavo
