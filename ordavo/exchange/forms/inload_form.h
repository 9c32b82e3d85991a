#pragma once

#include "ordavo/exchange/forms/exchange_form.h"

class QLineEdit;

namespace ordavo::exchange {

/// Takes the registration system's downloads into the current audit, and writes its XML upload.
class InloadForm : public ExchangeForm {
public:
    explicit InloadForm(const Opening& opening);

private:
    struct TextDownload;

    void refreshing() override;
    void showStatus(const QString& text);
    void showInvitation();
    bool requireAudit();

    void newTaxpayer();
    void loadText(const TextDownload& download);
    void loadXml();
    void getxmlirpout();

    QLineEdit* nameBox_;
    QLineEdit* statusText_;
};

} // namespace ordavo::exchange
