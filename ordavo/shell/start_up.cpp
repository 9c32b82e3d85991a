#include "ordavo/shell/start_up.h"

#include "ordavo/exchange/backup/copy_tables.h"
#include "ordavo/store/settings.h"

namespace ordavo::shell {

std::unique_ptr<Store> startUp(const Paths& paths, Context& context) {
    paths.create();
    auto store = std::make_unique<Store>(paths.database());
    // The store's lock keeps out another copy that could be using them.
    exchange::removeLeftovers(paths);
    loadSettings(*store, context);
    return store;
}

} // namespace ordavo::shell
