/*
 * Shows the names of one table in an editable grid, to be corrected, deleted singly or cleared at
 * once. The NameList decides the table, the field and the wording. Edits and single deletions go
 * through the cursor, while Delete All works on the store directly.
 */
#include "ordavo/shell/forms/name_list_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::shell {

NameListForm::NameListForm(const Opening& opening, const NameList& list) : WorkForm(opening, list.caption) {
    setHelpTopic("clear_vendor");
    Cursor& names = openCursor(QString::fromStdString(list.table), Query(list.table).orderBy(list.field));
    auto* grid = new Grid(*this, names,
                          {{.heading = list.heading,
                            .field = list.field,
                            .editable = true,
                            .edited = [&names] { names.commit(); },
                            .width = 48}});

    auto* deleteOne = new Button(*this, "Delete One", [&names] { names.removeCurrent(); });
    // The list is captured by value, because the click comes after the constructor's reference may
    // have ended.
    auto* deleteAll = new Button(*this, "Delete All", [this, list] {
        const bool emptied = runAction([&] {
            // The query has no condition, so it removes all rows before the kept name is put back.
            store().remove(Query(list.table));
            if (!list.keptName.isEmpty())
                store().insert(list.table, {{list.field, list.keptName}});
        });
        // After a failure the form stays open.
        if (emptied)
            accept();
    });
    arrange(this, {caption(list.question),
                   {grid, 1},
                   row({deleteOne, deleteAll, stretch, new Button(*this, "&OK", [this] { requestClose(); })})});
}

} // namespace ordavo::shell
