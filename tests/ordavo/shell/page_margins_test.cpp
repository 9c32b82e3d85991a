#include "ordavo/store/schema.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/shell/sample_papers.h"

#include <QRegularExpression>

namespace ordavo::shell {
namespace {

TEST_F(SamplePapers, TheWidestCarrierNameStandsOnOneLineInEveryHeaderAndFooter) {
    const QString widest(schema::table("taxpayer")->field("name").width, 'W');
    store.update(view("v_taxpayer", context), {{"name", widest}});
    printEveryIftaPaper();
    printEveryIrpPaper();

    // Wrapped, the name would take lines of W's that end in no "…"; cut short, each line shows a good part of it.
    const QRegularExpression cutShort("(^| )W{25,}…( |$)");
    int named = 0;
    for (const print::Paper& paper : tray.papers) {
        for (const int page : paper.allPages()) {
            const QStringList lines = paper.marginLines(page).filter("WW");
            SCOPED_TRACE(
                QString("%1, page %2:\n%3").arg(paper.name()).arg(page + 1).arg(lines.join('\n')).toStdString());
            EXPECT_LE(lines.size(), 2);
            for (const QString& line : lines)
                EXPECT_TRUE(line.contains(cutShort));
            named += int(lines.size());
        }
    }
    EXPECT_GT(named, 100);
}

} // namespace
} // namespace ordavo::shell
