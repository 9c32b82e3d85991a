/*
 * Works the application's windows as a user would, with mouse clicks and key presses, and reads
 * back what they show. A test queues a visit for each window it expects; when the window comes up,
 * the visit gets a Driver for it. The Driver finds widgets by caption or object name among the
 * visible ones and throws if there is no usable one, which the visit turns into a test failure.
 * Pending events are handled around most actions, so that each step meets the window as the last
 * one left it.
 */
#include "tests/ordavo/support/form_test.h"

#include "ordavo/ui/grid/grid.h"
#include "ordavo/ui/theme.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QHeaderView>
#include <QStyle>
#include <QTabBar>
#include <QTest>

namespace ordavo {
namespace {

// Takes out the shortcut marks, so "&Save " and "Save" are the same caption.
QString plain(QString caption) {
    return caption.remove('&').trimmed();
}

[[noreturn]] void missing(const QString& what) {
    throw std::runtime_error("The window shows no usable " + what.toStdString());
}

/// The first visible one that matches, an enabled one if there is any.
template <class Widget, class Matches>
Widget* findVisible(const QWidget& window, Matches matches) {
    Widget* found = nullptr;
    for (Widget* widget : window.findChildren<Widget*>()) {
        // The search also reaches into child windows, whose widgets have another window() and are
        // left out. A disabled match is kept until an enabled one turns up, so callers must check
        // isEnabled() themselves.
        if (widget->isVisible() && widget->window() == &window && matches(*widget) &&
            (!found || (!found->isEnabled() && widget->isEnabled())))
            found = widget;
    }
    return found;
}

void clickAt(QWidget& widget, QPoint point) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
    QApplication::processEvents();
}

} // namespace

QAbstractButton* Driver::findButton(const QString& caption) const {
    return findVisible<QAbstractButton>(
        window_, [&](const QAbstractButton& button) { return plain(button.text()) == plain(caption); });
}

QWidget& Driver::field(const QString& name) const {
    QWidget* found = findVisible<QWidget>(window_, [&](const QWidget& widget) { return widget.objectName() == name; });
    if (!found)
        missing("field " + name);
    return *found;
}

void Driver::click(const QString& caption) {
    QApplication::processEvents();
    QAbstractButton* button = findButton(caption);
    if (!button || !button->isEnabled())
        missing("button " + caption);
    clickAt(*button, {8, button->height() / 2}); // Where a check box has its box.
}

void Driver::showPage(const QString& title) {
    for (QTabBar* tabs : window_.findChildren<QTabBar*>()) {
        // Pages that are disabled are passed over, and the search goes on in the next tab bar.
        for (int page = 0; tabs->isVisible() && tabs->isEnabled() && page < tabs->count(); ++page) {
            if (plain(tabs->tabText(page)) == plain(title) && tabs->isTabEnabled(page))
                return clickAt(*tabs, tabs->tabRect(page).center());
        }
    }
    missing("page " + title);
}

QWidget& Driver::goTo(const QString& name) {
    QApplication::processEvents();
    QWidget& box = field(name);
    if (!box.isEnabled())
        missing("field " + name);
    box.setFocus(Qt::TabFocusReason);
    // Selects what the box holds, so that the text typed or pasted next replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    return box;
}

void Driver::enter(const QString& name, const QString& text) {
    QWidget& box = goTo(name);
    text.isEmpty() ? press(Qt::Key_Delete) : type(text);
    // Tab leaves the box as a user would. If the typing has already moved the focus, another Tab
    // would leave the next box too.
    if (box.hasFocus())
        press(Qt::Key_Tab);
}

void Driver::paste(const QString& name, const QString& text) {
    QWidget& box = goTo(name);
    pasteHere(text);
    if (box.hasFocus())
        press(Qt::Key_Tab);
}

