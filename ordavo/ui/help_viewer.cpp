/*
 * Shows the HTML pages of the :/help resources beside a list that keywords filter. listPages()
 * reads the pages once and keeps file name and searchable text in the list items, so narrowTo()
 * searches without opening files again. List and page follow each other through two signals:
 * choosing a topic loads its page, and a newly loaded page, also one reached by a link, selects
 * its topic. Viewers are made in over(), which keeps one for each owning window.
 */
#include "ordavo/ui/help_viewer.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/workspace.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

namespace ordavo {
namespace {

enum Role { fileRole = Qt::UserRole, wordsRole };

constexpr auto pageStyle =
    "h1 { color: #265c9e; font-size: x-large; } h2 { color: #265c9e; font-size: large; margin-top: 14px; }"
    "p, li { line-height: 125%; } th { text-align: left; } td, th { padding: 3px 10px 3px 0; }";

} // namespace

HelpViewer& HelpViewer::over(QWidget& mainWindow) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &mainWindow;
    // Direct children only: a deeper search from the main window could return the viewer that
    // belongs to one of its child forms.
    auto* viewer = owner->findChild<HelpViewer*>({}, Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

void HelpViewer::answerRequests(Workspace& workspace, QWidget* mainWindow) {
    // The connection ends with this object, so the lambda cannot run with a pointer to a destroyed
    // main window.
    QObject* lifetime = mainWindow ? static_cast<QObject*>(mainWindow) : &workspace;
    QObject::connect(&workspace, &Workspace::helpRequested, lifetime, [mainWindow](const QString& topic) {
        if (QWidget* beneath = mainWindow ? mainWindow : QApplication::activeModalWidget())
            over(*beneath).showTopic(topic);
    });
}

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent), search_(new QLineEdit), topics_(new QListWidget), page_(new QTextBrowser) {
    setWindowTitle("Ordavo Help");
    search_->setPlaceholderText("Search by keyword");
    search_->setClearButtonEnabled(true);
    topics_->setWordWrap(true);
    topics_->setSpacing(2);
    topics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page_->setOpenExternalLinks(true);
    // QTextDocument applies a default style sheet only to HTML set afterwards, so this comes
    // before the first page.
    page_->document()->setDefaultStyleSheet(pageStyle);
    page_->document()->setDocumentMargin(16);
    auto* close = new QPushButton("&Close");
    // Buttons in a QDialog are auto-default, and Enter in the search field would otherwise press
    // Close.
    close->setAutoDefault(false);
    arrange(this, {row({{column({search_, topics_}), 2}, {page_, 5}}), row({stretch, close})});
    resize(980, 620);
    listPages();

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::narrowTo);
    connect(topics_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* topic) {
        // Comparing file names ends the round trip with the handler below. It also keeps the place
        // in the page when a link led to "orders.html#totals": the file name has no fragment, so
        // the page is not loaded again from its top.
        if (topic && page_->source().fileName() != topic->data(fileRole))
            page_->setSource("qrc:/help/" + topic->data(fileRole).toString());
    });
    connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        const QAbstractItemModel& list = *topics_->model();
        // A page that is not in the list gives an invalid index, which clears the selection; the
        // handler above ignores the null topic.
        topics_->setCurrentIndex(
            list.match(list.index(0, 0), fileRole, source.fileName(), 1, Qt::MatchExactly).value(0));
    });
}

void HelpViewer::listPages() {
    static const QRegularExpression keywords(R"re(<meta name="keywords" content="([^"]*)")re");
    for (const QFileInfo& entry : QDir(":/help").entryInfoList({"*.html"})) {
        QFile file(entry.filePath());
        const QString html = file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        QTextDocument page;
        page.setHtml(html);
        auto* topic = new QListWidgetItem(page.metaInformation(QTextDocument::DocumentTitle), topics_);
        topic->setData(fileRole, entry.fileName());
        // captured(1) is empty for a page without the keywords tag, which is then found by its
        // text alone.
        topic->setData(wordsRole, keywords.match(html).captured(1) + ' ' + page.toPlainText());
    }
    topics_->sortItems();
}

// Hides the topics that lack any of the words, then opens the topmost one whose title holds them
// all, or else the topmost one left. The loop runs upwards so that later, higher rows win. For
// "print" with Orders (in its text), Printing and Reports (in its text), Reports is taken first,
// Printing replaces it by its title, and Orders cannot replace Printing.
void HelpViewer::narrowTo(const QString& keywords) {
    const QStringList words = keywords.split(' ', Qt::SkipEmptyParts);
    QListWidgetItem* best = nullptr;
    for (int row = topics_->count() - 1; row >= 0; --row) {
        QListWidgetItem* topic = topics_->item(row);
        const auto holdsAll = [&](const QString& text) {
            return std::ranges::all_of(words,
                                       [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
        };
        topic->setHidden(!holdsAll(topic->text() + ' ' + topic->data(wordsRole).toString()));
        if (!topic->isHidden() && (!best || holdsAll(topic->text()) || !holdsAll(best->text())))
            best = topic;
    }
    // With no words every topic shows and the page stays as it is.
    if (best && !words.isEmpty())
        topics_->setCurrentItem(best);
}

void HelpViewer::showTopic(const QString& topic) {
    // Clearing the search unhides every topic, so the one about to be selected is visible.
    search_->clear();
    const QString path = "/help/" + topic + ".html";
    page_->setSource(QFile::exists(':' + path) ? "qrc:" + path : "qrc:/help/index.html");
}

void HelpViewer::startSearch() {
    showTopic("index");
    search_->setFocus();
}

} // namespace ordavo
