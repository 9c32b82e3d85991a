/*
 * Carries a form from its opening to its close and keeps what it shows in step with its cursors.
 * prepare() links the tab stops, refreshes, lets start() refuse, refreshes again, then sizes and
 * places the window. Actions go through attempt(), which catches a failure, asks what to do and
 * ends in refreshform(): cursors first, then the refreshing() hook, then the controls. A cursor's
 * signals merely queue such a refresh for the event loop. done() sets closed_, after which a
 * refresh or a second done() returns at once.
 */
#include "ordavo/ui/work_form.h"

#include "ordavo/store/store_error.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/form_control.h"
#include "ordavo/ui/record_bar.h"
#include "ordavo/ui/window_hints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

namespace ordavo {
namespace {

// Taken off the screen's available area, because resize() sets a size without the frame: 1920 by
// 1040 leaves a form at most 1904 by 1000.
constexpr QMargins roomForFrame(8, 32, 8, 8);

// Takes the last two names before the first bracket: "bool ordavo::WorkForm::save()" gives
// "WorkForm::save". Without a match the result is empty.
QString methodName(const std::source_location& where) {
    static const QRegularExpression qualifiedName(R"((\w+(?:::\w+)?)\()");
    return qualifiedName.match(where.function_name()).captured(1);
}

// An empty result means that the failure did not come from a trigger; report() then shows the full
// prompt instead of the short warning.
QString triggerFailure(const std::exception& error) {
    const auto* refusal = dynamic_cast<const StoreError*>(&error);
    if (!refusal || refusal->cause != StoreError::Cause::Trigger)
        return {};
    return refusal->action == StoreError::Action::Insert   ? "Insert trigger failed!"
           : refusal->action == StoreError::Action::Delete ? "Delete trigger failed!"
                                                           : "Update trigger failed!";
}

} // namespace

// Controls register in the order they are built, which is also the order in which they are
// refreshed and written back. The form keeps a plain pointer and does not own the control through
// it.
FormControl::FormControl(WorkForm& form) : form_(form) {
    form_.controls_.push_back(this);
}

// Without this the next refresh would call a control that is gone. The form's controls_ must still
// exist here, which is why ~WorkForm deletes the child widgets itself.
FormControl::~FormControl() {
    std::erase(form_.controls_, this);
}

WorkForm::WorkForm(const Opening& opening, const QString& caption)
    : QDialog(opening.parent), workspace_(opening.workspace), arguments_(opening.arguments), helpTopic_(opening.name) {
    setObjectName(opening.name);
    setWindowTitle(caption);
    setModal(true);
    // CustomizeWindowHint drops Qt's default buttons, so the title bar gets what is listed here: a
    // title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The empty action is run for the refresh that ends attempt(), which also shows a failure of
    // that refresh. A form still being built or already closed is left alone.
    connect(&workspace_, &Workspace::formClosed, this, [this] {
        if (prepared_ && !closed_)
            attempt([] {});
    });
}

WorkForm::~WorkForm() {
    // The controls look at the form and its cursors, so they go first, and nothing may call back into them.
    closed_ = true;
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // Looked up afresh each time round, since deleting one child may delete others that a list
    // made beforehand would still name.
    while (QWidget* child = findChild<QWidget*>({}, Qt::FindDirectChildrenOnly))
        delete child;
}

bool WorkForm::prepare() {
    // Qt makes a dialog's buttons auto-default, so Enter in a field would press one. keyPressEvent
    // gives Enter its own meaning here.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    const QWidgetList stops = tabStops(*this);
    // Linked pair by pair from the front: stops a, b, c give (a, b), then (b, c).
    for (qsizetype index = 1; index < stops.size(); ++index)
        setTabOrder(stops[index - 1], stops[index]);
    // Must come before the refresh, which does nothing on an unprepared form. start() thus finds
    // the cursors up to date.
    prepared_ = true;
    refreshform();
    // start() may also close the form itself, for instance when an error in it is answered with
    // Abort; such a form must not be shown.
    if (!start() || closed_)
        return false;
    refreshform();
    // Left to itself, a window opens at no more than two thirds of the screen, which would cut wide lists off.
    if (!testAttribute(Qt::WA_Resized) && sizeHint().isValid())
        resize(sizeHint().boundedTo(screen()->availableSize().shrunkBy(roomForFrame)));
    // Its size follows what its contents ask for, as a page that needs more room is shown, but never the user's.
    if (fixedSize_ && layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (!testAttribute(Qt::WA_Moved))
        centreOverMainWindow();
    if (!focusWidget())
        focusFirst([](QWidget* stop) { return !qobject_cast<QTabBar*>(stop); });
    return true;
}

// Does nothing without a visible main window, and leaves the placing to the window system.
void WorkForm::centreOverMainWindow() {
    QWidget* main = parentWidget();
    // Climbs from window to window, so a form opened over another form is still centred on the
    // outermost one.
    while (main && main->parentWidget())
        main = main->parentWidget()->window();
    if (!main || !main->isVisible())
        return;
    // Placed here, not left to the window manager, which may put it in a corner.
    const QMargins frame(main->geometry().left() - main->frameGeometry().left(),
                         main->geometry().top() - main->frameGeometry().top(),
                         main->frameGeometry().right() - main->geometry().right(),
                         main->frameGeometry().bottom() - main->geometry().bottom());
    // This window has no frame yet, so the main window's is borrowed. move() places a window by
    // its frame, hence the margins are part of the rectangle.
    QRect placed = rect().marginsAdded(frame);
    placed.moveCenter(main->frameGeometry().center());
    const QRect room = main->screen()->availableGeometry();
    // std::clamp needs its lower bound not above its upper. For a window 2000 wide on a screen
    // from 0 to 1919 the upper bound would be -81; std::max makes it 0, so the top left corner
    // stays in view.
    placed.moveTopLeft({std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())),
                        std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height()))});
    move(placed.topLeft());
}

