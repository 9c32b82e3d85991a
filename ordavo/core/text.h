#pragma once

#include <QString>

namespace ordavo {

/// The form in which fuel types, jurisdiction codes and unit numbers are compared and grouped: trimmed, upper case.
QString normalized(const QString& text);

/// Whether two such codes are the same: "diesel " is "DIESEL".
bool sameText(QStringView left, QStringView right);

/// Each word with a capital and the rest small: "Flying Hill Fuel".
QString properCase(const QString& text);

/// A fresh row key: a GUID of 36 upper-case characters without braces.
QString createguid();

} // namespace ordavo
