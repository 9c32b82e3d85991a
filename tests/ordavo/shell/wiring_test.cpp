#include "ordavo/sample/sample.h"
#include "tests/ordavo/shell/shell_test.h"

namespace ordavo::shell {
namespace {

using Wiring = ShellTest;

bool hasHelpPage(const QString& topic) {
    return QFile::exists(":/help/" + topic + ".html");
}

TEST_F(Wiring, EveryCommandOpensARegisteredFormAndEveryFormHasHelp) {
    sample::addSampleAudit(store, context);
    QString topic;
    const QObject listener;
    QObject::connect(&workspace, &Workspace::helpRequested, &listener, [&](const QString& asked) { topic = asked; });
    for (const QString& name : workspace.formNames()) {
        if (hasHelpPage(name) || name == "citylookup" || name.startsWith("frm")) // These open only over the trip map.
            continue;
        topic.clear();
        open(name, [](Driver form) { form.press(Qt::Key_F1); });
        EXPECT_TRUE(hasHelpPage(topic)) << qPrintable(name + " asks for " + topic);
    }

    // Where no form is registered, each command complains with the name of the one that it opens.
    Workspace formless(store, context, paths, desktop);
    const MainWindow bare(formless);
    for (QAction* action : bare.findChildren<QAction*>())
        emit action->triggered();
    const QStringList complaints = desktop.takeMessages().filter("There is no form named");
    EXPECT_FALSE(complaints.isEmpty());
    for (const QString& complaint : complaints)
        EXPECT_TRUE(workspace.has(complaint.section(' ', -1).chopped(1))) << qPrintable(complaint);
}

} // namespace
} // namespace ordavo::shell
