#pragma once

#include <QString>

namespace cartavel {

/// The file of the library, or the program, that this code was linked into; empty when the system will not say.
QString moduleFile();

/// A folder as the control's properties hold it. One that ends in either separator stays as it is.
QString withTrailingSeparator(const QString& folder);

} // namespace cartavel
