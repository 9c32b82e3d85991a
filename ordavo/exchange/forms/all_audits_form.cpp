/*
 * Lays out the window whose buttons open the backup and the restore of all audits as forms by
 * name.
 */
#include "ordavo/exchange/forms/all_audits_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"

namespace ordavo::exchange {

AllAuditsForm::AllAuditsForm(const Opening& opening)
    : WorkForm(opening, R"(Backup or Restore All From Quorvane\data\)") {
    setMovable(true);
    constexpr int roomForCaption = 480;
    // Accepts the form before it asks the workspace to quit; the handler still uses the form after
    // accept().
    auto* quit = new Button(*this, "&Close", [this] {
        accept();
        emit workspace().quitRequested();
    });
    arrange(this, {caption("Backs up all taxpayers.  Restores all taxpayers and overwrites all data."),
                   row({new Button(*this, "&Backup All ", [this] { openForm("exportbk2"); }),
                        new Button(*this, "&Restore All ", [this] { openForm("importbk2"); }), stretch,
                        quit->tip("Closes Ordavo.")})});
    setMinimumWidth(roomForCaption);
}

} // namespace ordavo::exchange
