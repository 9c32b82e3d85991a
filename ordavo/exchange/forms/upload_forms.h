#pragma once

#include "ordavo/exchange/forms/exchange_form.h"

namespace ordavo::exchange {

/// Picks the registration year of the XML upload, into `gyearirpid`.
class UploadYearForm : public WorkForm {
public:
    explicit UploadYearForm(const Opening& opening);
};

/// Writes the upload text file of one registration year.
class IrpUploadForm : public ExchangeForm {
public:
    explicit IrpUploadForm(const Opening& opening);

private:
    void process();
    bool irpup();

    Cursor& years_;
    Cursor& taxpayer_;
};

} // namespace ordavo::exchange
