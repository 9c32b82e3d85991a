/*
 * Fetches a layout from the table `reports` and parses it, after bringing the table up to date
 * with the program's own source. A layout is a set of rows sharing a key: a header with the name
 * and printer settings, and bands with the text. Even a layout just installed is read back from
 * its rows, so the table decides what is used.
 */
#include "ordavo/print/stored_layouts.h"

#include "ordavo/core/text.h"
#include "ordavo/print/markup/markup.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/printer_block.h"
#include "ordavo/store/store.h"

#include <QCryptographicHash>

namespace ordavo::print {
namespace {

constexpr int headerType = 1, headerCode = 53;
constexpr int bandType = 9, detailCode = 4;
const QString extension = ".layout";

// Blanks and line breaks at either end do not count as a change.
QString checksum(const QString& source) {
    return QCryptographicHash::hash(source.trimmed().toUtf8(), QCryptographicHash::Md5).toHex();
}

bool isHeader(const Record& row) {
    return row.integer("objtype") == headerType && row.integer("objcode") == headerCode;
}

Records rowsOf(Store& store, const QString& stem) {
    // Installed bands carry no name, so the named row serves to find the key and the key to find
    // the rest.
    const auto named = store.first(Query("reports").whereSame("name", stem + extension));
    return named ? store.load(Query("reports").where("key", named->text("key"))) : Records();
}

QString sourceOf(const Records& rows) {
    QStringList bands;
    for (const Record& row : rows) {
        if (row.integer("objtype") == bandType)
            bands.append(row.text("expr"));
    }
    return bands.join('\n');
}

/// The last row's `tag2` holds the checksum of the text as it was installed.
void install(Store& store, const QString& stem) {
    if (!sources::names(sources::Kind::Layout).contains(stem, Qt::CaseInsensitive))
        return;
    const QString source = sources::text(sources::Kind::Layout, stem);
    const Records rows = rowsOf(store, stem);
    if (!rows.empty()) {
        const QString installed = rows.back().text("tag2");
        // Nothing to do when the current source is the one installed, and nothing allowed when the
        // rows' text no longer matches its checksum, as it was edited. A last row without a
        // checksum counts as edited too.
        if (installed == checksum(source) || installed != checksum(sourceOf(rows)))
            return;
    }
    // Parsed before any row is touched, so a source that cannot be read throws with the old rows
    // still in place.
    const Markup layout = parseMarkup(stem, source);
    if (!layout.stored)
        return;
    const QString key = createguid();
    store.transaction([&] {
        for (const Record& row : rows)
            store.remove(row);
        store.insert("reports", {{"key", key},
                                 {"name", stem + extension},
                                 {"objtype", headerType},
                                 {"objcode", headerCode},
                                 {"expr", PrinterBlock::standard().withOrientation(layout.landscape).text()}});
        // The checksum is looked for in the last row, so the band goes in after the header.
        store.insert("reports", {{"key", key},
                                 {"objtype", bandType},
                                 {"objcode", detailCode},
                                 {"expr", source},
                                 {"tag2", checksum(source)}});
    });
}

} // namespace

std::optional<Markup> storedLayout(Store& store, const QString& name) {
    QString stem = name.trimmed();
    if (stem.endsWith(extension, Qt::CaseInsensitive))
        stem.chop(extension.size());
    install(store, stem);
    const Records rows = rowsOf(store, stem);
    if (rows.empty())
        return std::nullopt;
    Markup layout = parseMarkup(stem, sourceOf(rows));
    // A header that says nothing of the orientation means portrait; without any header row, the
    // orientation from the markup stands.
    if (const auto header = std::ranges::find_if(rows, isHeader); header != rows.end())
        layout.landscape = PrinterBlock(header->text("expr")).orientation().value_or(0) == PrinterBlock::landscape;
    return layout;
}

} // namespace ordavo::print
