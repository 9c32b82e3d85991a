#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo {
class Grid;
}

namespace ordavo::shell {

/// The public options. A value is stored as its cell is left, and takes effect with OK.
class OptionsForm : public WorkForm {
public:
    explicit OptionsForm(const Opening& opening);

private:
    void apply();

    Cursor& options_ = openCursor("options", Query("options").where("public", true));
};

/// The auditor's name, number and title. However it is closed, they are stored.
class AuditorForm : public WorkForm {
public:
    explicit AuditorForm(const Opening& opening);

protected:
    bool mayClose() override;
};

/// Where the outside programs and the map's data are.
class FileLocationsForm : public WorkForm {
public:
    explicit FileLocationsForm(const Opening& opening);

protected:
    void refreshing() override;
    bool mayClose() override { return storeEdits(); }

private:
    void browse(int line);

    Cursor& files_ = openCursor("files", Query("files"));
    Grid* grid_;
};

} // namespace ordavo::shell
