#pragma once

#include "ordavo/core/context.h"
#include "ordavo/core/paths.h"
#include "ordavo/ui/desktop.h"

#include <QObject>

#include <functional>

namespace ordavo {

class Cursor;
class Store;
class WorkForm;
class Workspace;

using Arguments = QMap<QString, Value>;

/// What a form is opened with.
struct Opening {
    Workspace& workspace;
    QWidget* parent = nullptr; ///< The window that opens it.
    Arguments arguments;
    QString name; ///< As registered.
};

/// The running application as its forms see it, and the registry through which they open each other by name.
class Workspace : public QObject {
    Q_OBJECT

public:
    Workspace(Store& store, Context& context, const Paths& paths, Desktop& desktop);

    Store& store() const { return store_; }
    Context& context() const { return context_; }
    const Paths& paths() const { return paths_; }
    Desktop& desktop() const { return desktop_; }

    /// Registers a form class, which is constructed from the Opening and then `extras`.
    template <class Form, class... Extras>
    void add(const QString& name, Extras... extras) {
        forms_[name] = [=](const Opening& opening) { return std::make_unique<Form>(opening, extras...); };
    }
    bool has(const QString& name) const { return forms_.contains(name); }
    QStringList formNames() const { return forms_.keys(); }

    /// Opens a form. A modal one has closed when this returns; a modeless one lives until it or its parent closes.
    /// Gives whether the form was accepted. A failure is reported to the auditor.
    bool open(const QString& name, QWidget* parent, const Arguments& arguments = {});

    /// The form, constructed and started but not shown; null when it refuses to open.
    std::unique_ptr<WorkForm> make(const QString& name, QWidget* parent, const Arguments& arguments = {});

    /// Makes the `taxpayer` row the current audit and names it in the main window's caption.
    void chooseAudit(const Record& taxpayer);
    void clearAudit();

    /// What a record bar's Print does with its cursor; the layouts lie in a later library.
    std::function<void(WorkForm&, const Cursor&)> printCursor;

signals:
    void captionChanged(const QString& caption);
    void statusChanged(const QString& text);
    /// The topic is the name of a help page.
    void helpRequested(const QString& topic);
    void quitRequested();
    /// A form opened by name has closed, so those beneath it may be out of date.
    void formClosed();

private:
    Store& store_;
    Context& context_;
    Paths paths_;
    Desktop& desktop_;
    QMap<QString, std::function<std::unique_ptr<WorkForm>(const Opening&)>> forms_;
};

/// The main window's caption while this `taxpayer` row is the current audit.
QString auditCaption(const Record& taxpayer);

} // namespace ordavo
