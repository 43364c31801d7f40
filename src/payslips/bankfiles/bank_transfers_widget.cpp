// The bank transfers page of the pay sheet's function panel.
#include "payslips/bankfiles/bank_transfers_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/bankfiles/absa/cashfocus_page_widget.h"
#include "payslips/bankfiles/capitec/capitec_business_page_widget.h"
#include "payslips/bankfiles/capitec/capitec_page_widget.h"
#include "payslips/bankfiles/cards/ewallet_page_widget.h"
#include "payslips/bankfiles/cards/procard_page_widget.h"
#include "payslips/bankfiles/cards/smart_card_page_widget.h"
#include "payslips/bankfiles/cats/domestic_page_widget.h"
#include "payslips/bankfiles/fnb/fnb_page_widget.h"
#include "payslips/bankfiles/namibia/bank_windhoek_page_widget.h"
#include "payslips/bankfiles/namibia/epac_xml_page_widget.h"
#include "payslips/bankfiles/nedbank/nedbank_page_widget.h"
#include "payslips/bankfiles/payaccsys/payaccsys_page_widget.h"
#include "setup/reference/reference_table_widget.h"
#include "setup/reference/reference_tables.h"

#include <map>

namespace velder {

namespace {

// The sub-pages after the two Standard Bank ones, in the page's order.
const char *const LaterPages[] = {
    "ABSA Bank - Cashfocus",
    "Nedbank CSV",
    "Smart Card",
    "Capitec Bank",
    "Capitec Business",
    "FNB",
    "eWallet",
    "Procard",
    "PayAccSys",
    "Bank Windhoek",
    "Bank Windhoek 2",
};

} // namespace

BankTransfersWidget::BankTransfersWidget(Session &session, DataModule &data,
                                         const RunOverPaySheet &moveSheet, const BankPageKeys &keys,
                                         QWidget *parent)
    : QTabWidget(parent)
{
    catsPage = new CatsPageWidget(session, data, moveSheet, this);
    addTab(catsPage, QStringLiteral("Std Bank - CATS / NAMPAY"));
    domesticPage = new DomesticPageWidget(session, data, moveSheet, this);
    addTab(domesticPage, QStringLiteral("Standard BankDomestic"));
    cashfocusPage = new CashfocusPageWidget(session, data, moveSheet, keys, this);
    fnbPage = new FnbPageWidget(session, data, moveSheet, keys, this);
    payAccSysPage = new PayAccSysPageWidget(session, data, moveSheet, this);
    const std::map<QString, QWidget *> built{
        {QStringLiteral("ABSA Bank - Cashfocus"), cashfocusPage},
        {QStringLiteral("FNB"), fnbPage},
        {QStringLiteral("PayAccSys"), payAccSysPage},
        {QStringLiteral("Nedbank CSV"), new NedbankPageWidget(session, data, moveSheet, this)},
        {QStringLiteral("Capitec Bank"),
         new CapitecPageWidget(session, data, moveSheet, catsPage->transferBoxes, this)},
        {QStringLiteral("Capitec Business"),
         new CapitecBusinessPageWidget(session, data, moveSheet, this)},
        {QStringLiteral("Bank Windhoek"),
         new BankWindhoekPageWidget(session, data, moveSheet, catsPage->transferBoxes, this)},
        {QStringLiteral("Bank Windhoek 2"),
         new EpacXmlPageWidget(session, data, moveSheet, keys, this)},
        {QStringLiteral("Smart Card"), new SmartCardPageWidget(session, data, moveSheet, this)},
        {QStringLiteral("Procard"), new ProcardPageWidget(session, data, moveSheet, this)},
        {QStringLiteral("eWallet"), new EWalletPageWidget(session, data, moveSheet, this)},
    };
    for (const char *name : LaterPages) {
        const QString caption = QString::fromLatin1(name);
        addTab(built.at(caption), caption);
    }
    banks = new ReferenceTableWidget(session.prompt, data.*banksTable().view, banksTable(), this);
    addTab(banks, session.english ? QStringLiteral("Bank") : QStringLiteral("Banke"));
}

void BankTransfersWidget::hideEvent(QHideEvent *event)
{
    banks->finish();
    QTabWidget::hideEvent(event);
}

} // namespace velder
