/*
 * Shows a cursor's rows as a table and keeps the view's current cell and the cursor's position in
 * step, both ways. A click or key reaches currentChanged, which commits an open editor and moves
 * the cursor; a move of the cursor comes back through followCursor, with following_ set so that it
 * is not taken for the auditor's. Typed text goes through takeTyped to change, and refused text
 * keeps its editor open. updateGeometries shares out the column widths and makes room for the
 * totals row. Reads that fail while painting are tried again from the event loop.
 */
#include "ordavo/ui/grid/grid.h"

#include "ordavo/ui/fitted_text.h"
#include "ordavo/ui/grid/cell_delegate.h"
#include "ordavo/ui/record_bar.h"
#include "ordavo/ui/theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

namespace ordavo {
namespace {

constexpr int rowHeightInPixels = 22;
constexpr int cellPadding = 14;
// Caps the width that sizeHint asks for, not the width the grid may be given.
constexpr int widestWish = 1180;

/// The width that a heading needs on at most two lines.
int wrappedWidth(const QFontMetrics& metrics, const QString& heading) {
    // A heading with its own line breaks is measured as it is broken, and no other break is tried.
    if (heading.contains('\n'))
        return metrics.size(0, heading).width();
    int narrowest = metrics.horizontalAdvance(heading);
    // Tries a break at each blank and keeps the one whose longer half is shortest: halves of 40
    // and 70 pixels need 70, halves of 60 and 50 need 60. A heading without a blank keeps its full
    // width.
    for (qsizetype blank = heading.indexOf(' '); blank > 0; blank = heading.indexOf(' ', blank + 1))
        narrowest = std::min(narrowest, std::max(metrics.horizontalAdvance(heading.left(blank)),
                                                 metrics.horizontalAdvance(heading.mid(blank + 1))));
    return narrowest;
}

/// Once a cell has been handed over, its editor counts as modified only if the text was no value.
bool holdsRefusedText(const QWidget* editor) {
    // The cast gives null for a null editor and for one that is no line edit, such as a drop-down
    // list, so neither ever counts as holding refused text.
    const auto* box = qobject_cast<const QLineEdit*>(editor);
    return box && box->isModified();
}

} // namespace

// The strip under the rows that shows the sums. It takes each column's position and width from the
// grid as it paints, so it stays in line when columns are dragged or scrolled, provided it is
// updated then.
class Grid::TotalsRow : public QWidget {
public:
    explicit TotalsRow(Grid& grid) : QWidget(&grid), grid_(grid) {}

    /// Boxes in place of painted sums, by column; null where a column has none.
    std::vector<QWidget*> boxes;

