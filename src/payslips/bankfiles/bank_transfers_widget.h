// The pay sheet's "Oorplasings" page ("Bank Transfers"): one sub-page per
// bank, card and wallet format and the bank-name list "Banke".  The formats
// still to come say so on their sub-page.
#pragma once

#include "payslips/bankfiles/cats_page_widget.h"

#include <QTabWidget>

namespace velder {

class DomesticPageWidget;
class ReferenceTableWidget;

class BankTransfersWidget : public QTabWidget {
public:
    BankTransfersWidget(Session &session, TFormdata &data, const RunOverPaySheet &moveSheet,
                        QWidget *parent = nullptr);

    CatsPageWidget *CatsPage;
    DomesticPageWidget *DomesticPage;
    ReferenceTableWidget *Banks; // BANK through the setup's reference-table editor

protected:
    // Leaving the page (or closing the pay sheet) keeps what the bank list's
    // edit panel holds.
    void hideEvent(QHideEvent *event) override;
};

} // namespace velder
