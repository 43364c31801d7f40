// The Bank Windhoek sub-page.
#include "payslips/bankfiles/namibia/bank_windhoek_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

// Builds the form of the fixed-width file and, on a click, reads the boxes afresh and passes them
// to writeEpacFile. The batch that comes back through the callback goes to the TransferBoxes
// handed in, not to a box on this page. The button keeps references to the session and the data,
// so both must outlive this widget, while the TransferBoxes are copied into it.
BankWindhoekPageWidget::BankWindhoekPageWidget(Session &session, DataModule &data,
                                               const RunOverPaySheet &moveSheet,
                                               const TransferBoxes &totals, QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    form->addRow(new QLabel(QStringLiteral("Bureau Version 3 - Can be uploaded with EPac"), this));
    userCode = addBox(form, this, QStringLiteral("UserCode"), QStringLiteral("User Code"),
                      QStringLiteral("7000"));
    // Read once, so the two dates start equal even when the page is built around midnight.
    const QDate today = session.now().date();
    creationDate = addDateBox(form, this, QStringLiteral("CreationDate"),
                              QStringLiteral("Creation Date"), today);
    paymentDate = addDateBox(form, this, QStringLiteral("PaymentDate"),
                             QStringLiteral("Payment Date"), today);
    reference = addBox(form, this, QStringLiteral("Reference"),
                       QStringLiteral("Reference on Worker Statement"), {});
    fileName = addBox(form, this, QStringLiteral("FileName"),
                      QStringLiteral("Filename : eg SalaryAug2019"), {});
    createEpacFileButton = addStepButton(
        this, QStringLiteral("createEpacFileButton"), QStringLiteral("Create EPAC import file"),
        moveSheet, [this, &session, &data, totals] {
            writeEpacFile(session, data, boxes(),
                          [totals](const PaymentBatch &batch) { totals.showTotals(batch); });
        });
    addButtonColumn(this, {createEpacFileButton});
}

EpacBoxes BankWindhoekPageWidget::boxes() const
{
    // Filled by position, so the order must stay that of the members of EpacBoxes; two swapped
    // dates or texts would still compile.
    return {userCode->text(), creationDate->date(), paymentDate->date(), reference->text(),
            fileName->text()};
}

} // namespace velder
