/*
 * Works out which row sets, selected rows and variables a markup needs, and refuses data that
 * lacks them. A Reader first walks the whole tree and only gathers names; result() sorts them
 * afterwards, because a name that is doubtful in one place may be settled by another. The flag
 * outermost, handed down the walk, tells whether an expression stands outside the rows of every
 * table and loop. refuseMissing() puts all that is lacking into one error.
 */
#include "ordavo/print/markup/sets_read.h"

#include "ordavo/core/error.h"
#include "ordavo/store/schema.h"

#include <QSet>

namespace ordavo::print {
namespace {

bool isStoredField(const QString& name) {
    static const QSet<QString> fields = [] {
        QSet<QString> all;
        for (const schema::StoredTable& stored : schema::tables()) {
            for (const Field& field : stored.table->fields())
                all.insert(QString::fromStdString(field.name));
        }
        return all;
    }();
    return fields.contains(name);
}

/// "a", "a and b", "a, b and c".
QString listed(const QStringList& names) {
    return names.size() < 2 ? names.value(0) : names.mid(0, names.size() - 1).join(", ") + " and " + names.last();
}

/// Gathers the names of every expression, and whether each stands on no rows of its own.
class Reader {
public:
    explicit Reader(const Markup& markup) {
        // All three parts are walked before result() decides anything, so a set named in the
        // footer can settle a name in the header.
        for (const Blocks* part : {&markup.header, &markup.body, &markup.footer})
            blocks(*part, true);
    }

    SetsRead result(const PrintData& data) const {
        SetsRead read{sets_, overSelected_};
        const PrintData::RowSet* selected = data.find(data.selected());
        const auto isField = [&](const QString& name) {
            return fields_.contains(name) || isStoredField(name) ||
                   (selected && selected->shape && selected->shape->has(name.toStdString()));
        };
        for (const QString& name : setsOrFields_) {
            // A name that fails this test is taken for a field and is not reported.
            if (sets_.contains(name) || data.find(name) || !(isField(name) || outerNames_.contains(name)))
                read.sets.append(name);
        }
        for (const QString& name : outerNames_) {
            // A definition counts wherever it stands, even in a branch or below the line that
            // reads it.
            if (definitions_.contains(name) || name == u"page" || name == u"pages" || data.variable(name))
                continue;
            // Outside all rows a field can only come from the selected ones, so reading it means
            // that they are needed. Variables of the data were skipped above and thus win over
            // fields of the same name.
            if (isField(name))
                read.overSelected = true;
            else
                read.variables.append(name);
        }
        read.variables.sort();
        read.variables.removeDuplicates();
        read.sets.sort();
        read.sets.removeDuplicates();
        return read;
    }

private:
    // Sets count wherever they are read. A plain name stays open when outermost, but on rows it is
    // noted as a field, so one read only there is never reported as an unset variable.
    void expression(const Expression& expression, bool outermost) {
        if (!expression)
            return;
        const Expression::Names& names = expression.names();
        sets_ += names.sets;
        setsOrFields_ += names.setsOrFields;
        fields_ += names.rowFields;
        (outermost ? outerNames_ : fields_) += names.plain;
        overSelected_ |= outermost && names.overPlace;
    }

    void text(const Text& text, bool outermost) {
        for (const Span& span : text)
            expression(span.value, outermost);
    }

    void rows(const RowChoice& rows, bool outermost) {
        // A table or loop that names no set runs over the selected rows.
        if (rows.set.isEmpty())
            overSelected_ |= outermost;
        else
            sets_.append(rows.set);
        // Both are worked out on the rows, so their names are fields even when the table itself is
        // outermost.
        expression(rows.where, false);
        expression(rows.by, false);
    }

    void blocks(const Blocks& blocks, bool outermost) {
        for (const Block& block : blocks)
            std::visit([&](const auto& content) { visit(content, outermost); }, block.content);
    }

