#pragma once

#include "ordavo/ui/work_form.h"
#include "tests/ordavo/support/scripted_desktop.h"
#include "tests/ordavo/support/store_test.h"

class QAbstractButton;

namespace ordavo {

class Grid;

/// Uses a window as the auditor does, with keys and clicks. Fields go by their field's name, buttons by their caption;
/// what is not visible cannot be used.
class Driver {
public:
    explicit Driver(QWidget& window) : window_(window) {}

    QWidget& window() const { return window_; }
    bool isOpen() const { return window_.isVisible(); }

    /// A button, check box or option. Access-key marks and blanks around the caption do not count.
    void click(const QString& caption);
    void showPage(const QString& title);
    /// Goes to the field, types over its text and leaves it.
    void enter(const QString& field, const QString& text);
    /// The same, but the text is pasted with Ctrl+V.
    void paste(const QString& field, const QString& text);
    /// Types wherever the focus is; "\t" is Tab and "\n" is Enter.
    void type(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Picks the first entry of a drop-down list that begins so.
    void choose(const QString& field, const QString& beginning);

    QString text(const QString& field) const;
    /// Of a button's caption or a field.
    bool isEnabled(const QString& name) const;

    /// The visible grid, or the one over the cursor of that alias.
    Grid& grid(const QString& alias = {}) const;
    /// A click on a check box's cell ticks it.
    void clickCell(int row, FieldName field, const QString& alias = {});
    void enterCell(int row, FieldName field, const QString& text, const QString& alias = {});
    /// Opens the cell's editor with F2, pastes the text with Ctrl+V and leaves the cell with Tab.
    void pasteCell(int row, FieldName field, const QString& text, const QString& alias = {});
    void clickHeading(FieldName field, const QString& alias = {});
    /// What a column shows, from top to bottom.
    QStringList column(FieldName field, const QString& alias = {}) const;

    /// Saves a picture as $ORDAVO_SCREENSHOTS/name.png, if that variable is set.
    void screenshot(const QString& name) const;

private:
    QAbstractButton* findButton(const QString& caption) const;
    QWidget& field(const QString& name) const;
    /// Gives the field the focus, its text selected.
    QWidget& goTo(const QString& field);
    void pasteHere(const QString& text);

    QWidget& window_;
};

/// Pastes a minus into each of the fields, every one of which must refuse it whole.
void expectMinusRefused(Driver form, const QStringList& fields);

/// An installation whose forms can be opened. Register those that the test needs with `workspace`.
class FormTest : public StoreTest {
protected:
    FormTest();

    /// Opens a modal form, lets `use` work in it, and closes it if it is still open.
    void open(const QString& name, const std::function<void(Driver)>& use, const Arguments& arguments = {});
    /// What to do in the next modal window that a form opens.
    void inNextWindow(const std::function<void(Driver)>& use);
    /// Ticks every paper of the IFTA report picker and previews them for samples 1 and 2. `atRange` may look at the
    /// window that asks for the samples first.
    void previewEveryIftaPaper(const std::function<void(Driver&)>& atRange = {});

    ScriptedDesktop desktop;
    Workspace workspace{store, context, paths, desktop};
};

} // namespace ordavo