void WorkForm::focusFirst(const std::function<bool(QWidget*)>& suits) {
    for (QWidget* stop : tabStops(*this)) {
        // isVisibleTo() asks whether the stop will show once the form does; isVisible() would be
        // false for all of them before that.
        if (stop->isEnabled() && stop->isVisibleTo(this) && stop->focusPolicy() & Qt::TabFocus && suits(stop))
            return stop->setFocus(Qt::TabFocusReason);
    }
}

Cursor& WorkForm::openView(const QString& name) {
    // The view is built from the context on each call of this function, so a cursor that asks
    // again gets the context as it then is. The name is captured as a copy.
    return openCursor(name, [this, viewName = name.toStdString()] { return view(viewName, context()); });
}

// The form owns the cursor as its QObject parent. The alias becomes the object name, by which
// borrow() finds it from a form opened over this one.
Cursor& WorkForm::openCursor(const QString& alias, std::function<Query()> query) {
    auto* cursor = new Cursor(store(), std::move(query), this);
    cursor->setObjectName(alias);
    return adopt(*cursor);
}

Cursor& WorkForm::openCursor(const QString& alias, const Query& query) {
    return openCursor(alias, [query] { return query; });
}

Cursor& WorkForm::openScratch(TablePtr shape) {
    auto* cursor = new Cursor(std::move(shape), this);
    cursor->setObjectName(QString::fromStdString(cursor->table().name()));
    return adopt(*cursor);
}

// The nearest opener that has the alias wins, and the form's own cursors are not searched. The
// cursor still belongs to that opener, yet it joins this form's list, so commitAll() and the
// refreshes here take it in too.
Cursor& WorkForm::borrow(const QString& alias) {
    for (QObject* opener = parent(); opener; opener = opener->parent()) {
        if (auto* cursor = opener->findChild<Cursor*>(alias, Qt::FindDirectChildrenOnly))
            return adopt(*cursor);
    }
    throw std::logic_error("No form beneath this one has the cursor " + alias.toStdString() + ".");
}

