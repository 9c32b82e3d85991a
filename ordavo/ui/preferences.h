#pragma once

#include <QString>

namespace ordavo {

class WorkForm;

/// What a form remembers from one opening to the next, in its row of `prefs`: its place and size.
class Preferences {
public:
    Preferences(WorkForm& form, const QString& name);

    /// Restores them. A form without a row gets one and stays as it is.
    void get();
    void save();

private:
    WorkForm& form_;
    QString name_;
};

} // namespace ordavo
