/*
 * Keeps a form's geometry in one `prefs` row, found by window type and normalized name. get()
 * restores it at opening, or creates the row through save().
 */
#include "ordavo/ui/preferences.h"

#include "ordavo/core/text.h"
#include "ordavo/ui/work_form.h"

#include <QGuiApplication>

namespace ordavo {
namespace {

const QString windowType = "WIND";

std::optional<Record> findRow(Store& store, const QString& name) {
    return store.first(Query("prefs").where("type", windowType).where("name", name));
}

} // namespace

Preferences::Preferences(WorkForm& form, const QString& name) : form_(form), name_(normalized(name)) {}

void Preferences::get() {
    const std::optional<Record> row = findRow(form_.store(), name_);
    if (!row) {
        // It has no place until it shows, so it takes the one that it is about to get.
        form_.adjustSize();
        // Centres the form on its opener's window; without an opener it stays where it is.
        if (const QWidget* opener = form_.parentWidget())
            form_.move(opener->window()->geometry().center() - form_.rect().center());
        return save();
    }
    form_.resize(row->integer("width"), row->integer("height"));
    // A corner that lies on no screen, as after a monitor is unplugged, is ignored and only the
    // size is restored.
    if (const QPoint place(row->integer("left"), row->integer("top")); QGuiApplication::screenAt(place))
        form_.move(place);
}

void Preferences::save() {
    Record row =
        findRow(form_.store(), name_).value_or(Store::create("prefs", {{"type", windowType}, {"name", name_}}));
    row.set({{"top", form_.y()}, {"left", form_.x()}, {"width", form_.width()}, {"height", form_.height()}});
    form_.store().save(row);
}

} // namespace ordavo
