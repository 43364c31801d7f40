// The Procard sub-page.
#include "payslips/bankfiles/procard_page_widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

ProcardPageWidget::ProcardPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    Description = addBox(form, this, QStringLiteral("Description"),
                         QStringLiteral("Employee bank statement description"), {});
    FileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name"),
                      QStringLiteral("WagesJul14.csv"));
    form->addRow(new QLabel(QStringLiteral("The file extention must be .csv"), this));
    Button10 = addStepButton(
        this, QStringLiteral("Button10"), QStringLiteral("Create Procard Payroll File"), moveSheet,
        [this, &session, &data] { writeProcardPaymentFile(session, data, boxes()); });
    Button11 = addStepButton(
        this, QStringLiteral("Button11"), QStringLiteral("Create Procard Holder File"), moveSheet,
        [this, &session, &data] { writeProcardHolderFile(session, data, boxes()); });
    addButtonColumn(this, {Button10, Button11});
}

ProcardBoxes ProcardPageWidget::boxes() const
{
    return {Description->text(), FileName->text()};
}

} // namespace velder
