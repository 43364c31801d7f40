// The posting dialog's controls.
#include "returns/recon/recon_post_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "returns/recon/recon_post.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace velder {

namespace {

// The tax year of the company record; the year picker starts on its first
// day, made from the number itself whatever the computer's date format.
QDate firstDayOfTaxYear(Table &company)
{
    const ScopedOpen companyOpen(company);
    company.first();
    return QDate(int(company.field("Belastingjaar").asInteger()), 1, 1);
}

} // namespace

ReconPostDialog::ReconPostDialog(Session &session, DataModule &data, const ReconFigures &figures,
                                 QWidget *parent)
    : QDialog(parent), session_(session), figures_(figures)
{
    setObjectName(QStringLiteral("FormReconPost"));
    setWindowTitle(QStringLiteral("Options"));
    finYearPicker = new YearPicker(firstDayOfTaxYear(data.company), this);
    finYearPicker->setObjectName(QStringLiteral("finYearPicker"));
    connect(finYearPicker, &YearPicker::closedUp, this, &ReconPostDialog::warnAboutFinYear);
    returnComboBox = new QComboBox(this);
    returnComboBox->setObjectName(QStringLiteral("returnComboBox"));
    returnComboBox->addItems({QStringLiteral("AUG"), QStringLiteral("FEB")});
    returnComboBox->setCurrentIndex(-1);
    postButton = new QPushButton(QStringLiteral("Post"), this);
    postButton->setObjectName(QStringLiteral("postButton"));
    connect(postButton, &QPushButton::clicked, this, &ReconPostDialog::post);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("FinYear :"), finYearPicker);
    layout->addRow(QStringLiteral("Return :"), returnComboBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(postButton);
    buttons->addWidget(cancelButton);
    layout->addRow(buttons);
}

void ReconPostDialog::warnAboutFinYear()
{
    session_.prompt.inform(
        QStringLiteral("If the FinYear is incorrect, that means that the tax table you picked by "
                       "VERWERK/PROCESS was the wrong tax table."));
}

void ReconPostDialog::post()
{
    bool posted = false;
    showingErrors(session_.prompt, [this, &posted] {
        posted = postReconciliation(session_, figures_,
                                    {finYearPicker->year(), returnComboBox->currentText(),
                                     session_.payrollName, session_.now()});
    });
    if (posted)
        accept();
}

} // namespace velder
