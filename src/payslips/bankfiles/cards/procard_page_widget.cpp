// The Procard sub-page.
#include "payslips/bankfiles/cards/procard_page_widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

// Lays out the two Procard boxes and their buttons and ties each button to its writer. A click
// goes through moveSheet, which runs the step that calls the writer with what boxes() reads at
// that moment, so later typing is picked up. The steps keep references to session and data, which
// must therefore outlive the page.
ProcardPageWidget::ProcardPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    description = addBox(form, this, QStringLiteral("Description"),
                         QStringLiteral("Employee bank statement description"), {});
    fileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name"),
                      QStringLiteral("WagesJul14.csv"));
    form->addRow(new QLabel(QStringLiteral("The file extention must be .csv"), this));
    payrollFileButton = addStepButton(
        this, QStringLiteral("payrollFileButton"), QStringLiteral("Create Procard Payroll File"),
        moveSheet, [this, &session, &data] { writeProcardPaymentFile(session, data, boxes()); });
    holderFileButton = addStepButton(
        this, QStringLiteral("holderFileButton"), QStringLiteral("Create Procard Holder File"),
        moveSheet, [this, &session, &data] { writeProcardHolderFile(session, data, boxes()); });
    addButtonColumn(this, {payrollFileButton, holderFileButton});
}

ProcardBoxes ProcardPageWidget::boxes() const
{
    // The values are matched by position, description first. Both are strings, so swapping them
    // would still compile and would use the description as the file name.
    return {description->text(), fileName->text()};
}

} // namespace velder
