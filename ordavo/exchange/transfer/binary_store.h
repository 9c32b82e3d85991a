#pragma once

#include "ordavo/core/progress.h"
#include "ordavo/core/record.h"
#include "ordavo/exchange/transfer/questions.h"

namespace ordavo::exchange {

/// Keeps a file, zipped or not, in a memo field, one character for each byte.
class BinaryStore {
public:
    /// `notice` shows what went wrong with an archive.
    BinaryStore(QString workingFolder, Questions questions, StatusLine notice);

    /// The file in the working folder that is stored or written.
    QString filename;
    std::string memobinname;

    bool filetomemo(Record& row, bool tlzip);
    /// Unpacks a memo that is an archive, asking before it replaces a file; writes any other to `filename`.
    bool memotofile(const Record& row);

    /// The folder for a type of file.
    static QString filepath(const QString& type = {});

private:
    QString nameForUnpacked(const QString& name);

    QString folder_;
    Questions questions_;
    StatusLine notice_;
};

} // namespace ordavo::exchange
