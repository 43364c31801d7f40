// The CATS / NAMPAY sub-page.
#include "payslips/bankfiles/cats/cats_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/batch_description.h"
#include "payslips/bankfiles/cats/cats_file.h"
#include "payslips/bankfiles/cats/master_batch.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Builds the form with its transfer boxes and NAMPAY boxes, and a column of five buttons that
// start the writers. Each button gets a step that reads boxes() when clicked and passes it to
// writeCatsFile or runMasterBatchStep, with showTotals bringing the batch's figures back to the
// form. All steps go through moveSheet_, so the pay sheet is handled alike for each. The moveSheet
// parameter has been moved from once the body starts, so only the member may be used there.
CatsPageWidget::CatsPageWidget(Session &session, DataModule &data, RunOverPaySheet moveSheet,
                               QWidget *parent)
    : QWidget(parent), session_(session), data_(data), moveSheet_(std::move(moveSheet))
{
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    // The action date and the suggested batch description both start from the session's date, so
    // the two agree when the page opens.
    transferBoxes = addTransferBoxes(form, this, session.now().date(),
                                     currentBatchDescription(data, session.now().date()),
                                     QStringLiteral("Cats.txt"));
    transferBoxes.companyReferenceEdit->setObjectName(QStringLiteral("companyReferenceEdit"));
    form->addRow(new QLabel(QStringLiteral("# - Required for NAMPAY"), this));
    pispCode = addBox(form, this, QStringLiteral("PispCode"), QStringLiteral("#PISP Code"),
                      QStringLiteral("XX"));
    shortName = addBox(form, this, QStringLiteral("ShortName"),
                       QStringLiteral("#Registered Short Name"), QStringLiteral("SHORTN"));
    trackingPeriod = addBox(form, this, QStringLiteral("TrackingPeriod"),
                            QStringLiteral("#Tracking Period (01 - 14)"), QStringLiteral("01"));
    layout->addLayout(form, 1);

    auto *buttons = new QVBoxLayout;
    // Captures only the page, so copies of it can be kept in each button's step. It must not be
    // called after the page is gone.
    const auto showTotals = [this](const PaymentBatch &batch) { transferBoxes.showTotals(batch); };
    // Makes a step for one kind and writes nothing yet. The kind is captured by value because the
    // parameter is gone by the time the button is clicked; a reference to it would dangle.
    const auto cats = [this, showTotals](CatsDetailKind kind) {
        return
            [this, showTotals, kind] { writeCatsFile(session_, data_, boxes(), kind, showTotals); };
    };
    // The same pattern for the master batch: three buttons share one routine and differ only in
    // the step they pass.
    const auto master = [this, showTotals](MasterBatchStep step) {
        return [this, showTotals, step] {
            runMasterBatchStep(session_, data_, boxes(), step, showTotals);
        };
    };
    createCatsFileButton = button(QStringLiteral("createCatsFileButton"),
                                  QStringLiteral("Create Cats file"), cats(CatsDetailKind::Cats));
    createNampayButton = button(QStringLiteral("createNampayButton"),
                                QStringLiteral("Create NAMPAY SSVS"), cats(CatsDetailKind::Nampay));
    createMasterFileButton =
        button(QStringLiteral("createMasterFileButton"), QStringLiteral("Create Master File"),
               master(MasterBatchStep::Create));
    addCompanyButton = button(QStringLiteral("addCompanyButton"), QStringLiteral("Add Company "),
                              master(MasterBatchStep::AddCompany));
    addCompanyAndFinalizeButton = button(QStringLiteral("addCompanyAndFinalizeButton"),
                                         QStringLiteral("Add Company + Finalize Batch"),
                                         master(MasterBatchStep::AddAndFinalise));
    // The order of this list is the order on the page from top to bottom, and the stretch after it
    // keeps the buttons together at the top. A new button has to be added here as well, or it
    // won't be placed in the layout.
    for (QPushButton *each : {createCatsFileButton, createNampayButton, createMasterFileButton,
                              addCompanyButton, addCompanyAndFinalizeButton})
        buttons->addWidget(each);
    buttons->addStretch();
    layout->addLayout(buttons);
}

CatsBoxes CatsPageWidget::boxes() const
{
    // Matched by position with the fields of CatsBoxes. After the date come seven texts, so two of
    // them swapped would still compile and end up in the wrong place in the file. Any change to
    // the order there must be repeated here.
    return {transferBoxes.actionDateEdit->date(),
            transferBoxes.batchDescriptionEdit->text(),
            transferBoxes.employeeReferenceEdit->text(),
            transferBoxes.companyReferenceEdit->text(),
            transferBoxes.fileNameEdit->text(),
            pispCode->text(),
            shortName->text(),
            trackingPeriod->text()};
}

QPushButton *CatsPageWidget::button(const QString &name, const QString &caption,
                                    const std::function<void()> &writer)
{
    // The one place where a step is tied to moveSheet_; a button made without this helper would
    // run its writer without posting what was typed on the pay sheet.
    return addStepButton(this, name, caption, moveSheet_, writer);
}

} // namespace velder
