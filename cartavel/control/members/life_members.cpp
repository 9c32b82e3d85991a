/*
 * Sets the data folders, loads the data, redraws the map and tells the version and place of the
 * module. The street folders are written directly into the data set, whereas DataPath goes through
 * the engine and marks the control as modified itself. Initialize loads through the engine first
 * and then adapts the status bar and the windows to what was loaded.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/module.h"
#include "cartavel/control/status_bar.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/routing/module_paths.h"

#include <QFileInfo>

namespace cartavel {

QString CCartavel2::DataPath() const {
    // Once a folder is loaded, no other one given to a control of the process is used.
    const DataSet& data = state_->engine.data();
    // Until the locations are open this is the setting; afterwards it is the open folder, which
    // may differ from the path last set.
    return data.locations.IsOpen() ? data.locations.folder() : data.DataPathSetting;
}

void CCartavel2::SetDataPath(const QString& folder) {
    state_->engine.SetDataPath(folder);
    markModified();
}

bool CCartavel2::Initialize() {
    if (state_->engine.IsInitialized())
        return true;
    // The engine reports failure as a value, which becomes an exception here, so the method
    // answers true or throws.
    if (const auto failure = state_->engine.Initialize())
        throw AutomationError(failure->code, failure->text, failure->reason);
    state_->statusBar->showValuePane(state_->engine.data().fuel.IsInitialized());
    state_->arrangeWindows();
    return true;
}

void CCartavel2::Refresh() {
    state_->map->Refresh();
}

namespace {

constexpr int stockRefreshId = -550;

// The member pointer is typed on MapDataSet because a pointer to an inherited member has the type
// of the base class, even where a row writes &DataSet::StreetPathSetting.
template <QString MapDataSet::*folder>
void setFolder(MapDataSet& data, const QString& text) {
    data.*folder = withTrailingSeparator(text);
}

template <QString MapDataSet::*folder>
constexpr Binding folderProperty = property<stored<folder>, setFolder<folder>>;

QString Version(CCartavel2&) {
    return moduleVersion;
}

void GetAppVerData(CCartavel2&, Out<QString> fileName, Out<QString> folder, Out<QString> version) {
    const QFileInfo library(moduleFile());
    fileName = library.fileName();
    // absolutePath leaves out the file name and, below the root, ends without a separator.
    folder = withTrailingSeparator(library.absolutePath());
    version = moduleVersion;
}

constexpr Member rows[] = {
    {"DataPath", 1, property<&CCartavel2::DataPath, &CCartavel2::SetDataPath>},
    {"StreetPath", 68, folderProperty<&DataSet::StreetPathSetting>},
    {"StreetDataPath1", 274, folderProperty<&DataSet::StreetDataPath1Setting>},
    {"StreetDataPath2", 275, folderProperty<&DataSet::StreetDataPath2Setting>},
    {"CanadaStreets", 289, field<&DataSet::CanadaStreetsSetting>, Member::unmarked},
    {"Initialize", 86, method<&CCartavel2::Initialize>},
    {"Refresh", stockRefreshId, method<&CCartavel2::Refresh>},
    {"Version", 80, readOnly<Version>},
    {"GetAppVerData(EXEName, AppPath, AppVer)", 309, method<GetAppVerData>},
};

} // namespace

MemberFamily lifeMembers() {
    return {"Data folders and start-up", rows};
}

} // namespace cartavel
