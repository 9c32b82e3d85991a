/*
 * Presents a cursor's rows to a table view, passing on the cursor's signals and turning each value
 * into text by its column's format. Painting goes through shown and total. A failed read sets
 * holdsReads_, after which rows not yet read show blank until readAgain is called, and readFailed
 * tells the owner once. Sums are worked out together on the first request and kept until the
 * cursor changes.
 */
#include "ordavo/ui/grid/grid_model.h"

#include "ordavo/ui/controls/long_lines.h"
#include "ordavo/ui/theme.h"

namespace ordavo {
namespace {

Field fieldOf(const Column& column, const Cursor& cursor) {
    if (!column.value)
        return cursor.table().field(column.field);
    // A worked-out column has no field to tell its kind, so its function is called once on the
    // cursor's current record as the model is built. The kind returned then settles the format for
    // good.
    const Value::Kind kind = column.value(cursor.current()).kind();
    return kind == Value::Kind::Number ? field::number(column.field) : Field{column.field, kind};
}

} // namespace

GridModel::GridModel(Cursor& cursor, Columns columns, QObject* parent)
    : QAbstractTableModel(parent), cursor_(cursor), columns_(std::move(columns)) {
    // formats_ runs parallel to columns_, and both are indexed by column number.
    for (const Column& column : columns_)
        formats_.emplace_back(fieldOf(column, cursor), column.mask);

    connect(&cursor, &Cursor::changed, this, [this] {
        totals_.reset();
        readAgain();
    });
    connect(&cursor, &Cursor::modelAboutToBeReset, this, &GridModel::beginResetModel);
    // Comes before endResetModel, because views ask for the rows again as the reset ends.
    connect(&cursor, &Cursor::modelReset, this, &GridModel::readAgain);
    connect(&cursor, &Cursor::modelReset, this, &GridModel::endResetModel);
    connect(&cursor, &Cursor::rowsAboutToBeInserted, this, &GridModel::beginInsertRows);
    connect(&cursor, &Cursor::rowsInserted, this, &GridModel::endInsertRows);
    connect(&cursor, &Cursor::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // Widened to the full row, since a worked-out column may depend on any field that changed.
        emit dataChanged(index(first.row(), 0), index(last.row(), columnCount() - 1));
    });
}

// Lets a failed read throw; painting uses shown, which catches it.
Value GridModel::value(const QModelIndex& index) const {
    const Column& column = columns_[index.column()];
    const Record& row = cursor_.row(index.row());
    return column.value ? column.value(row) : row[column.field];
}

std::optional<Value> GridModel::shown(const QModelIndex& index) const {
    // Rows that are already in memory go on showing while reads are held.
    if (holdsReads_ && !cursor_.isRead(index.row()))
        return std::nullopt;
    try {
        return value(index);
    } catch (const std::exception&) {
        failedToRead();
        return std::nullopt;
    }
}

void GridModel::failedToRead() const {
    // The exchange lets only the first of many failing cells call readFailed, so one repaint asks
    // for one retry.
    if (std::exchange(holdsReads_, true) || !readFailed)
        return;
    readFailed();
}

Decimal GridModel::total(int column) const {
    if (!totals_) { // All at once, which is one query where the cursor has rows still to read.
        // Filled locally and stored at the end: if a read throws halfway, totals_ stays empty and
        // the next call starts afresh.
        std::map<int, Decimal> totals;
        std::vector<FieldName> fields;
        std::vector<int> ofFields;
        for (int index = 0; index < columnCount(); ++index) {
            const Column& summed = columns_[index];
            if (summed.total && !summed.value) {
                fields.push_back(summed.field);
                ofFields.push_back(index);
            } else if (summed.total) {
                Decimal& total = totals[index];
                for (const Record& row : cursor_.rows())
                    total += summed.value(row).number();
            }
        }
        // Sums come back in the order of fields, and ofFields maps each one to its column.
        const std::vector<Decimal> sums = cursor_.sums(fields);
        for (std::size_t field = 0; field < fields.size(); ++field)
            totals[ofFields[field]] = sums[field];
        totals_ = std::move(totals);
    }
    const auto found = totals_->find(column);
    // A column that is not summed gives a default Decimal.
    return found == totals_->end() ? Decimal() : found->second;
}

void GridModel::setHeading(int column, const QString& heading) {
    columns_[column].heading = heading;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= cursor_.count())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // The check box itself is drawn by the delegate, so no text may appear beside it;
        // assistive tools still get the value in words.
        if (role == Qt::DisplayRole && isCheckBox(column))
            return QString();
        const std::optional<Value> value = shown(index);
        const QString text = value ? formats_[column].show(*value) : QString();
        if (role != Qt::DisplayRole)
            return text;
        // Its first line shows, cut in its cell; measuring all of a long one would take seconds.
        const qsizetype lineEnd = text.indexOf(u'\n');
        return text.left(std::min(lineEnd < 0 ? text.size() : lineEnd, longestShownLine));
    }
    case Qt::TextAlignmentRole: return formats_[column].alignment().toInt();
    case Qt::ToolTipRole: return columns_[column].tip;
    case Qt::BackgroundRole: // Positions count from 1.
        return columns_[column].editable ? QColor(Qt::white)
                                         : QColor(column % 2 ? colours::evenColumn : colours::oddColumn);
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= columnCount())
        return {};
    return role == Qt::DisplayRole   ? columns_[section].heading
           : role == Qt::ToolTipRole ? columns_[section].tip
                                     : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Tells only whether the column takes typing; whether it may be changed just now is asked in
    // Grid::edit. Check boxes are left out because they are switched there without an editor.
    const bool typed = index.isValid() && columns_[index.column()].editable && !isCheckBox(index.column());
    return QAbstractTableModel::flags(index) | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace ordavo
