// The Capitec Bank sub-page.
#include "payslips/bankfiles/capitec/capitec_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/capitec/capitec_file.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

// Lays out the boxes of Capitec's import file and runs the writer from its button. Both dates
// start from the session's clock as it stands when the page is built. On a press, boxes() reads
// the current values, writeCapitecFile makes the file, and the totals it reports are passed to the
// boxes given by the caller.
CapitecPageWidget::CapitecPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, const TransferBoxes &totals,
                                     QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    sendDate = addDateTimeBox(form, this, QStringLiteral("SendDate"),
                              QStringLiteral("File send date :"), session.now());
    actionDate = addDateBox(form, this, QStringLiteral("ActionDate"),
                            QStringLiteral("Action date :"), session.now().date());
    cycleNumber = addBox(form, this, QStringLiteral("CycleNumber"),
                         QStringLiteral("File cycle number :"), QStringLiteral("1"));
    form->addRow(new QLabel(QStringLiteral("Ascending, file submission sequential cycle number "
                                           "starting with 1"),
                            this));
    description =
        addBox(form, this, QStringLiteral("Description"),
               QStringLiteral("Description worker statement :"), QStringLiteral("SALARY"));
    employerReference =
        addBox(form, this, QStringLiteral("EmployerReference"),
               QStringLiteral("Employer Reference :"), QStringLiteral("MAY SALARIES"));
    fileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name :"),
                      QStringLiteral("Capitec.txt"));
    // The totals boxes are captured by value, since the constructor's reference may no longer be
    // valid when the button is pressed. The session and data module are captured by reference and
    // must live as long as the page.
    createImportFileButton = addStepButton(
        this, QStringLiteral("createImportFileButton"),
        QStringLiteral("Create Capitec Import file"), moveSheet, [this, &session, &data, totals] {
            writeCapitecFile(session, data, boxes(),
                             [totals](const PaymentBatch &batch) { totals.showTotals(batch); });
        });
    addButtonColumn(this, {createImportFileButton});
}

CapitecBoxes CapitecPageWidget::boxes() const
{
    // The values follow the field order of CapitecBoxes, where the last four are all texts and
    // could be swapped unnoticed. The cycle number stays text here; CapitecBoxes::faults() checks
    // it before capitecLines turns it into a number.
    return {sendDate->dateTime(), actionDate->date(),        cycleNumber->text(),
            description->text(),  employerReference->text(), fileName->text()};
}

} // namespace velder
