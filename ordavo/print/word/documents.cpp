/*
 * Sets up letter templates in the store and on disk, works out their bookmarks' values and writes
 * the filled letter of an audit. installTemplate() compiles a template into its file and rows;
 * fillbookmarklist() reads those rows and gives a value for each definition; auditDocument() puts
 * the values into the template's text and lists the result in `wordlist`. They share no state but
 * the store and the folders of Paths. Definitions in `wordrpts` are found by bookmark name alone,
 * so templates share them.
 */
#include "ordavo/print/word/documents.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/print/files.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/word/definitions.h"
#include "ordavo/print/word/rtf.h"
#include "ordavo/print/word/template_compiler.h"
#include "ordavo/store/store.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

// Only the last extension goes: "A.B.dot" gives "A.B".
QString stemOf(const QString& dotName) {
    return QFileInfo(dotName.trimmed()).completeBaseName();
}

QString templatePath(const Paths& paths, const QString& dotName) {
    return paths.resolve(paths.templates() + '/' + Paths::safeName(dotName));
}

Query configurationOf(const QString& dotName) {
    return Query("wordrptslist").whereSame("reportname", dotName);
}

/// The first row of each name decides.
QMap<QString, QString> storedDefinitions(Store& store) {
    QMap<QString, QString> definitions;
    for (const Record& row : store.load(Query("wordrpts"))) {
        // insert() would replace the earlier value, so a name already held is skipped.
        if (!definitions.contains(row.code("bookmark")))
            definitions.insert(row.code("bookmark"), row.text("tablefield"));
    }
    return definitions;
}

// Only adds: a bookmark that has a definition keeps it, even one that came with another template.
void storeBookmarks(Store& store, const QString& dotName, const QMap<QString, QString>& definitions) {
    const QMap<QString, QString> known = storedDefinitions(store);
    Record list =
        store.first(configurationOf(dotName)).value_or(Store::create("wordrptslist", {{"reportname", dotName}}));
    QStringList names = bookmarkNames(list.text("bookmarklist"));
    for (const auto& [name, tablefield] : definitions.asKeyValueRange()) {
        names.append(normalized(name));
        if (!known.contains(normalized(name)))
            store.insert("wordrpts", {{"bookmark", name}, {"tablefield", tablefield}});
    }
    names.removeDuplicates();
    list.set("bookmarklist", names.join(", "));
    store.save(list);
}

/// A carrier's audits have one name, so each after the first gets a suffix.
QString documentName(Store& store, const Paths& paths, const QString& auditId, const QString& base) {
    // For the base "X" this takes "X.doc" and "X_2.doc", but not "X_B.doc". A match among the
    // audit's own rows is reused, so the audit comes back to the same document.
    const QRegularExpression ofThisTemplate('^' + QRegularExpression::escape(base) + R"((_\d+)?\.doc$)",
                                            QRegularExpression::CaseInsensitiveOption);
    for (const Record& entry : store.load(ofAudit("wordlist", auditId))) {
        if (entry.text("filename").contains(ofThisTemplate))
            return entry.text("filename");
    }
    // A name is free only when neither a file nor a row of any audit has it: with "X.doc" and
    // "X_2.doc" taken, the result is "X_3.doc".
    for (int number = 1;; ++number) {
        QString name = base + (number > 1 ? '_' + QString::number(number) : QString()) + ".doc";
        if (!QFileInfo::exists(paths.resolve(paths.documents() + '/' + name)) &&
            store.count(Query("wordlist").whereSame("filename", name)) == 0)
            return name;
    }
}

} // namespace

void installTemplate(Store& store, const Paths& paths, const QString& dotName) {
    const QStringList stems = sources::names(sources::Kind::Template);
    const auto stem = std::ranges::find_if(stems, [&](const QString& own) { return sameText(own, stemOf(dotName)); });
    if (stem == stems.end())
        return;
    const QString ownName = *stem + ".dot", path = templatePath(paths, ownName);
    const bool hasFile = QFileInfo::exists(path);
    if (hasFile && store.count(configurationOf(ownName)) > 0)
        return;
    const CompiledTemplate compiled = compileTemplate(*stem, sources::text(sources::Kind::Template, *stem));
    // The file is written last, so an error while the rows are being stored leaves no file behind.
    store.transaction([&] {
        storeBookmarks(store, ownName, compiled.definitions);
        paths.create();
        if (!hasFile)
            writeFile(path, compiled.rtf);
    });
}

std::optional<BookmarkValues> fillbookmarklist(Store& store, const QString& dotName, const PrintData& data) {
    const Records configurations = store.load(configurationOf(dotName));
    if (configurations.size() != 1)
        return std::nullopt;
    const QMap<QString, QString> definitions = storedDefinitions(store);
    BookmarkValues result;
    for (const QString& name : bookmarkNames(configurations.front().text("bookmarklist"))) {
        // A listed name without a definition gets no value, so filling leaves the template's text
        // there as it is.
        if (!definitions.contains(name))
            continue;
        // An exception costs only this bookmark its value; the loop goes on with the others.
        try {
            result.values.insert(name, bookmarkValue(definitions[name], data));
        } catch (const std::exception& error) {
            result.values.insert(name, definitions[name].trimmed());
            result.failures.append(name + ": " + QString::fromUtf8(error.what()));
        }
    }
    return result;
}

AuditDocument auditDocument(Store& store, const Paths& paths, const QString& dotName, const PrintData& data,
                            const QMap<QString, QString>& values) {
    const Records& audits = data.rowSet("v_taxpayer").rows;
    if (audits.empty())
        throw Error("No audit is chosen.");
    const Record& audit = audits.front();
    const QString stem = stemOf(dotName).toUpper();
    const QString prefix = stem.contains("IRP") ? "IR_R_" : "IF_R_";
    const QString name = documentName(store, paths, audit.keyid(),
                                      Paths::safeName(prefix + '_' + audit.text("name").trimmed() + '_' + stem));
    const QString path = paths.resolve(paths.documents() + '/' + name);
    // Returns before the template is read and leaves `values` unused, so edits made in the
    // document survive.
    if (QFileInfo::exists(path))
        return {path, false};

    const QString source = templatePath(paths, dotName);
    // Done ahead of the transaction: a damaged template throws here, while nothing is listed yet.
    const QByteArray document = fillBookmarks(readFile(source), values, source);
    store.transaction([&] {
        // The row can exist though its file is gone. documentName() then gave the listed name, and
        // only the file is made again.
        if (store.count(ofAudit("wordlist", audit.keyid()).whereSame("filename", name)) == 0) {
            store.insert("wordlist", {{"taxpayerid", audit.keyid()},
                                      {"key", createguid()},
                                      {"taxtype", audit["taxtypecode"]},
                                      {"image", "doc"},
                                      {"users_filename", stem + ".doc"},
                                      {"filename", name},
                                      {"pkey", 1},
                                      {"type", "R"}});
        }
        writeFile(path, document);
    });
    return {path, true};
}

} // namespace ordavo::print
