// ordavo-page: shows an author a layout or a template as it now stands in the checkout, filled with invented rows.

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/print/expression/expression.h"
#include "ordavo/print/files.h"
#include "ordavo/print/markup/sets_read.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/paper.h"
#include "ordavo/print/word/definitions.h"
#include "ordavo/print/word/rtf.h"
#include "ordavo/print/word/template_compiler.h"
#include "ordavo/store/schema.h"
#include "ordavo/store/settings.h"
#include "ordavo/store/store.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

using namespace ordavo;
using namespace ordavo::print;

namespace {

// Enough for several groups: numbers and dates change every ten rows, texts every twenty, so the
// smaller groups nest within the larger.
constexpr int inventedRows = 60;

Value invented(const Field& field, int row) {
    const int tenth = row / 10;
    switch (field.kind) {
    case Value::Kind::Number:
        // Narrow numbers run from 1 to 6 over sixty rows, each repeated ten times, which gives
        // groups something to gather. A field without a width gets 0.
        if (field.width < 5)
            return field.width > 0 ? 1 + tenth : 0;
        // The length of the name enters the sum, so that columns differ, yet each run gives the
        // same figures. Row 0 of a field with a five-letter name gives 3 * 7919 * 16 = 380112
        // before scaling.
        return Decimal::fromScaled((row + 3) * 7919 * qint64(field.name.size() + 11) % 4999999, 2);
    // Ends of quarters: rows 0 to 9 get the last day of March 2024, rows 10 to 19 the last day of
    // June.
    case Value::Kind::Date: return QDate(2024, 1, 1).addMonths(3 * (tenth + 1)).addDays(-1);
    case Value::Kind::DateTime: return QDateTime::currentDateTime();
    case Value::Kind::Logical: return row % 3 == 0;
    case Value::Kind::Text: break;
    }
    if (field.isMemo())
        return row % 4 == 0 ? "A remark of the auditor's, which may run on for a sentence or two." : "";
    return field.width <= 2 ? "QZ" : QString("%1 %2").arg(properCase(field.name.c_str())).arg(row / 20 + 1);
}

/// "if_qtr", or "if_qtr,total,name:" for a table with a further number and a further text.
Records inventedSet(const QString& description, int count) {
    // The first name is the table to start from; those after it become additional fields, and a
    // colon at the end makes one a text.
    QStringList names = description.split(',');
    const QString table = names.takeFirst();
    std::vector<Field> more;
    for (const QString& name : names)
        more.push_back(name.endsWith(':') ? field::text(name.chopped(1).toStdString(), 30)
                                          : field::number(name.toStdString(), 2));
    const TablePtr shape = extendTable(*schema::table(table.toStdString()), "invented", more);
    Records rows(count, Record(shape));
    for (int row = 0; row < count; ++row) {
        for (const Field& field : shape->fields())
            rows[row].set(field.name, invented(field, row));
    }
    return rows;
}

PrintData inventedData(const QStringList& arguments) {
    // Declared before the store, so that the folder is removed only after the store is gone.
    const QTemporaryDir home;
    Store store(home.filePath("empty.sqlite"));
    Context context;
    loadSettings(store, context);
    context.chooseAudit(inventedSet("taxpayer", 1).front());
    PrintData data = auditData(store, context, QDate::currentDate());
    // These sets have a single row each; the ones named on the command line get sixty.
    for (const QString table : {"taxpayer", "taxpayer_irp", "taxdue", "contacts"})
        data.add("v_" + table, inventedSet(table, 1));
    data.add("v_contact_main", inventedSet("contacts", 1));
    // Arguments take effect in order, so an expression can use the sets and variables given before
    // it, but not those after it.
    for (const QString& argument : arguments) {
        // Only the first equals sign divides: "X:=a=b" gives the name "X:" and the expression
        // "a=b".
        const QString name = argument.section('=', 0, 0), rest = argument.section('=', 1);
        if (name.endsWith(':'))
            data.set(name.chopped(1), Expression(rest)(Scope(data)));
        else
            data.select(name, inventedSet(rest, inventedRows));
    }
    return data;
}

QString writeSample(const QString& name, const PrintData& data) {
    // A name that is no template is taken for a layout and printed as PDF; a template becomes a
    // filled Word document.
    if (!sources::names(sources::Kind::Template).contains(name, Qt::CaseInsensitive)) {
        Paper(name, data).writePdf(name + ".pdf");
        return name + ".pdf";
    }
    const QString source = sources::text(sources::Kind::Template, name);
    const CompiledTemplate compiled = compileTemplate(name, source);
    QMap<QString, QString> values;
    try {
        for (const auto& [bookmark, tablefield] : compiled.definitions.asKeyValueRange())
            values.insert(bookmark.toUpper(), bookmarkValue(tablefield, data));
    } catch (const Error&) {
        // Checks the whole markup for missing names. If this throws, its error replaces the first
        // one; otherwise the first is thrown on.
        refuseMissingNames(parseMarkup(name, source), data);
        throw;
    }
    writeFile(name + ".doc", fillBookmarks(compiled.rtf, values, name));
    return name + ".doc";
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application is made, which picks its platform then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::cerr << "usage: ordavo-page NAME [SET=TABLE[,number][,text:]...]... [VARIABLE:=EXPRESSION]...\n";
        // Wrong usage ends with 2, a failure while making the sample with 1.
        return 2;
    }
    try {
        // Must come first, as the sample is looked up among these sources.
        sources::readFrom(DATA_FOLDER);
        std::cout << writeSample(arguments[1], inventedData(arguments.mid(2))).toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