    void placeBoxes() {
        for (int column = 0; column < int(boxes.size()); ++column) {
            if (QWidget* box = boxes[column]) {
                // Starts one pixel down, which leaves the line along the strip's upper edge
                // uncovered. A hidden column has width 0, and its box is hidden with it.
                box->setGeometry(grid_.columnViewportPosition(column), 1, grid_.columnWidth(column), height() - 1);
                box->setVisible(grid_.columnWidth(column) > 0);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colours::totals);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        for (int column = 0; column < grid_.model_->columnCount(); ++column) {
            const QRect cell(grid_.columnViewportPosition(column), 0, grid_.columnWidth(column), height());
            // A column with a box is left out, or its sum would be painted behind the box as well.
            if (cell.isEmpty() || (column < int(boxes.size()) && boxes[column]))
                continue;
            painter.setPen(palette().mid().color());
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.setPen(colours::text);
            const Qt::Alignment side = grid_.columns()[column].total ? Qt::AlignRight : Qt::AlignLeft;
            drawFitted(painter, cell.adjusted(5, 0, -6, 0), int(side | Qt::AlignVCenter), grid_.totalText(column));
        }
        painter.setPen(palette().dark().color());
        painter.drawLine(0, 0, width(), 0);
    }

private:
    Grid& grid_;
};

Grid::Grid(WorkForm& form, Cursor& cursor, Columns columnList)
    : QTableView(&form), FormControl(form), cursor_(cursor),
      model_(new GridModel(cursor, std::move(columnList), this)) {
    setObjectName(cursor.objectName());
    // Before the rows come, so that the header does not go over every one of them again.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeightInPixels);
    verticalHeader()->setDefaultSectionSize(rowHeightInPixels);
    setModel(model_);
    // A read that fails as the rows are painted is reported just after, as a failure of the form's own code.
    model_->readFailed = [this] {
        // Set while the columns are measured again below. A row that still fails then must not
        // start another round, which would fail and measure without end.
        if (measuringAgain_)
            return;
        // Put off to the event loop, since this is called in the middle of painting, where neither
        // a message nor a fresh read belongs.
        QTimer::singleShot(0, this, [this] {
            if (this->form()
                    .store()
                    .inTransaction()) // Of an action still running, after which the rows are painted again.
                return model_->readAgain();
            // Reads the same rows outside of painting, so that the error reaches attempt. If it
            // fails again, readAgain is not called: the model goes on holding its reads, and the
            // repaint below shows blanks instead of failing once more.
            if (this->form().attempt([this] { readShown(); })) {
                model_->readAgain();
                // The columns may have been measured on the blanks of the rows that could not be read. Rows that
                // still cannot be read, out of view, leave them so rather than be tried again and again.
                widestTexts_.clear();
                {
                    const QScopedValueRollback measuring(measuringAgain_, true);
                    shareWidth();
                }
                // Measuring may itself have met a row that cannot be read and made the model hold
                // its reads again; this lets the rows in view be painted all the same.
                model_->readAgain();
            }
            viewport()->update();
            if (totals_)
                totals_->update();
        });
    };
    setItemDelegate(new CellDelegate(*model_, std::bind_front(&Grid::takeTyped, this),
                                     std::bind_front(&WorkForm::refuseEntry, &form), this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);

    QHeaderView& headings = *horizontalHeader();
    QFont small = font();
    small.setPixelSize(12);
    headings.setFont(small);
    headings.setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    headings.setFixedHeight(QFontMetrics(small).lineSpacing() * 2 + 8);
    headings.setHighlightSections(false);
    headings.setMinimumSectionSize(cellPadding);
    // The view selects a whole column when its heading is pressed; here a heading only sorts.
    disconnect(&headings, &QHeaderView::sectionPressed, this, nullptr);
    connect(&headings, &QHeaderView::sectionClicked, this, &Grid::sortBy);

    // totals_ stays null when no column is summed, and everything that uses it has to allow for
    // that.
    if (std::ranges::any_of(columns(), &Column::total)) {
        totals_ = new TotalsRow(*this);
        connect(&headings, &QHeaderView::sectionResized, totals_, [this] {
            totals_->placeBoxes();
            totals_->update();
        });
        connect(&cursor, &Cursor::changed, totals_, qOverload<>(&QWidget::update));
    }
    const auto forgetWidths = [this] { widestTexts_.clear(); };
    connect(&cursor, &Cursor::changed, this, forgetWidths);
    connect(&cursor, &Cursor::modelReset, this, forgetWidths);
    connect(&cursor, &Cursor::rowsInserted, this, forgetWidths);
    connect(&cursor, &Cursor::rowsRemoved, this, forgetWidths);
    connect(&cursor, &Cursor::moved, this, &Grid::followCursor);
    // The model, built in the initialiser list, connected itself to this signal earlier, and slots
    // run in the order of connection. Its own reset has therefore ended before followCursor asks
    // it for an index.
    connect(&cursor, &Cursor::modelReset, this, &Grid::followCursor);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // In an editable column a double click opens the editor instead, as the edit triggers say.
        if (!isEditable(index.column()))
            activate();
    });
    // Starts in the first entry column, so that typing can begin as soon as the grid has the
    // focus; without one, in column 0.
    const auto firstEditable = std::ranges::find_if(columns(), &Column::editable);
    currentColumn_ = firstEditable == columns().end() ? 0 : int(firstEditable - columns().begin());
}

Grid* Grid::onMove(Action action) {
    onMove_ = std::move(action);
    return this;
}

Grid* Grid::onActivate(Action action) {
    onActivate_ = std::move(action);
    return this;
}

Grid* Grid::leavesRowWhen(Condition mayLeave) {
    mayLeaveRow_ = std::move(mayLeave);
    return this;
}

Grid* Grid::onPastLastRow(Action action) {
    onPastLastRow_ = std::move(action);
    return this;
}

Grid* Grid::editableWhen(Condition condition) {
    editable_ = std::move(condition);
    return this;
}

Grid* Grid::totalsCaption(const QString& text) {
    totalsCaption_ = text;
    return this;
}

Grid* Grid::totalsIn(const std::function<QWidget*(int column)>& makeBox) {
    // Without a summed column there is no strip to hold boxes, and makeBox is never called.
    if (!totals_)
        return this;
    totals_->boxes.assign(columns().size(), nullptr);
    for (int column = 0; column < int(columns().size()); ++column) {
        if (columns()[column].total) {
            QWidget* box = totals_->boxes[column] = makeBox(column);
            box->setParent(totals_);
        }
    }
    // The strip is as high as its first box wants, so the geometry is worked out again once the
    // boxes exist.
    updateGeometries();
    return this;
}

QWidgetList Grid::totalBoxes() const {
    QWidgetList boxes;
    for (QWidget* box : totals_ ? totals_->boxes : std::vector<QWidget*>())
        if (box)
            boxes << box;
    return boxes;
}

Grid* Grid::preferRows(int rows) {
    preferredRows_ = rows;
    return this;
}

const Columns& Grid::columns() const {
    return model_->columns();
}

// Gives the first column of that name, and throws for an unknown one instead of returning -1, so
// callers can use the result as an index directly.
int Grid::columnOf(FieldName field) const {
    const auto found = std::ranges::find(columns(), field, &Column::field);
    if (found == columns().end())
        throw std::logic_error("The grid has no column " + std::string(field) + ".");
    return int(found - columns().begin());
}

void Grid::setHeading(FieldName field, const QString& heading) {
    if (columns()[columnOf(field)].heading == heading)
        return;
    model_->setHeading(columnOf(field), heading);
    // A signature is above 0 whenever there is a width to share, so 0 makes shareWidth set the
    // columns again even if the sum of their needs happens to be unchanged.
    sharedWidth_ = 0;
    shareWidth();
}

QString Grid::totalText(int column) const {
    if (!columns()[column].total)
        return column == 0 ? totalsCaption_ : QString();
    // While reads are held after a failure the sum stays blank, so that a repaint does not run the
    // failing query again.
    if (model_->holdsReads())
        return {};
    try {
        return model_->format(column).show(model_->total(column));
    } catch (const std::exception&) { // As the totals row is painted.
        // An exception must not leave a paint event. It is noted here, and the retry set up in the
        // constructor meets it again where it can be reported.
        model_->failedToRead();
        return {};
    }
}

// Calls the cursor directly instead of going through the model's data, which swallows errors: here
// they have to reach the caller's attempt.
void Grid::readShown() {
    const int last = rowAt(viewport()->height() - 1);
    // rowAt gives -1 where there is no row. At the bottom that means the rows end above it, so the
    // loop runs to the cursor's last one; in an empty grid it runs from 0 to -1, which is not at
    // all.
    for (int row = std::max(rowAt(0), 0); row <= (last < 0 ? cursor_.count() - 1 : last); ++row)
        cursor_.row(row);
    for (int column = 0; totals_ && column < model_->columnCount(); ++column) {
        if (columns()[column].total)
            model_->total(column);
    }
}

bool Grid::isEditable(int column) const {
    // A condition given to editableWhen replaces the form's own acceptsInput and is not added to
    // it.
    return column >= 0 && columns()[column].editable && (editable_ ? editable_() : form().acceptsInput());
}

void Grid::refresh() {
    const RecordBar* bar = form().recordBar();
    // A grid with entry columns is left enabled, since the editing may be going on in its own
    // cells.
    if (bar && &bar->cursor() == &cursor_ && std::ranges::none_of(columns(), &Column::editable))
        setEnabled(!bar->isEditing());
    followCursor();
    viewport()->update();
}

void Grid::followCursor() {
    // With no current row the wanted index is invalid, which clears the current cell and the
    // selection.
    const QModelIndex wanted = model_->index(cursor_.position(), currentColumn_);
    if (wanted == currentIndex() && (!wanted.isValid() || selectionModel()->isSelected(wanted)))
        return;
    // Makes currentChanged leave the cursor alone, since the cursor is where this move came from.
    const QScopedValueRollback busy(following_, true);
    const int sideways = horizontalScrollBar()->value();
    selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(wanted);
    // scrollTo also scrolls sideways to bring the column into view; following the cursor should
    // change just the rows in view.
    horizontalScrollBar()->setValue(sideways);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const int row = current.row();
    const int column = current.column();
    // The editor of the cell being left is committed before anything moves, so its value goes to
    // the row it was typed in.
    if (QWidget* editor = indexWidget(previous)) {
        commitData(editor);
        if (holdsRefusedText(editor) && !following_) {
            // The view is still changing its current cell, so going back waits until it has
            // finished. currentColumn_ has not been updated yet, which is why followCursor finds
            // the cell that was left. Tied to the editor, the call lapses if that is deleted
            // first.
            QTimer::singleShot(0, editor, [this, editor] {
                followCursor();
                editor->setFocus();
            });
            return;
        }
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint); // The view would close it as Enter does.
    }
    QTableView::currentChanged(current, previous);
    if (following_ || row < 0)
        return;
    // Kept even when the row does not change: followCursor, Tab and Enter all start from this
    // column.
    currentColumn_ = column;
    if (row == cursor_.position() || form().isRefreshing())
        return;
    // A field that has just refused to be left holds the cursor on its row, as does a row that may not be left.
    if (!form().hasOpenField() && (!mayLeaveRow_ || mayLeaveRow_())) {
        // If moveTo throws, onMove_ is skipped, so it runs only with the cursor on the new row.
        form().attempt([&] {
            cursor_.moveTo(row);
            if (onMove_)
                onMove_();
        });
    }
    QTimer::singleShot(0, this, &Grid::followCursor); // The view selects the clicked row after this, moved or not.
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The clicked row may not have become the cursor's, when the row before it could not be left.
    // No cell is then edited in a row that is not current.
    if (!isEditable(index.column()) || index.row() != cursor_.position())
        return false;
    if (!model_->isCheckBox(index.column()))
        return QTableView::edit(index, trigger, event);

