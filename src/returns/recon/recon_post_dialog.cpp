// The posting dialog's controls.
#include "returns/recon/recon_post_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/year_picker_gui.h"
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
    DatePicker1 = new YearPicker(firstDayOfTaxYear(data.company), this);
    DatePicker1->setObjectName(QStringLiteral("DatePicker1"));
    connect(DatePicker1, &YearPicker::closedUp, this, &ReconPostDialog::DatePicker1CloseUp);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("AUG"), QStringLiteral("FEB")});
    ComboBox1->setCurrentIndex(-1);
    SpeedButton2 = new QPushButton(QStringLiteral("Post"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    connect(SpeedButton2, &QPushButton::clicked, this, &ReconPostDialog::SpeedButton2Click);
    SpeedButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("FinYear :"), DatePicker1);
    layout->addRow(QStringLiteral("Return :"), ComboBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    layout->addRow(buttons);
}

void ReconPostDialog::DatePicker1CloseUp()
{
    session_.prompt.inform(
        QStringLiteral("If the FinYear is incorrect, that means that the tax table you picked by "
                       "VERWERK/PROCESS was the wrong tax table."));
}

void ReconPostDialog::SpeedButton2Click()
{
    bool posted = false;
    showingErrors(session_.prompt, [this, &posted] {
        posted = postReconciliation(
            session_, figures_,
            {DatePicker1->year(), ComboBox1->currentText(), session_.Stelsel, session_.now()});
    });
    if (posted)
        accept();
}

} // namespace velder
