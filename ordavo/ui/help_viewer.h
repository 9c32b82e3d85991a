#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace ordavo {

class Workspace;

/// The pages of ordavo/help, beside a list of them that a keyword narrows down.
class HelpViewer : public QDialog {
    Q_OBJECT

public:
    /// The viewer of the form in front, since a modal form would block any other; else that of the main window.
    static HelpViewer& over(QWidget& mainWindow);
    /// From now on shows the page that each form of the workspace asks for with F1. `mainWindow` is null in a program
    /// that has none, whose forms are all modal.
    static void answerRequests(Workspace& workspace, QWidget* mainWindow);

    /// The page of that name, or the contents when there is none.
    void showTopic(const QString& topic);
    void startSearch();

private:
    explicit HelpViewer(QWidget* parent);
    void listPages();
    void narrowTo(const QString& keywords);

    QLineEdit* search_;
    QListWidget* topics_;
    QTextBrowser* page_;
};

} // namespace ordavo
