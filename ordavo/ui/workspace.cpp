/*
 * Opens forms by their registered names and keeps the chosen audit and the main caption in step.
 * open() has make() build and prepare a form, then shows a modeless one and returns at once, or
 * runs a modal one to its end. Either way formClosed follows its closing, and the forms still open
 * refresh on it.
 */
#include "ordavo/ui/workspace.h"

#include "ordavo/core/dates.h"
#include "ordavo/core/error.h"
#include "ordavo/ui/work_form.h"

namespace ordavo {

Workspace::Workspace(Store& store, Context& context, const Paths& paths, Desktop& desktop)
    : store_(store), context_(context), paths_(paths), desktop_(desktop) {}

std::unique_ptr<WorkForm> Workspace::make(const QString& name, QWidget* parent, const Arguments& arguments) {
    // Checked first, because forms_[name] would add an empty function for an unknown name.
    if (!has(name))
        throw Error(QString("There is no form named %1.").arg(name));
    if (store_.inTransaction())
        throw std::logic_error("A form cannot open inside a transaction: what it saved could still be rolled back.");
    std::unique_ptr<WorkForm> form = forms_[name]({*this, parent, arguments, name});
    return form->prepare() ? std::move(form) : nullptr;
}

bool Workspace::open(const QString& name, QWidget* parent, const Arguments& arguments) {
    std::unique_ptr<WorkForm> form;
    try {
        form = make(name, parent, arguments);
    } catch (const std::exception& error) {
        desktop_.show(parent, {QString::fromUtf8(error.what()), "An error has occurred", Message::Icon::Stop});
    }
    if (!form)
        return false;

    // For a modeless form true means that it was shown, not that it was accepted.
    if (!form->isModal()) {
        // Queued, so the others refresh from the event loop and not in the middle of this form's
        // done().
        connect(form.get(), &QDialog::finished, this, &Workspace::formClosed, Qt::QueuedConnection);
        connect(form.get(), &QDialog::finished, form.get(), &QObject::deleteLater);
        form.release()->show();
        return true;
    }
    desktop_.runModal(*form);
    const bool accepted = form->result() == QDialog::Accepted;
    // Destroyed before the signal, so it no longer hears it; its result is read beforehand.
    form.reset();
    emit formClosed();
    return accepted;
}

void Workspace::chooseAudit(const Record& taxpayer) {
    context_.chooseAudit(taxpayer);
    emit captionChanged(auditCaption(taxpayer));
}

void Workspace::clearAudit() {
    context_.clearAudit();
    emit captionChanged("Ordavo ");
}

QString auditCaption(const Record& taxpayer) {
    // An empty date keeps its slashes and its width of ten.
    const auto date = [&](FieldName field) {
        return taxpayer.date(field).isValid() ? dateText(taxpayer.date(field)) : "  /  /    ";
    };
    return "Ordavo   " + taxpayer.text("name").trimmed() + "   " + date("audbegpd") + "  To  " + date("audendpd") +
           "  FEDID  " + taxpayer.text("fedid").trimmed();
}

} // namespace ordavo