// The first cursor adopted becomes the work cursor, so the order in which a form opens its cursors
// matters.
Cursor& WorkForm::adopt(Cursor& cursor) {
    cursors_.push_back(&cursor);
    connect(&cursor, &Cursor::moved, this, &WorkForm::refreshSoon);
    connect(&cursor, &Cursor::changed, this, &WorkForm::refreshSoon);
    return cursor;
}

// The transaction lies inside attempt(), so a failure has left it before the prompt appears, and
// Retry runs the whole action in a new one.
bool WorkForm::runAction(const Action& action, std::source_location where) {
    return attempt([&] { store().transaction(action); }, where);
}

bool WorkForm::attempt(const Action& action, std::source_location where) {
    if (store().inTransaction()) { // A step of a larger action, with which it succeeds or fails.
        // An exception passes through to the attempt() that began the larger action. Nothing is
        // refreshed either until that one ends.
        action();
        return true;
    }
    bool succeeded = false;
    // Starts as if Retry had been answered. Success or Ignore ends the loop, the latter with
    // false; Abort also closes the form, without asking mayClose().
    for (Answer answer = Answer::Retry; !succeeded && answer == Answer::Retry;) {
        try {
            action();
            succeeded = true;
        } catch (const std::exception& error) {
            answer = report(error, where);
        }
        if (answer == Answer::Abort)
            done(Rejected);
    }
    // Clears what statusLine() left behind. A closed form must not put its title back in the main
    // window's status line.
    if (statusBox_ && !statusBox_->text().isEmpty()) {
        statusBox_->clear();
        emit workspace_.statusChanged(closed_ ? QString() : windowTitle());
    }
    // A failure here is shown but does not change the result: the action itself has succeeded or
    // failed by now.
    try {
        refreshform();
    } catch (const std::exception& error) {
        inform(QString::fromUtf8(error.what()), "An error has occurred", Message::Icon::Stop);
    }
    return succeeded;
}

Answer WorkForm::report(const std::exception& error, const std::source_location& where) {
    desktop().beep();
    // A refusal by a trigger gets a plain warning and counts as Ignore, so the form stays open and
    // nothing is retried.
    if (const QString text = triggerFailure(error); !text.isEmpty()) {
        warn(text);
        return Answer::Ignore;
    }
    const QString text =
        QString::fromUtf8(error.what()) + "\nMethod: " + methodName(where) + "\nLine: " + QString::number(where.line());
    constexpr int ignoreButton = 2;
    return ask({text, "An error has occurred", Message::Icon::Stop, Message::Buttons::AbortRetryIgnore, ignoreButton});
}

void WorkForm::refreshform() {
    // refreshing_ stops a refresh from starting another within itself, and the rollback below
    // clears it even when a cursor throws.
    if (refreshing_ || closed_ || !prepared_)
        return;
    const QScopedValueRollback busy(refreshing_, true);
    for (Cursor* cursor : cursors_)
        cursor->refresh();
    refreshing();
    refreshControls();
}

void WorkForm::refreshControls() {
    // Cleared first: this refresh covers what the cursors signalled so far, and a queued one then
    // does nothing. A change made by a control below sets it again.
    refreshDue_ = false;
    for (std::size_t index = 0; index < controls_.size(); ++index) // A refresh may add controls.
        controls_[index]->refresh();
}

void WorkForm::refreshSoon() {
    // A loop that moves a cursor a hundred times queues one refresh, not a hundred.
    if (std::exchange(refreshDue_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Inside a transaction, as when statusLine() lets events run, the refresh is dropped; the
        // action's own attempt() makes one at its end.
        if (refreshDue_ && !store().inTransaction())
            attempt([] {});
        // Cleared even where no refresh took place; left set, it would keep refreshSoon() from
        // queuing another.
        refreshDue_ = false;
    });
}

bool WorkForm::writebuffer() {
    // Stops at the first refusal, so the controls after it have not written back.
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (!controls_[index]->writeBack())
            return false;
    }
    return true;
}

