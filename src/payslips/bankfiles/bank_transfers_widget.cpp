// The bank transfers page of the pay sheet's function panel.
#include "payslips/bankfiles/bank_transfers_widget.h"

#include "core/session.h"
#include "data/formdata.h"
#include "payslips/bankfiles/domestic_page_widget.h"
#include "setup/reference/reference_table_widget.h"
#include "setup/reference/reference_tables.h"

#include <QLabel>

namespace velder {

namespace {

// The sub-pages of formats that come later, in the page's order after the
// two Standard Bank ones.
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

BankTransfersWidget::BankTransfersWidget(Session &session, TFormdata &data,
                                         const RunOverPaySheet &moveSheet, QWidget *parent)
    : QTabWidget(parent)
{
    CatsPage = new CatsPageWidget(session, data, moveSheet, this);
    addTab(CatsPage, QStringLiteral("Std Bank - CATS / NAMPAY"));
    DomesticPage = new DomesticPageWidget(session, data, moveSheet, this);
    addTab(DomesticPage, QStringLiteral("Standard BankDomestic"));
    for (const char *caption : LaterPages) {
        auto *later = new QLabel(
            QStringLiteral("%1: this page is not available yet.").arg(QString::fromLatin1(caption)),
            this);
        later->setAlignment(Qt::AlignCenter);
        addTab(later, QString::fromLatin1(caption));
    }
    Banks = new ReferenceTableWidget(session.prompt, data.*banksTable().view, banksTable(), this);
    addTab(Banks, session.Eng ? QStringLiteral("Bank") : QStringLiteral("Banke"));
}

void BankTransfersWidget::hideEvent(QHideEvent *event)
{
    Banks->finish();
    QTabWidget::hideEvent(event);
}

} // namespace velder
