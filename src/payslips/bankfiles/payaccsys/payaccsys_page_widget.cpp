// The PayAccSys sub-page.
#include "payslips/bankfiles/payaccsys/payaccsys_page_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/bankfiles/batch_description.h"
#include "platform/forms/show_errors.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Puts two separate jobs on one page: writing the PayAccSys file from the transfer boxes, and
// editing Verw20 of an employee master record. An edited reference is posted when its editing
// ends, not by the file button, and the writer takes each employee's reference from the master, so
// the edit reaches the file by that way alone. Each showing of the page reads the master editors
// again.
PayAccSysPageWidget::PayAccSysPageWidget(Session &session, DataModule &data,
                                         const RunOverPaySheet &moveSheet, QWidget *parent)
    : QWidget(parent), master_(data.employees, session.prompt)
{
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    transferBoxes = addTransferBoxes(form, this, session.now().date(),
                                     currentBatchDescription(data, session.now().date()),
                                     QStringLiteral("PayAccSys.csv"));
    reference = master_.lineEdit(QStringLiteral("Verw20"), this);
    reference->setObjectName(QStringLiteral("Verw20"));
    form->addRow(QStringLiteral("Zimbabwe reference account"), reference);
    form->addRow(new QLabel(QStringLiteral("Keep the field 'Zimbabwe Reference' empty unless "
                                           "required by the PayAcc system."),
                            this));
    // Return in an unchanged box also ends editing, so only a modified record is posted. The post
    // runs inside showingErrors because an exception must not leave a Qt slot.
    connect(reference, &QLineEdit::editingFinished, this, [this, &session] {
        if (master_.modified())
            showingErrors(session.prompt, [this] { master_.post(); });
    });
    layout->addLayout(form, 1);

    createFileButton = addStepButton(
        this, QStringLiteral("createFileButton"), QStringLiteral("Create PayAccSys File"),
        moveSheet, [this, &session, &data] {
            // The totals come back through this callback after the file is written, so a refused
            // or failed run leaves the old figures standing.
            writePayAccSysFile(session, data, boxes(), [this](const PaymentBatch &batch) {
                transferBoxes.showTotals(batch);
            });
        });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(createFileButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

PayAccSysBoxes PayAccSysPageWidget::boxes() const
{
    return {transferBoxes.batchDescriptionEdit->text(), transferBoxes.employeeReferenceEdit->text(),
            transferBoxes.companyReferenceEdit->text(), transferBoxes.fileNameEdit->text()};
}

void PayAccSysPageWidget::showEvent(QShowEvent *event)
{
    // Read before the base class handles the event, so the box is filled again by the time the
    // page appears.
    master_.read();
    QWidget::showEvent(event);
}

} // namespace velder
