// The pay sheet's "Oorplasings" page ("Bank Transfers"): one sub-page per
// bank, card and wallet format and the bank-name list "Banke".  The formats
// still to come say so on their sub-page.
#pragma once

#include "payslips/bankfiles/bank_page_keys.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

#include <QTabWidget>

namespace velder {

class CashfocusPageWidget;
class DomesticPageWidget;
class FnbPageWidget;
class PayAccSysPageWidget;
class ReferenceTableWidget;

class BankTransfersWidget : public QTabWidget {
public:
    BankTransfersWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                        const BankPageKeys &keys, QWidget *parent = nullptr);

    CatsPageWidget *catsPage;
    DomesticPageWidget *domesticPage;
    CashfocusPageWidget *cashfocusPage;
    FnbPageWidget *fnbPage;
    PayAccSysPageWidget *payAccSysPage;
    ReferenceTableWidget *banks; // BANK through the setup's reference-table editor

protected:
    // Leaving the page (or closing the pay sheet) keeps what the bank list's
    // edit panel holds.
    void hideEvent(QHideEvent *event) override;
};

} // namespace velder
