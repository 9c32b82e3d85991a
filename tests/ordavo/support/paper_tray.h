#pragma once

#include "ordavo/print/outlet.h"
#include "ordavo/ui/workspace.h"

#include <QDir>

namespace ordavo {

/// Collects what a workspace's forms preview or print, for as long as it lives. With $ORDAVO_SCREENSHOTS set, each
/// paper is also written there as a PDF file.
class PaperTray : public print::Outlet {
public:
    explicit PaperTray(Workspace& workspace) : Outlet(&workspace) {}

    std::vector<print::Paper> papers;
    std::vector<print::Output> outputs;
    QStringList names;

    void deliver(WorkForm&, const print::Paper& paper, print::Output output, const print::PrinterBlock&) override {
        papers.push_back(paper);
        outputs.push_back(output);
        names.append(paper.name());
        if (const QString folder = qEnvironmentVariable("ORDAVO_SCREENSHOTS"); !folder.isEmpty())
            paper.writePdf(QDir(folder).filePath(paper.name() + ".pdf"));
    }
};

} // namespace ordavo
