#include "ordavo/shell/start_up.h"

#include "ordavo/exchange/backup/copy_tables.h"
#include "ordavo/store/settings.h"

#include <QFileInfo>

namespace ordavo::shell {

std::unique_ptr<Store> startUp(const Paths& paths, Context& context) {
    // Beside a database that is there, the folders are made only once it has been accepted: a refusal leaves nothing.
    if (!QFileInfo::exists(paths.database()))
        paths.create();
    auto store = std::make_unique<Store>(paths.database());
    paths.create();
    // The store's lock keeps out another copy that could be using them.
    exchange::removeLeftovers(paths);
    loadSettings(*store, context);
    return store;
}

} // namespace ordavo::shell
