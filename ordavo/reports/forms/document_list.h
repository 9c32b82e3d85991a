#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo {
class Editor;
class Grid;
} // namespace ordavo

namespace ordavo::reports {

/// An audit's free documents or workbooks: `wordexceldoc` and `wordexcelxls`.
class DocumentList : public WorkForm {
public:
    enum class Kind { Word, Excel };

    DocumentList(const Opening& opening, Kind kind);

private:
    struct Texts;

    bool mayClose() override;

    QWidget* entryFields();
    QWidget* instructions();
    QString fileNameFor(const QString& typedName) const;
    QString pathOf(const QString& fileName) const;
    void beforeStoring(Record& entry);

    void chooseTemplate();
    void addEntry();
    /// False, after saying so, if the current entry's file name cannot be used.
    bool storeEntry();
    /// The same for an entry about to be stored by leaving it: false keeps it, its file name to be corrected.
    bool mayLeaveEntry();
    bool isUsable(const QString& fileName);
    void saveEntry();
    void deleteEntry();
    void opendoc();
    void createFile(const QString& path) const;

    const bool isWord_;
    const Texts& texts_;
    Cursor& entries_;
    Cursor& taxpayer_;
    QString templatename_;
    Grid* list_ = nullptr;
    Editor* nameBox_ = nullptr;
    Editor* fileBox_ = nullptr;
};

} // namespace ordavo::reports
