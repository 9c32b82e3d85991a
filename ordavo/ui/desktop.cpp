/*
 * Talks to the user and the desktop for the rest of the program: message boxes, file dialogs,
 * passing notices and the start of other programs. Messages, the two file choosers and runModal go
 * through runOver, which blocks in an event loop and then activates the window that was in front.
 * A notice does not block; shownNotice holds the one on show, and the next notice or message
 * deletes it first. On Unix other than macOS, documents opened together are grouped by command and
 * queued, so openTogether may return before all have started.
 */
#include "ordavo/ui/desktop.h"

#include "ordavo/ui/desktop_programs.h"
#include "ordavo/ui/file_dialog_labels.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace ordavo {
namespace {

constexpr int noticeMilliseconds = 2500;

/// The passing notice on show, if any. It stands above every window, so a message closes it rather than sit under it.
QPointer<QLabel> shownNotice;

QMessageBox::Icon iconOf(Message::Icon icon) {
    switch (icon) {
    case Message::Icon::Information: return QMessageBox::Information;
    case Message::Icon::Question: return QMessageBox::Question;
    case Message::Icon::Exclamation: return QMessageBox::Warning;
    case Message::Icon::Stop: return QMessageBox::Critical;
    case Message::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

/// The last one is the answer of the Esc key.
std::vector<Choice> choicesOf(Message::Buttons buttons) {
    const Choice ok{QMessageBox::Ok, Answer::Ok};
    const Choice cancel{QMessageBox::Cancel, Answer::Cancel};
    const Choice yes{QMessageBox::Yes, Answer::Yes};
    const Choice no{QMessageBox::No, Answer::No};
    // The order matters twice: Message::defaultButton is an index into this list, and the last
    // entry is also the answer when the box closes without a listed button. With YesNoCancel, a
    // defaultButton of 1 makes No the default.
    switch (buttons) {
    case Message::Buttons::OkCancel: return {ok, cancel};
    case Message::Buttons::YesNo: return {yes, no};
    case Message::Buttons::YesNoCancel: return {yes, no, cancel};
    case Message::Buttons::AbortRetryIgnore:
        return {{QMessageBox::Abort, Answer::Abort},
                {QMessageBox::Retry, Answer::Retry},
                {QMessageBox::Ignore, Answer::Ignore}};
    case Message::Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, cancel};
    case Message::Buttons::Ok: break;
    }
    return {ok};
}

/// Runs a modal window and gives its opener the keys back, which a desktop without a window manager would not do.
int runOver(QWidget* opener, QDialog& window) {
    // Held weakly, because other events run while the window is open and may destroy the opener.
    const QPointer<QWidget> previous = opener ? opener->window() : QApplication::activeWindow();
    const int result = window.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return result;
}

QString chosenFile(QFileDialog& dialog) {
    FileDialogLabels::applyTo(dialog);
    // At its own size and widths the dialog cuts the sizes, kinds and dates of the files short.
    dialog.resize(820, 500);
    // The first column takes the width left over, the others fit their contents. The last must not
    // stretch as well, or it would claim part of that width.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    return runOver(dialog.parentWidget(), dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

// Takes the active window, then the active modal one, then the first visible QMainWindow, and
// climbs through the parents. From a message box over a form over the main window it reaches the
// main window.
QWidget* mainWindow() {
    // Just after a message box has closed, no window is active.
    QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::activeModalWidget();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!window && top->isVisible() && qobject_cast<QMainWindow*>(top))
            window = top;
    }
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

Answer Desktop::show(QWidget* parent, const Message& message) {
    delete shownNotice;
    const std::vector<Choice> choices = choicesOf(message.buttons);
    QMessageBox box(iconOf(message.icon), message.title, message.text, QMessageBox::NoButton,
                    parent && parent->isVisible() ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (const Choice& choice : choices)
        box.addButton(choice.first);
    box.setDefaultButton(choices.at(message.defaultButton).first);
    box.setEscapeButton(choices.back().first);
    // Some titles are whole sentences, which the box must be wide enough to show.
    constexpr int titleBarButtons = 150;
    // An empty row across all columns forces the width, since the box sizes itself by its text and
    // not by its title. A title 400 pixels wide gives 400 * 5 / 4 + 150 = 650 pixels. The layout
    // owns the spacer.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
        auto* spacer = new QSpacerItem(box.fontMetrics().horizontalAdvance(message.title) * 5 / 4 + titleBarButtons, 0,
                                       QSizePolicy::Fixed);
        layout->addItem(spacer, layout->rowCount(), 0, 1, layout->columnCount());
    }
    const auto chosen =
        std::ranges::find(choices, QMessageBox::StandardButton(runOver(box.parentWidget(), box)), &Choice::first);
    return chosen == choices.end() ? choices.back().second : chosen->second;
}

void Desktop::notice(const QString& text) {
    delete shownNotice;
    QWidget* main = mainWindow();
    QLabel* shown = shownNotice = new QLabel(text, main, Qt::ToolTip);
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet("background: #23364d; color: white; padding: 10px 18px;");
    // The size must be settled before the move, which centres the label by its own rectangle. As a
    // tool tip it is a window, so it is placed in screen coordinates.
    shown->adjustSize();
    if (main)
        shown->move(main->geometry().center() - shown->rect().center());
    shown->show();
    // Tied to the label: when a newer notice or a message deletes it early, the timer goes with it
    // and cannot cut the newer notice short.
    QTimer::singleShot(noticeMilliseconds, shown, &QObject::deleteLater);
}

void Desktop::runModal(QDialog& window) {
    runOver(window.parentWidget(), window);
}

QString Desktop::chooseFileToOpen(QWidget* parent, const QString& title, const QString& start, const QString& filter) {
    QFileDialog dialog(parent, title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

QString Desktop::chooseFileToSave(QWidget* parent, const QString& title, const QString& start, const QString& filter) {
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog);
}

QString Desktop::chooseFolder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

QDate Desktop::today() const {
    return QDate::currentDate();
}

void Desktop::beep() {
    QApplication::beep();
}

bool Desktop::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool Desktop::openTogether(const QStringList& files) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // An office suite started for each of many documents at once starts several times over.
    static OneAtATime programs(std::chrono::seconds(8));
    // A vector keeps the commands in the order in which the files first need them. For a.odt,
    // b.pdf and c.odt, with one command for each type, the first gets a.odt and c.odt, the second
    // b.pdf.
    std::vector<std::pair<QString, QStringList>> byCommand;
    QHash<QString, QString> commands;
    for (const QString& file : files) {
        const QString type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
        // An empty answer is stored too, so a type without a program is not looked up again for
        // its next file.
        if (!commands.contains(type))
            commands.insert(type, desktopCommandFor(type));
        const QString command = commands[type].isEmpty() ? "xdg-open %f" : commands[type];
        // Compared by command and not by type, so different types that open with the same command
        // share a group.
        const auto same = std::ranges::find(byCommand, command, &std::pair<QString, QStringList>::first);
        (same == byCommand.end() ? byCommand.emplace_back(command, QStringList()) : *same).second << file;
    }
    std::vector<Launch> launches;
    for (const auto& [command, opened] : byCommand)
        std::ranges::move(launchesOf(command, opened), std::back_inserter(launches));
    return programs.start(std::move(launches));
#else
    // Stops at the first file that cannot be opened and leaves the rest; an empty list counts as
    // success.
    return std::ranges::all_of(files, [this](const QString& file) { return open(QUrl::fromLocalFile(file)); });
#endif
}

bool Desktop::start(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace ordavo