void WorkForm::refuseEntry(const QString& why) {
    desktop().beep();
    if (!why.isEmpty())
        notice(why);
}

bool WorkForm::holdsStorableValues() {
    return std::ranges::all_of(controls_, &FormControl::holdsStorableValue);
}

void WorkForm::commitAll() {
    // One transaction for them all, so that a failure in the third cursor does not leave the first
    // two stored.
    store().transaction([&] {
        for (Cursor* cursor : cursors_)
            cursor->commit();
    });
}

bool WorkForm::storeEdits() {
    return takeStorableEntries() && runAction([this] { commitAll(); });
}

void WorkForm::revertEdits() {
    // Typed text goes first, so that it cannot be written back over the reverted row. Only the
    // work cursor is reverted; edits in the others stay.
    for (FormControl* control : controls_)
        control->discardTyping();
    if (!cursors_.empty())
        workCursor().revert();
}

bool WorkForm::openForm(const QString& name, const Arguments& arguments) {
    return workspace_.open(name, this, arguments);
}

bool WorkForm::runChild(WorkForm& child) {
    if (store().inTransaction())
        throw std::logic_error("A form cannot open inside a transaction: what it saved could still be rolled back.");
    if (child.helpTopic_.isEmpty())
        child.helpTopic_ = helpTopic_;
    // A form that refuses to open keeps its initial result, Rejected, and so gives false.
    if (child.prepare())
        desktop().runModal(child);
    return child.result() == Accepted;
}

void WorkForm::showBeside(std::unique_ptr<WorkForm> child) {
    if (child->helpTopic_.isEmpty())
        child->helpTopic_ = helpTopic_;
    child->setModal(false);
    child->setAttribute(Qt::WA_DeleteOnClose);
    // Ownership passes to Qt only once the form is ready; WA_DeleteOnClose then deletes it. A form
    // that refuses is deleted by the unique_ptr.
    if (child->prepare())
        child.release()->show();
}

Answer WorkForm::ask(const Message& message) {
    return desktop().show(this, message);
}

void WorkForm::inform(const QString& text, const QString& title, Message::Icon icon) {
    ask({text, title, icon});
}

bool WorkForm::confirm(const QString& text, const QString& title) {
    return ask({text, title, Message::Icon::Question, Message::Buttons::YesNo}) == Answer::Yes;
}

