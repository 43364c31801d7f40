// The month dialog's controls.
#include "returns/emp201/emp_month_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/period_rules.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/prompt/prompt.h"
#include "returns/emp201/emp_dialog_frame_gui.h"
#include "returns/emp201/emp_month.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace velder {

namespace {

// Collects the amounts, month and year that a period update hands over. runEmpMonthDialog reads
// the amounts first and builds the dialog only when there are some. The constructor fills the
// labels and keeps the offered year in taxYear_, against which yearChosen() compares the picker.
// Only okay() fills handOver_, so an empty optional after exec() means that nothing was handed
// over.
const QString ShownDateFormat = QStringLiteral("yyyy/MM/dd");

} // namespace

EmpMonthDialog::EmpMonthDialog(Session &session, DataModule &data, const EmpHandOver &amounts,
                               QWidget *parent)
    : QDialog(parent), session_(session), amounts_(amounts)
{
    setWindowTitle(QStringLiteral("EMP"));
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    // The field reads below, for the year and for both dates, take their values from this record.
    company.first();
    // The period's return is of the tax year of its last day.
    taxYear_ = periodTaxYear(company.field("EPerDatum").asDate())
                   .value_or(int(company.field("Belastingjaar").asInteger()));

    const auto value = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    beginDate = value(company.field("BPerDatum").asDate().toString(ShownDateFormat));
    endDate = value(company.field("EPerDatum").asDate().toString(ShownDateFormat));
    payroll = value(session.payrollName);
    uif = value(randText(amounts.uif));
    sdl = value(randText(amounts.sdl));
    paye = value(randText(amounts.paye));
    okayButton = new QPushButton(QStringLiteral("Okay"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto *figures = new QFormLayout;
    figures->addRow(QStringLiteral("Begin Date :"), beginDate);
    figures->addRow(QStringLiteral("End Date :"), endDate);
    figures->addRow(QStringLiteral("Payroll :"), payroll);
    figures->addRow(QStringLiteral("UIF :"), uif);
    figures->addRow(QStringLiteral("SDL :"), sdl);
    figures->addRow(QStringLiteral("Paye :"), paye);
    const EmpDialogChoices choices =
        frameEmpDialog(this, figures, QStringLiteral("Select year 2024 if year ends Feb2024"),
                       taxYear_, okayButton, cancelButton);
    // frameEmpDialog creates both widgets, so these members can be used and connected only from
    // here on.
    monthCombo = choices.month;
    yearPicker = choices.year;
    connect(yearPicker, &YearPicker::closedUp, this, &EmpMonthDialog::yearChosen);
    connect(okayButton, &QPushButton::clicked, this, &EmpMonthDialog::okay);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void EmpMonthDialog::yearChosen()
{
    // This only warns and leaves the picker alone. With taxYear_ 2024 and 2025 chosen, the message
    // appears and okay() still hands over "2025".
    if (yearPicker->year() != taxYear_)
        session_.prompt.warn(QStringLiteral("The FinYear selected is different from the SETUP."));
}

void EmpMonthDialog::okay()
{
    // The list starts at index -1, so an untouched list is caught here and the dialog stays open.
    if (monthCombo->currentIndex() < 0) {
        session_.prompt.warn(QStringLiteral("Select a month first."));
        return;
    }
    // Filled before accept(), because runEmpMonthDialog reads it as soon as exec() returns. The
    // date is the session's current day, not a date of the period.
    handOver_ = EmpMonthHandOver{amounts_, QString::number(yearPicker->year()),
                                 monthCombo->currentText(), session_.now().date()};
    accept();
}

std::optional<EmpMonthHandOver> runEmpMonthDialog(Session &session, DataModule &data,
                                                  QWidget *parent)
{
    const std::optional<EmpHandOver> amounts = empMonthAmounts(session);
    if (!amounts)
        return std::nullopt;
    EmpMonthDialog form(session, data, *amounts, parent);
    form.exec();
    // The result of exec() is not needed, since a cancelled dialog leaves the optional empty. The
    // value is copied out before the local form is destroyed.
    return form.handOver();
}

} // namespace velder