    void visit(const Paragraph& paragraph, bool outermost) { text(paragraph.text, outermost); }
    void visit(const Answer& answer, bool outermost) { text(answer.text, outermost); }
    void visit(const Grid& grid, bool outermost) {
        for (const Grid::Cell& cell : grid.row.cells)
            text(cell.text, outermost);
    }
    void visit(const Schedule& table, bool outermost) {
        rows(table.rows, outermost);
        for (const Schedule::Column& column : table.columns) {
            text(column.heading, false);
            expression(column.value, false);
            expression(column.total, false);
        }
        for (const Schedule::Group& group : table.groups) {
            expression(group.key, false);
            text(group.heading, false);
            text(group.total, false);
        }
        for (const Text* part : {&table.note, &table.total, &table.empty})
            text(*part, false);
    }
    void visit(const Definition& definition, bool outermost) {
        definitions_.append(definition.name);
        expression(definition.value, outermost);
    }
    void visit(const Condition& condition, bool outermost) {
        expression(condition.test, outermost);
        // Both branches are walked whatever the test would give, so a set read only after @else is
        // required too.
        blocks(condition.then, outermost);
        blocks(condition.otherwise, outermost);
    }
    void visit(const Loop& loop, bool outermost) {
        rows(loop.rows, outermost);
        // Here the flag drops: names in the body may be fields of the loop's rows.
        blocks(loop.body, false);
    }
    void visit(const Together& together, bool outermost) { blocks(together.body, outermost); }
    void visit(const Space&, bool) {}
    void visit(const Rule&, bool) {}
    void visit(const NewPage&, bool) {}

    QStringList sets_, setsOrFields_;
    QStringList fields_;     ///< Read on rows.
    QStringList outerNames_; ///< Read where there are no rows but the selected ones.
    QStringList definitions_;
    bool overSelected_ = false;
};

} // namespace

SetsRead setsRead(const Markup& markup, const PrintData& data) {
    return Reader(markup).result(data);
}

namespace {

void refuseMissing(const Markup& markup, const PrintData& data, bool variablesAlone) {
    const SetsRead read = setsRead(markup, data);
    QStringList missing;
    for (const QString& set : read.sets) {
        if (!data.find(set))
            missing.append(set);
    }
    const bool noSelection = read.overSelected && !data.find(data.selected());
    // Beyond this return at least one reason holds, and each adds an entry to lacks, so takeLast()
    // below finds one.
    if (missing.isEmpty() && !noSelection && (!variablesAlone || read.variables.isEmpty()))
        return; // A name alone is better told with the line that reads it.
    QString reads = read.sets.isEmpty()
                        ? QString()
                        : QString(read.sets.size() == 1 ? "the row set %1" : "the row sets %1").arg(listed(read.sets));
    if (read.overSelected)
        reads += reads.isEmpty() ? "the selected rows" : ", and the selected rows";
    QStringList lacks;
    if (!missing.isEmpty())
        lacks.append(listed(missing) + (missing.size() == 1 ? " is missing" : " are missing"));
    if (noSelection)
        lacks.append("no rows are selected");
    // Unset variables are told along with a missing set even when variablesAlone is false; the
    // flag only decides whether they are reason enough to refuse.
    if (!read.variables.isEmpty())
        lacks.append(QString(read.variables.size() == 1 ? "the variable %1 is not set" : "the variables %1 are not set")
                         .arg(listed(read.variables)));
    // If "gaps" reads the sets a and b and the selected rows, and has neither b nor a selection,
    // this gives "gaps reads the row sets a and b, and the selected rows: b is missing, and no
    // rows are selected."
    const QString last = lacks.takeLast();
    throw Error(QString("%1 reads %2: %3.")
                    .arg(markup.name, reads.isEmpty() ? "no row set" : reads,
                         lacks.isEmpty() ? last : lacks.join(", ") + ", and " + last));
}

} // namespace

void refuseMissingSets(const Markup& markup, const PrintData& data) {
    refuseMissing(markup, data, false);
}

void refuseMissingNames(const Markup& markup, const PrintData& data) {
    refuseMissing(markup, data, true);
}

} // namespace ordavo::print
