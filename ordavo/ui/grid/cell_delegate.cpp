/*
 * Paints the cells of a grid and supplies the editors in them. Values are read through the model
 * and its column formats, but what was entered goes to the typed_ callback and not to the model. A
 * text box's modified flag links the editor methods: typing sets it, a refresh respects it, and
 * only a box that carries it hands its text over.
 */
#include "ordavo/ui/grid/cell_delegate.h"

#include "ordavo/ui/fitted_text.h"
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace ordavo {

CellDelegate::CellDelegate(const GridModel& model, Typed typed, std::function<void(const QString&)> refused,
                           QObject* parent)
    : QStyledItemDelegate(parent), model_(model), typed_(std::move(typed)), refused_(std::move(refused)) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The current row stays readable, and marked, while the list is locked for editing or has no focus.
    const bool current = option.state & QStyle::State_Selected;
    const QColor background = current ? QColor(colours::accent) : index.data(Qt::BackgroundRole).value<QColor>();
    painter->fillRect(option.rect, background);
    painter->setPen(current ? Qt::white : QColor(colours::text));

    if (model_.isCheckBox(index.column())) {
        // Without a value not even an empty box is drawn, as that would look like a no.
        const std::optional<Value> value = model_.shown(index);
        if (!value)
            return;
        constexpr QSize boxSize(15, 15);
        QStyleOptionButton box;
        box.palette = QApplication::palette();
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, boxSize, option.rect);
        box.state = QStyle::State_Enabled | (value->flag() ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    } else {
        painter->setFont(option.font);
        drawFitted(*painter, option.rect.adjusted(5, 0, -5, 0), index.data(Qt::TextAlignmentRole).toInt(),
                   index.data().toString());
    }
    if (option.state & QStyle::State_HasFocus && model_.columns()[index.column()].editable) {
        painter->setPen(colours::focus);
        // drawRect paints one pixel beyond the rectangle's width and height, so taking 2 off there
        // leaves the same one-pixel margin on all sides: in a cell 100 wide, the frame runs from
        // pixel 1 to pixel 98.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    if (const QStringList& choices = model_.columns()[index.column()].choices; !choices.isEmpty()) {
        auto* list = new QComboBox(parent);
        list->addItems(choices);
        return list;
    }
    auto* box = new QLineEdit(parent);
    box->setFrame(false);
    box->setAlignment(model_.format(index.column()).alignment());
    model_.format(index.column()).guard(*box, refused_);
    // A validator that completes the text, with a capital or a slash, makes the box forget that it was typed in.
    connect(box, &QLineEdit::textEdited, box, [box] { box->setModified(true); });
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colours::focus);
    box->setPalette(palette);
    return box;
}

// A refresh must not wipe out what is being typed, so a modified box is left alone. A list whose
// choices lack the text ends up with no current entry, and setModelData then writes nothing.
void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = model_.format(index.column()).show(model_.value(index));
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
    else if (auto* box = static_cast<QLineEdit*>(editor); !box->isModified())
        box->setText(text);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    if (const auto* list = qobject_cast<QComboBox*>(editor)) {
        if (list->currentIndex() >= 0)
            typed_(index, list->currentText());
    } else if (auto* box = static_cast<QLineEdit*>(editor); box->isModified()) {
        // Cleared before the call, so that a second commit without further typing, even one that
        // typed_ itself sets off, does not hand the text over again.
        box->setModified(false);
        typed_(index, box->text());
    }
}

} // namespace ordavo
