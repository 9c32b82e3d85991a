#pragma once

#include "ordavo/core/paths.h"
#include "ordavo/print/print_data.h"

#include <QMap>

namespace ordavo {
class Store;
}

// An audit's letters, made from templates such as "QZ_Waiver.dot". Each function throws Error.

namespace ordavo::print {

/// Supplies what is missing of one of the program's templates: its file, its row in `wordrptslist`, its rows in
/// `wordrpts`. What an agency has edited stays. Does nothing for a template that is the agency's own.
void installTemplate(Store& store, const Paths& paths, const QString& dotName);

struct BookmarkValues {
    QMap<QString, QString> values; ///< By name in upper case.
    QStringList failures;          ///< A sentence for each definition that failed, and kept its stored text as value.
};

/// The values of a template's bookmarks; nothing unless it has exactly one row in `wordrptslist`.
std::optional<BookmarkValues> fillbookmarklist(Store& store, const QString& dotName, const PrintData& data);

struct AuditDocument {
    QString path;
    bool isNew = false;
};

/// The document that the audit of `v_taxpayer` lists for this template, untouched; else a new one, saved and listed.
AuditDocument auditDocument(Store& store, const Paths& paths, const QString& dotName, const PrintData& data,
                            const QMap<QString, QString>& values);

} // namespace ordavo::print