    // A check box has no editor; its value is turned over here, whatever the trigger. Only a left
    // button's release or the space bar counts, so a double click's other events or a typed letter
    // leave it as it is.
    const bool clicked = event && event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool pressed =
        event && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (clicked || pressed)
        change(index, !model_->value(index).flag());
    return clicked || pressed;
}

void Grid::takeTyped(const QModelIndex& index, const QString& text) {
    const EntryFormat& format = model_->format(index.column());
    const Column& column = columns()[index.column()];
    const std::optional<Value> value = format.read(text);
    // The column's own check is asked only about text that could be read as a value.
    const std::optional<QString> why =
        value && column.refuses ? column.refuses(cursor_.row(index.row()), *value) : std::nullopt;
    if (value && !why)
        return change(index, *value);
    // writeBack learns of the refusal from this flag; the modified mark on the line edit is what
    // makes closeEditor and currentChanged keep it open.
    cellRefused_ = true;
    if (auto* box = qobject_cast<QLineEdit*>(indexWidget(index)))
        box->setModified(true);
    if (why)
        form().refuseEntry(*why);
    else if (format.holdsMisplacedComma(text))
        form().refuseEntry(EntryFormat::misplacedComma);
    else
        form().notice("Invalid input.");
}

void Grid::change(const QModelIndex& index, const Value& value) {
    const Column& column = columns()[index.column()];
    const int row = index.row();
    // Any failure in here, whether in moving, setting or the column's edited action, counts as a
    // refusal, so writeBack then returns false. The move comes first because set writes to the
    // cursor's current row.
    cellRefused_ = !form().attempt([&] {
        cursor_.moveTo(row);
        cursor_.set(column.field, value);
        if (column.edited)
            column.edited();
    });
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (holdsRefusedText(editor) && hint != QAbstractItemDelegate::RevertModelCache)
        return; // It stays until it is corrected, or given up with Esc.
    // The hint is withheld from the view, which would otherwise choose the next cell by its own
    // rules; the lines below do that.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Enter goes down a column of figures; Tab goes along the row.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // In a column that goes down, only the forward Tab changes its meaning; Shift+Tab still goes
    // back along the row.
    if (hint == QAbstractItemDelegate::SubmitModelCache || (forward && columns()[currentColumn_].goesDown))
        moveDown();
    else if (forward || hint == QAbstractItemDelegate::EditPreviousItem)
        tabAlong(forward);
}

