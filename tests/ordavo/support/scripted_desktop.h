#pragma once

#include "ordavo/ui/desktop.h"

#include <QUrl>

#include <deque>
#include <functional>

namespace ordavo {

/// A desktop that notes what it is asked and answers as the test has arranged.
class ScriptedDesktop : public Desktop {
public:
    ~ScriptedDesktop() override;

    /// For the next questions. Without one: Yes, Ignore, or Cancel where the question is whether to retry.
    std::deque<Answer> answers;
    /// What the auditor does at each question before answering it, such as making a folder that was missing.
    std::function<void()> beforeAnswering;
    /// For the next file and folder dialogs. Without one: cancelled.
    std::deque<QString> files;
    /// What to do in the next modal windows, each closed afterwards if it is still open. Without one: closed at once.
    std::deque<std::function<void(QDialog&)>> visits;
    QDate date{2024, 12, 15};

    QStringList messages, titles, notices, windows, started;
    int beeps = 0;
    QList<QUrl> opened;
    /// The files of each call that opened several together.
    QList<QStringList> together;

    /// The messages since the last call.
    QStringList takeMessages() { return std::exchange(messages, {}); }

    Answer show(QWidget* parent, const Message& message) override;
    void notice(const QString& text) override { notices << text; }
    void runModal(QDialog& window) override;
    QString chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&) override { return nextFile(); }
    QString chooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override { return nextFile(); }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return nextFile(); }
    QDate today() const override { return date; }
    void beep() override { ++beeps; }
    bool open(const QUrl& url) override;
    bool openTogether(const QStringList& files) override;
    bool start(const QString& program, const QStringList& arguments) override;

private:
    QString nextFile();
};

/// Shows the window and waits until it has the keyboard.
void activate(QWidget& window);

} // namespace ordavo
