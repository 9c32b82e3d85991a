#pragma once

#include <QDate>
#include <QStringList>

class QDialog;
class QUrl;
class QWidget;

namespace ordavo {

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    enum class Icon { None, Information, Question, Exclamation, Stop };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };

    QString text;
    QString title = "Ordavo";
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0;
};

/// The program's main window, beneath whichever of its forms is in front; null before it shows.
QWidget* mainWindow();

/// Everything that waits for the auditor or leaves the program. Tests put a scripted one in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual Answer show(QWidget* parent, const Message& message);
    /// A passing notice, which needs no answer.
    virtual void notice(const QString& text);
    /// Shows the window and returns when it has been closed.
    virtual void runModal(QDialog& window);

    // These give an empty text when the auditor cancels. `start` is a folder or a proposed file.
    virtual QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& start,
                                     const QString& filter);
    /// Asks before it accepts a file that exists.
    virtual QString chooseFileToSave(QWidget* parent, const QString& title, const QString& start,
                                     const QString& filter);
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& start);

    virtual QDate today() const;
    /// The bell: for a key that a box refuses, and before an error.
    virtual void beep();

    /// Opens a document or a web address in the desktop's own program.
    virtual bool open(const QUrl& url);
    /// Opens documents in the desktop's own programs, never starting one while another is still opening: a program
    /// that takes several files gets them all at once, another one after the other.
    virtual bool openTogether(const QStringList& files);
    /// Starts a program and lets it run on its own.
    virtual bool start(const QString& program, const QStringList& arguments);
};

} // namespace ordavo
