/*
 * Shows some of the control's properties in a dialog and puts back those that the user changed.
 * Each editor is paired with a property name, and values pass through the editor's Qt user
 * property, so one loop serves text, check boxes and numbers. Showing records what each editor
 * holds; applying compares against that record, puts the differences and shows the control again.
 * The folder buttons only fill in the text fields.
 */
#include "cartavel/control/property_page.h"

#include "cartavel/control/automation/member_table.h"
#include "cartavel/control/cartavel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace cartavel {
namespace {

constexpr int fewestColours = 2;
constexpr int mostColours = 256;
constexpr int folderEditWidth = 320;

/// What an empty folder becomes once it has been put.
bool isBareSeparator(const QString& folder) {
    return folder == "\\" || folder == "/";
}

// The user property is the text of a line edit, the checked state of a check box and the value of
// a spin box.
QMetaProperty valueOf(const QWidget* editor) {
    return editor->metaObject()->userProperty();
}

} // namespace

CFolderDialog::CFolderDialog(QString& folder, QWidget* parent)
    : QFileDialog(parent, "Choose folder", QString(folder).replace('\\', '/')) {
    setFileMode(Directory);
    setOption(ShowDirsOnly);
    setLabelText(Accept, "Select");
    // The caller's string is held by reference and written on acceptance, so it has to outlive the
    // dialog.
    connect(this, &QDialog::accepted, this, [this, &folder] { folder = selectedFiles().value(0); });
}

CCartavel2PropPage::CCartavel2PropPage(CCartavel2* control)
    : QDialog(control), dataPath_(new QLineEdit), streetPath_(new QLineEdit) {
    setWindowTitle("Cartavel2 Property Page");
    auto* scrollBars = new QCheckBox("Show Scroll Bars");
    auto* statusBar = new QCheckBox("Show Status Bar");
    auto* fuelMap = new QCheckBox("Show Fuel Map Options");
    auto* colours = new QSpinBox;
    colours->setRange(fewestColours, mostColours);
    colours->setAlignment(Qt::AlignRight);
    colours->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fields_ = {{"DataPath", dataPath_},      {"StreetPath", streetPath_},    {"ShowScrollBars", scrollBars},
               {"ShowStatusBar", statusBar}, {"ShowFuelMapOnMenu", fuelMap}, {"NumOfFuelMapColors", colours}};
    // This has to come before the folder rows are built, because they derive their buttons' names
    // from it, such as "browseDataPath".
    for (const Field& field : fields_)
        field.editor->setObjectName(field.name);

    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    form->addRow("Data Path:", folderRow(dataPath_, &CCartavel2PropPage::OnBrowseDataPath));
    form->addRow("Street Path:", folderRow(streetPath_, &CCartavel2PropPage::OnBrowseStreetPath));
    for (QCheckBox* box : {scrollBars, statusBar, fuelMap})
        form->addRow(QString(), box);
    form->addRow("Number of Colors:", colours);
    auto* tabs = new QTabWidget;
    tabs->addTab(general, "General");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &CCartavel2PropPage::apply);
    // OK closes the dialog and applies through this signal, while the Apply button leaves it open.
    // Cancel reaches neither.
    connect(this, &QDialog::accepted, this, &CCartavel2PropPage::apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    dataPath_->setFocus();
    setControl(control);
}

const MemberTable& CCartavel2PropPage::table() {
    static const MemberTable none(std::initializer_list<MemberFamily>{});
    return none;
}

// With null, the editors keep what they show and applying does nothing.
void CCartavel2PropPage::setControl(CCartavel2* control) {
    control_ = control;
    if (control_)
        showControl();
}

QLayout* CCartavel2PropPage::folderRow(QLineEdit* edit, void (CCartavel2PropPage::*browse)()) {
    edit->setMinimumWidth(folderEditWidth);
    auto* button = new QToolButton;
    button->setText("...");
    button->setObjectName("browse" + edit->objectName());
    connect(button, &QToolButton::clicked, this, browse);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

void CCartavel2PropPage::showControl() {
    for (Field& field : fields_) {
        valueOf(field.editor).write(field.editor, control_->get(field.name));
        // Read back from the editor, which may alter what it is given: the spin box turns 300 into
        // 256. Had 300 been recorded, the next apply would take 256 for an entry by the user.
        field.shown = valueOf(field.editor).read(field.editor);
    }
}

void CCartavel2PropPage::apply() {
    if (!control_)
        return;
    for (const Field& field : fields_) {
        // Untouched properties are not put. Changed ones go in the order of `fields_`, so DataPath
        // is put before StreetPath.
        if (const QVariant entered = valueOf(field.editor).read(field.editor); entered != field.shown)
            control_->put(field.name, entered);
    }
    // The editors now show what the control made of the entries, and a second apply without
    // further changes puts nothing.
    showControl();
    control_->Refresh();
}

void CCartavel2PropPage::OnBrowseDataPath() {
    const QString folder = pickFolder(dataPath_->text());
    if (folder.isEmpty())
        return;
    dataPath_->setText(folder);
    // The street path follows the data path and loses what was entered there, except when the
    // choice is a bare "/" or "\\".
    if (!isBareSeparator(folder))
        streetPath_->setText(folder);
}

void CCartavel2PropPage::OnBrowseStreetPath() {
    const QString current = streetPath_->text();
    // An empty street path or a bare separator is no useful place to start, so the picker opens at
    // the data path instead.
    const QString folder = pickFolder(current.isEmpty() || isBareSeparator(current) ? dataPath_->text() : current);
    if (!folder.isEmpty())
        streetPath_->setText(folder);
}

// `start` is a copy that serves as both the starting folder and the dialog's result, so the
// caller's text is untouched.
QString CCartavel2PropPage::pickFolder(QString start) {
    return CFolderDialog(start, this).exec() == Accepted ? start : QString();
}

} // namespace cartavel
