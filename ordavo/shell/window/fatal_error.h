#pragma once

#include <QString>

#include <exception>
#include <source_location>

namespace ordavo {
class Workspace;
}

namespace ordavo::shell {

/// Reports an error that no form has taken, and ends the program. `routine` says what was running.
void errHandler(Workspace& workspace, const std::exception& error, const QString& routine,
                std::source_location where = std::source_location::current());

} // namespace ordavo::shell