QLabel* WorkForm::statusBox() {
    if (!statusBox_) {
        statusBox_ = new QLabel(this);
        statusBox_->setObjectName("text1");
        statusBox_->setTextFormat(Qt::PlainText);
        // Ignored lets a long message be cut off rather than widen a form that takes the size of
        // its contents.
        statusBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    return statusBox_;
}

StatusLine WorkForm::statusLine() {
    return [this, sinceShown = QElapsedTimer()](const QString& text) mutable {
        constexpr int shortestShowing = 50; // Milliseconds; painting every step would slow the work down.
        // The first call shows its text, as the timer is not yet valid. Later ones are dropped,
        // not kept: steps at 0, 20, 40 and 60 ms show the first and the last.
        if (sinceShown.isValid() && !sinceShown.hasExpired(shortestShowing))
            return;
        sinceShown.start();
        if (statusBox_)
            statusBox_->setText(text);
        emit workspace_.statusChanged(text);
        // Lets the text be painted while keys and clicks wait, so the user cannot start something
        // else in the middle of the action.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

bool WorkForm::isEditing() const {
    return recordBar_ && recordBar_->isEditing();
}

bool WorkForm::hasOpenField() const {
    return std::ranges::any_of(controls_, &FormControl::isOpen);
}

// Climbs through the openers to the form that holds the session's settings. If A opened B and B
// opened C, C gives A, or B where B keeps its own session.
const WorkForm& WorkForm::sessionForm() const {
    const auto* opener = ownSession_ ? nullptr : qobject_cast<const WorkForm*>(parentWidget());
    return opener ? opener->sessionForm() : *this;
}

// closeBox_ also makes reject() refuse, so Escape and Ctrl+F4 stop working along with the button.
// Qt hides a shown window whose flags change, so this belongs before showing.
void WorkForm::removeCloseBox() {
    closeBox_ = false;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// Does not look at closeBox_, so a form's own buttons can close it where reject() would not.
void WorkForm::requestClose() {
    attempt([this] {
        if (mayClose())
            done(Rejected);
    });
}

bool WorkForm::mayClose() {
    return !addmode || settlePendingRow();
}

// The title bar's close arrives here too, through QDialog. When this refuses, the form stays
// visible and the close event is ignored.
void WorkForm::reject() {
    if (closeBox_ && !store().inTransaction() && (!recordBar_ || recordBar_->allowsClosing()))
        requestClose();
}

void WorkForm::done(int result) {
    // Set before anything else, so that nothing below can refresh the form or close it again.
    if (std::exchange(closed_, true))
        return;
    for (FormControl* control : controls_)
        control->discardTyping();
    emit workspace_.statusChanged({});
    QDialog::done(result);
}

void WorkForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the window is mapped, so that the window manager reads the hints as it takes the window.
    if (!event->spontaneous())
        describeTitleBar(*this, movable_);
}

void WorkForm::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (movable_)
        return;
    // The program's own moves come as they are made; the window system's, such as a drag, come from outside.
    if (!event->spontaneous()) {
        // Moves by the program, the one below included, set the place to return to.
        placed_ = pos();
    } else if (placed_ && pos() != *placed_) {
        if (!keepPlace_) {
            keepPlace_ = new QTimer(this);
            keepPlace_->setSingleShot(true);
            keepPlace_->setInterval(50); // A drag is undone once it rests.
            connect(keepPlace_, &QTimer::timeout, this, [this] {
                if (placed_ && pos() != *placed_)
                    move(*placed_);
            });
        }
        // Restarted by each step of a drag, so it runs out 50 ms after the last one.
        keepPlace_->start();
    }
}

void WorkForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A form without a minimise button may be minimised all the same by a window manager, and with it the windows it
    // was opened over: they all come back at once. One with the button, such as the report preview, stays minimised.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !(windowFlags() & Qt::WindowMinimizeButtonHint))
        QTimer::singleShot(0, this, [this] {
            QWidgetList owners;
            for (QWidget* window = this; window;
                 window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
                owners.prepend(window);
            // Outermost first, so each window is back before those over it. Other state, such as
            // maximised, is kept.
            for (QWidget* window : owners)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
}

bool WorkForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // An empty tip means that the pointer has left the item, so the form's title returns.
        emit workspace_.statusChanged(tip.isEmpty() ? windowTitle() : tip);
        return true;
    }
    if (event->type() == QEvent::WindowActivate && !closed_)
        emit workspace_.statusChanged(windowTitle());
    return QDialog::event(event);
}

// Gets the keys that the focused widget did not use. For Escape the order counts: writebuffer()
// hands typed text to the cursor, so that isEdited() sees it, and an edit in any cursor, borrowed
// ones included, keeps the form open.
void WorkForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F1) {
        emit workspace_.helpRequested(helpTopic_);
    } else if (key == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        reject();
    } else if (key == Qt::Key_Escape) {
        // Too easily pressed to be allowed to drop anything.
        if (!isEditing() && writebuffer() && std::ranges::none_of(cursors_, &Cursor::isEdited))
            reject();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            focusNextPrevChild(true);
    } else {
        QDialog::keyPressEvent(event);
    }
}

bool WorkForm::focusNextPrevChild(bool next) {
    // A field is checked before the focus leaves it, and its own handler may send the focus elsewhere.
    const QWidget* before = focusWidget();
    // True tells Qt that the key has been dealt with, so the focus stays where it is or where the
    // handler put it.
    if (!refreshing_ && !closed_ && (!writebuffer() || focusWidget() != before))
        return true;
    return QDialog::focusNextPrevChild(next);
}

} // namespace ordavo
