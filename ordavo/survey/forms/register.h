#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ordavo {
class Workspace;
}

namespace ordavo::survey {

struct ZipPlace {
    QString city; ///< In proper case, as is the county.
    QString jurisdiction;
    QString county;
};

/// Finds the place of a five-character zip code for the purchase forms; nothing when it is not known.
using ZipLookup = std::function<std::optional<ZipPlace>(const QString& zip)>;

/// Without `lookUpZip`, zip codes are found on the map.
void registerForms(Workspace& workspace, ZipLookup lookUpZip = {});

} // namespace ordavo::survey
