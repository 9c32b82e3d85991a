/*
 * Finds the file that holds this code by asking dladdr about the address of moduleFile itself, and
 * completes folder paths with a separator.
 */
#include "cartavel/routing/module_paths.h"

#include <QDir>

#include <dlfcn.h>

namespace cartavel {

QString moduleFile() {
    Dl_info module{};
    if (dladdr(reinterpret_cast<void*>(&moduleFile), &module) == 0 || !module.dli_fname)
        return {};
    return QFile::decodeName(module.dli_fname);
}

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + QDir::separator();
}

} // namespace cartavel