bool Grid::tabAlong(bool forward) {
    const int columnCount = model_->columnCount();
    const int row = cursor_.position();
    if (row < 0)
        return false;
    const int step = forward ? 1 : -1;
    // Along this row, then the next one: no further, since a row without entry cells has none further on either.
    for (int place = currentColumn_ + step; std::abs(place - currentColumn_) <= columnCount; place += step) {
        // Places outside the row wrap into its neighbours. With 4 columns, going on from column 3,
        // place 4 is column 0 of the next row; going back from column 0, place -1 is column 3 of
        // the row before.
        const int column = (place + columnCount) % columnCount;
        // Before the first row or after the last the index is invalid, which ends the search and
        // passes the focus out of the grid.
        const QModelIndex cell = model_->index(row + (place < 0 ? -1 : place >= columnCount ? 1 : 0), column);
        if (!cell.isValid())
            break;
        if (isEditable(column) && !isColumnHidden(column)) {
            // Goes through currentChanged, so the row is left under the same conditions as by a
            // click.
            setCurrentIndex(cell);
            return true;
        }
    }
    QTableView::focusNextPrevChild(forward);
    return true;
}

// False on the last row, by which event lets the key take its usual course.
bool Grid::moveDown() {
    const QModelIndex below = model_->index(cursor_.position() + 1, currentColumn_);
    if (below.isValid())
        setCurrentIndex(below);
    return below.isValid();
}

