#pragma once

#include "ordavo/ui/grid/grid.h"

/// What several of the registration forms show alike.
namespace ordavo::irp {

constexpr auto noteTitle = "Please Note...";
constexpr auto milesMask = "-999,999,999";
constexpr auto percentMask = "-999.99999";
constexpr auto typeLegend = "Type is A = actual, B = first yr. est., C = Second yr. est., D = Added";

/// The year `gyearirpid`, for a form that works on one year.
Cursor& openCurrentYear(WorkForm& form);
/// The first period that the carrier's profile names; nothing when it has no profile.
QString firstPeriod(const WorkForm& form);

/// A column of figures with their sum.
Column summed(const QString& heading, const char* field);
/// The same for figures that are worked out.
Column summed(const QString& heading, const char* name, const QString& mask, Decimal (*figure)(const Record&));
/// Base and change, without the exception miles.
Column factoredMilesColumn(const QString& heading);
Column factorColumn();

Grid* yearList(WorkForm& form, Cursor& years, const QString& accountHeading);

enum class Typing { AlongRows, DownColumns };

/// `first`, the total, and a column of miles for each heading. A row is totalled and stored as it is typed in.
Grid* periodGrid(WorkForm& form, Cursor& rows, const Column& first, const QStringList& headings,
                 Typing typing = Typing::AlongRows);

/// Asks, with No as the default, and deletes nothing itself.
bool confirmDeletion(WorkForm& form, const QString& question);

} // namespace ordavo::irp