void Driver::pasteHere(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

// The focus is looked up anew for each key, because a key can move it: "12\t5" puts 12 in one box
// and 5 in the next. Characters outside Latin-1 have no key here and need paste().
void Driver::type(const QString& keys) {
    for (const QChar key : keys) {
        if (key == u'\t' || key == u'\n')
            press(key == u'\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::keyClick(window_.focusWidget() ? window_.focusWidget() : &window_, key.toLatin1());
    }
    QApplication::processEvents();
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_.focusWidget() ? window_.focusWidget() : &window_, key, modifiers);
    QApplication::processEvents();
}

void Driver::choose(const QString& name, const QString& beginning) {
    QApplication::processEvents();
    auto& list = dynamic_cast<QComboBox&>(field(name));
    // Every entry starts with the empty text, so an empty beginning has to match exactly to find
    // the blank entry.
    const int index = list.findText(beginning, beginning.isEmpty() ? Qt::MatchExactly : Qt::MatchStartsWith);
    if (index < 0 || !list.isEnabled())
        missing("entry " + beginning + " in the list " + name);
    list.setFocus(Qt::TabFocusReason);
    list.setCurrentIndex(index);
    // Qt sends this signal only for a user's choice, not for setCurrentIndex(), so it is sent by
    // hand.
    emit list.activated(index);
    if (list.hasFocus())
        press(Qt::Key_Tab);
}

QString Driver::text(const QString& name) const {
    QApplication::processEvents();
    const QWidget& widget = field(name);
    if (const auto* tick = qobject_cast<const QCheckBox*>(&widget))
        return Value(tick->isChecked()).toString();
    // Lists have currentText and editors of several lines have plainText; the rest are asked for
    // their text. A widget with none of these gives an empty result.
    for (const char* property : {"currentText", "plainText"}) {
        if (widget.property(property).isValid())
            return widget.property(property).toString();
    }
    return widget.property("text").toString();
}

bool Driver::isEnabled(const QString& name) const {
    QApplication::processEvents();
    const QWidget* button = findButton(name);
    // A button with this caption comes before a field of this name. A field that can only be read
    // counts as not enabled.
    return button ? button->isEnabled() : field(name).isEnabled() && !field(name).property("readOnly").toBool();
}

Grid& Driver::grid(const QString& alias) const {
    QApplication::processEvents();
    QTableView* found = findVisible<QTableView>(
        window_, [&](const QTableView& view) { return alias.isEmpty() || view.objectName() == alias; });
    if (!found)
        missing("grid " + alias);
    return dynamic_cast<Grid&>(*found);
}

void Driver::clickCell(int row, FieldName name, const QString& alias) {
    Grid& list = grid(alias);
    const QModelIndex cell = list.model()->index(row, list.columnOf(name));
    // The index is invalid for a row past the end and for a column that the grid does not have.
    if (!cell.isValid())
        missing("row " + QString::number(row));
    // Must come before visualRect(), or the click could land outside the visible part of the grid.
    list.scrollTo(cell);
    list.setFocus(Qt::MouseFocusReason);
    clickAt(*list.viewport(), list.visualRect(cell).center());
}

void Driver::enterCell(int row, FieldName name, const QString& text, const QString& alias) {
    clickCell(row, name, alias);
    type(text + '\t');
}

void Driver::pasteCell(int row, FieldName name, const QString& text, const QString& alias) {
    clickCell(row, name, alias);
    // Opens the cell's editor, since the paste goes to whichever widget has the focus.
    press(Qt::Key_F2);
    pasteHere(text);
    press(Qt::Key_Tab);
}

void Driver::clickHeading(FieldName name, const QString& alias) {
    const Grid& list = grid(alias);
    const int index = list.columnOf(name);
    // Nothing is scrolled here, so the column must be in view.
    clickAt(*list.horizontalHeader()->viewport(),
            {list.columnViewportPosition(index) + list.columnWidth(index) / 2, 8});
}

QStringList Driver::column(FieldName name, const QString& alias) const {
    const Grid& list = grid(alias);
    QStringList cells;
    // Reads the model and not the screen, so rows out of view are included.
    for (int row = 0; row < list.model()->rowCount(); ++row)
        cells << list.model()->index(row, list.columnOf(name)).data(Qt::AccessibleTextRole).toString();
    return cells;
}

void Driver::screenshot(const QString& name) const {
    QApplication::processEvents();
    // Without the environment variable no picture is taken.
    if (const QString folder = qEnvironmentVariable("ORDAVO_SCREENSHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        window_.grab().save(QDir(folder).filePath(name + ".png"));
}

void expectMinusRefused(Driver form, const QStringList& fields) {
    for (const QString& field : fields) {
        const QString shown = form.text(field);
        form.paste(field, "-5");
        EXPECT_EQ(form.text(field), shown) << field.toStdString();
    }
}

FormTest::FormTest() {
    applyTheme();
}

void FormTest::open(const QString& name, const std::function<void(Driver)>& use, const Arguments& arguments) {
    inNextWindow(use);
    // Moves the visit just queued to the front: a, b, new becomes new, a, b. Visits queued before
    // this call are thus left for the windows that the form itself opens.
    std::ranges::rotate(desktop.visits, desktop.visits.end() - 1);
    workspace.open(name, nullptr, arguments);
}

void FormTest::previewEveryIftaPaper(const std::function<void(Driver&)>& atRange) {
    // Queued first, but open() puts the form's visit ahead of it, so it is left for the window
    // that asks for the range. atRange runs with 1 and 2 filled in and before OK.
    inNextWindow([atRange](Driver range) {
        range.enter("gspbegin", "1");
        range.enter("gspend", "2");
        if (atRange)
            atRange(range);
        range.click("OK");
    });
    open("auditreportqz", [](Driver form) {
        for (const char* caption : {"Select All", "MPG Analysis", "Change in Miles or Gallons"})
            form.click(caption);
        form.showPage("End of Audit");
        // The caption is the same as on the first page. The button found is the one on the page
        // now showing, so showPage() must come first.
        form.click("Select All");
        form.showPage("Norvania");
        for (const char* caption : {"Penalty Summary", "Audit Summary - Exhibit A", "Preview"})
            form.click(caption);
    });
}

void FormTest::inNextWindow(const std::function<void(Driver)>& use) {
    desktop.visits.emplace_back([use](QDialog& window) {
        const QSize smallestScreen(1366, 740);
        // A maximized window has the size of the screen, so its smallest usable size is checked
        // instead.
        const QSize needed = window.isMaximized() ? window.minimumSizeHint() : window.size();
        // boundedTo() takes the smaller width and height: 1400 × 700 becomes 1366 × 700, which
        // differs, so the window is too wide.
        EXPECT_EQ(needed.boundedTo(smallestScreen), needed) << qPrintable(window.windowTitle());
        try {
            use(Driver(window));
        } catch (const std::exception& error) { // It must not reach the form beneath, which would only report it.
            ADD_FAILURE() << qPrintable(window.windowTitle()) << ": " << error.what();
        }
    });
}

} // namespace ordavo