bool Grid::writeBack() {
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    // With no open editor nothing can be refused.
    if (!editor)
        return true;
    // Committing sets this again through takeTyped or change. It is read at the end rather than
    // the editor's mark, because a value that was readable but failed to be stored leaves no mark.
    cellRefused_ = false;
    commitData(editor);
    if (holdsRefusedText(editor))
        editor->setFocus();
    else
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !cellRefused_;
}

void Grid::discardTyping() {
    // The revert hint is the one that closes an editor even if it holds refused text.
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool Grid::event(QEvent* event) {
    // Tab never reaches keyPressEvent. On the last row it leaves the grid as usual.
    if (event->type() == QEvent::KeyPress && state() != EditingState) {
        const auto& press = *static_cast<QKeyEvent*>(event);
        const bool plain = !press.modifiers().testFlag(Qt::ControlModifier);
        if (columns()[currentColumn_].goesDown) {
            const bool onward =
                press.key() == Qt::Key_Tab || press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter;
            // When there is no row below, the key falls through to the view: Tab then leaves the
            // grid, and Enter reaches keyPressEvent.
            if (onward && plain && moveDown())
                return true;
        } else if ((press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab) && plain &&
                   tabAlong(press.key() == Qt::Key_Tab)) {
            return true;
        }
    }
    return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() == EditingState)
        return; // The cell's editor has dealt with it.
    if (enter && onActivate_)
        return activate();
    // An empty grid passes this test too, its position being -1 and its count 0.
    if (event->key() == Qt::Key_Down && onPastLastRow_ && cursor_.position() == cursor_.count() - 1) {
        // Typing still open is stored first; if it is refused, no row is added and the cell stays
        // as it is.
        if (writeBack())
            form().attempt(onPastLastRow_);
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::activate() {
    if (onActivate_ && cursor_.hasCurrent())
        form().attempt(onActivate_);
}

void Grid::sortBy(int index) {
    const Column& column = columns()[index];
    // Open typing is dealt with before the rows change their order; if that fails, the order
    // stays.
    if ((column.order.empty() && !column.headingClicked) || !form().writebuffer())
        return;
    form().attempt([&] { column.headingClicked ? column.headingClicked() : cursor_.setOrder(column.order); });
}

int Grid::preferredWidth(int index) const {
    constexpr int sampledRows = 100;
    constexpr int rowsOfALongList = 1000;
    const Column& column = columns()[index];
    const QFontMetrics metrics = fontMetrics();
    const EntryFormat& format = model_->format(index);
    // Figures get the room of a million or so, texts that of a short name, and more where the rows need it.
    const int usual = column.width > 0 ? column.width * metrics.horizontalAdvance(u'0')
                                       : std::min(metrics.horizontalAdvance(format.widestText()),
                                                  metrics.horizontalAdvance("0,000,000.0"));
    // The sum is measured in the normal font but painted in bold, hence a tenth more: 70 pixels
    // become 77.
    int needed = metrics.horizontalAdvance(totals_ ? totalText(index) : QString()) * 11 / 10;
    // Text beyond 40 characters does not widen a column.
    const auto textOf = [&](int row) { return model_->index(row, index).data().toString().left(40); };
    if (column.width == 0) {
        // Each text is measured once, and only again when the rows change: the view asks for the widths many times
        // as it lays itself out, and the rows of a long list repeat a few names.
        const auto [widest, isNew] = widestTexts_.try_emplace(index, 0);
        // A failed read gives a blank text, and the width measured from it would be kept here;
        // that is why the retry in the constructor clears the map.
        if (isNew) {
            QSet<QString> texts;
            const int sampled = column.fitsLongList ? rowsOfALongList : sampledRows;
            // Each row asked for may have to be read, so the sample bounds the cost; the set then
            // leaves every distinct text to be measured once.
            for (int row = 0; row < std::min(cursor_.count(), sampled); ++row)
                texts.insert(textOf(row));
            for (const QString& text : texts)
                widest->second = std::max(widest->second, metrics.horizontalAdvance(text));
        }
        needed = std::max(needed, widest->second);
    }
    return std::max({usual, needed, wrappedWidth(horizontalHeader()->fontMetrics(), column.heading)}) + cellPadding;
}

void Grid::shareWidth() {
    std::vector<int> widths;
    int wanted = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        wanted += widths.emplace_back(isColumnHidden(column) ? 0 : preferredWidth(column));
    // Columns are shared out afresh only when the room or their needs change, so a dragged width stays.
    const int room = std::max(viewport()->width(), wanted);
    const int signature = room * 31 + wanted;
    if (wanted == 0 || std::exchange(sharedWidth_, signature) == signature)
        return;
    int used = 0;
    int passed = 0;
    for (int column = 0; column < int(widths.size()); ++column) {
        passed += widths[column];
        // Rounds the running sum instead of each width, so no pixel is lost: three columns wanting
        // 100 each in a room of 400 end at 133, 266 and 400, and so get 133, 133 and 134.
        if (widths[column] > 0)
            setColumnWidth(column, passed * room / wanted - std::exchange(used, passed * room / wanted));
    }
}

void Grid::updateGeometries() {
    // Setting column widths and margins below makes the view call this again; the inner calls are
    // dropped.
    if (arranging_)
        return;
    const QScopedValueRollback busy(arranging_, true);
    // The view sets the scroll range for a viewport without the totals margin, which can pull the
    // position back; it is restored once the final range is known.
    const int scrolled = verticalScrollBar()->value();
    QTableView::updateGeometries();
    shareWidth();
    QTableView::updateGeometries();
    shareWidth(); // A scroll bar may just have come or gone.
    if (!totals_)
        return;
    // The view resets its margins, and counts its rows without ours.
    QMargins margins = viewportMargins();
    const QWidgetList boxes = totalBoxes();
    margins.setBottom(std::max(rowHeightInPixels, boxes.isEmpty() ? 0 : boxes[0]->sizeHint().height()) + 2);
    setViewportMargins(margins);
    const QRect rows = viewport()->geometry();
    totals_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), margins.bottom());
    totals_->placeBoxes();
    // In pixels, as the vertical scroll mode is: 50 rows of 22 in a view 400 high give 1100 - 400
    // = 700, and 10 rows give 0.
    verticalScrollBar()->setRange(0, std::max(0, verticalHeader()->length() - rows.height()));
    verticalScrollBar()->setPageStep(rows.height());
    verticalScrollBar()->setValue(scrolled);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling up or down does not concern the sums, which stand still under the rows.
    if (totals_ && dx != 0) {
        totals_->placeBoxes();
        totals_->update();
    }
}

QSize Grid::sizeHint() const {
    // Room for the vertical scroll bar is always counted, so that its coming does not squeeze the
    // columns.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column)
        width += isColumnHidden(column) ? 0 : preferredWidth(column);
    const int rows = preferredRows_ + (totals_ ? 1 : 0);
    return {std::min(width, widestWish),
            horizontalHeader()->height() + rows * rowHeightInPixels + 2 * frameWidth() + 2};
}

} // namespace ordavo
