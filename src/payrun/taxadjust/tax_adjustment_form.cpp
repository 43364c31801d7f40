// The tax adjustment form's controls and buttons.
#include "payrun/taxadjust/tax_adjustment_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/tax/tax_setting_rows_gui.h"
#include "payrun/taxadjust/tax_adjustment.h"
#include "payrun/taxadjust/tax_adjustment_report.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/text/cp1252.h"
#include "setup/periods/period_lookup_gui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

// Builds a dialog over the pay sheet, the company record and the service periods, and runs the
// calculation from it. The chosen periods reach adjustTax through the company record and not as
// arguments, so calculate() posts that record first and reads the pay sheet into its editors again
// afterwards. The report comes back as a file, which showReport() loads into the memo on request.
// Posting, calculating, loading the report and leaving each run inside showingErrors, so a failure
// ends that step and not the form.
const QString Instructions =
    QStringLiteral("Kies die periodes vanaf periode 1 tot en met die huidige periode.\n"
                   "Kliek op \"BEREKEN\" en daarna op \"Terug\".\n"
                   "Wanneer daarna verwerk word, merk PAYE af vir die muntontleding.");

QPushButton *button(const QString &name, const QString &caption, const QString &hint,
                    QWidget *parent)
{
    auto *pressed = new QPushButton(caption, parent);
    pressed->setObjectName(name);
    pressed->setToolTip(hint);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter pressed in an
    // edit field could set off one of them, the calculation included.
    pressed->setAutoDefault(false);
    return pressed;
}

} // namespace

// The members are set up in the order the class declares them, so servicePeriods_ has taken hold
// of the dismissals table before buildServicePeriods() puts a grid on it.
TaxAdjustmentForm::TaxAdjustmentForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), servicePeriods_(data.dismissals),
      sheet_(data.paySheet, session.prompt), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("Formherstel"));
    setWindowTitle(QStringLiteral("BELASTING AANPASSING / BELASTING KOMPENSASIE"));
    auto *layout = new QVBoxLayout(this);
    auto *employee = new QHBoxLayout;
    employee->addWidget(sheet_.display(QStringLiteral("Nommer"), this));
    employee->addWidget(sheet_.display(QStringLiteral("Naam"), this), 1);
    layout->addLayout(employee);
    auto *middle = new QHBoxLayout;
    middle->addWidget(buildPeriods());
    middle->addWidget(buildServicePeriods(), 1);
    layout->addLayout(middle);
    currentYearButton =
        button(QStringLiteral("currentYearButton"),
               QStringLiteral("BEREKEN VIR HUIDIGE FINANSI\u00EBLE JAAR"),
               QStringLiteral("Vir gebruik om huidige periode in ag te neem"), this);
    previousYearButton = button(QStringLiteral("previousYearButton"),
                                QStringLiteral("BEREKEN VIR VOORIGE FINANSI\u00EBLE JAAR"),
                                QStringLiteral("Vir gebruik na jaarafsluiting."), this);
    reportButton = button(QStringLiteral("reportButton"),
                          QStringLiteral("Besigtig Belasting aanpassingsverslag"), {}, this);
    // Stays disabled until a calculation has been confirmed in this dialog, even when a report
    // from an earlier session is still in the folder.
    reportButton->setEnabled(false);
    backButton = button(QStringLiteral("backButton"), QStringLiteral("Terug"), {}, this);
    connect(currentYearButton, &QPushButton::clicked, this,
            [this] { calculate(AdjustmentYear::Current); });
    connect(previousYearButton, &QPushButton::clicked, this,
            [this] { calculate(AdjustmentYear::Previous); });
    connect(reportButton, &QPushButton::clicked, this, &TaxAdjustmentForm::showReport);
    connect(backButton, &QPushButton::clicked, this, &TaxAdjustmentForm::back);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *pressed : {currentYearButton, previousYearButton, reportButton, backButton})
        buttons->addWidget(pressed);
    layout->addLayout(buttons);
    auto *instructions = new QPlainTextEdit(Instructions, this);
    instructions->setReadOnly(true);
    layout->addWidget(instructions);
    reportMemo = new QPlainTextEdit(this);
    reportMemo->setObjectName(QStringLiteral("ReportMemo"));
    reportMemo->setReadOnly(true);
    // Report lines are laid out in columns and run to 118 characters or more, so wrapping would
    // break the alignment.
    reportMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(reportMemo, 1);
    // The editors are read last, once the build methods have added theirs to company_; one added
    // after this point would miss the read.
    sheet_.read();
    company_.read();
}

QWidget *TaxAdjustmentForm::buildPeriods()
{
    auto *group = new QGroupBox(QStringLiteral("Belasting Kompensasie"), this);
    auto *form = new QFormLayout(group);
    // Both period boxes offer this one list. Nothing here keeps the begin period before the end
    // period.
    const QList<FieldEditors::LookupItem> periods = periodLookupItems(data_.periods);
    form->addRow(QStringLiteral("Beginperiode"),
                 company_.lookupList(QStringLiteral("BPeriode"), periods, group));
    form->addRow(QStringLiteral("Eindperiode"),
                 company_.lookupList(QStringLiteral("EPeriode"), periods, group));
    // The tax settings join the same company_ editors as the two periods, so the single post in
    // calculate() saves them together.
    addTaxSettingRows(form, company_, session_.prompt, group);
    return group;
}

// The current employee's service periods, where a wrong date is put right.
QWidget *TaxAdjustmentForm::buildServicePeriods()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    Table &employees = data_.employees;
    // The grid is given the dismissals table with no filter, so moving the employee master to the
    // pay sheet's number is the only step here that ties the rows to this employee. It is skipped
    // when the master is not open.
    if (employees.isActive())
        employees.locate({QStringLiteral("Nommer")}, {data_.paySheet.field("Nommer").asInteger()});
    auto *model = new GridModel(PostCells{session_.prompt}, panel);
    model->setTable(&data_.dismissals, {{QStringLiteral("Indiensdatum"),
                                         QStringLiteral("Indiensdatum"), GridColumn::Shown::Date},
                                        {QStringLiteral("Ontslagdatum"),
                                         QStringLiteral("Ontslagdatum"), GridColumn::Shown::Date}});
    model->setEditable(true);
    auto *grid = new QTableView(panel);
    grid->setObjectName(QStringLiteral("ServicePeriods"));
    showGridModel(grid, model);
    layout->addWidget(grid);
    // The rule on this label is the one daysEmployed enforces: a second row without a dismissal
    // date raises an error.
    layout->addWidget(new QLabel(
        QStringLiteral("Slegs die laaste ontslagdatum van elke persoon mag leeg wees."), panel));
    return panel;
}

void TaxAdjustmentForm::calculate(AdjustmentYear year)
{
    // Posting comes before the question, so edits to the periods and tax settings stay saved even
    // when the clerk then answers no. A failed post ends the run here, before the calculation
    // could work from periods that were not saved.
    if (!showingErrors(session_.prompt, [this] {
            if (company_.modified())
                company_.post();
        }))
        return;
    if (!confirmTaxAdjustment(session_.prompt, year, session_.english))
        return;
    // Enabled before the calculation and not after it, because a run that stops halfway still
    // leaves report lines that help to find the cause.
    reportButton->setEnabled(true);
    showingErrors(session_.prompt, [&] { adjustTax(data_, year); });
    // Runs whether or not adjustTax raised, since the outcome of showingErrors is not looked at;
    // the editors then show what the pay sheet holds now.
    sheet_.read();
}

void TaxAdjustmentForm::showReport()
{
    showingErrors(session_.prompt, [this] {
        // The file is read anew at each click, so the memo shows the latest run. If reading
        // raises, the text already in the memo stays.
        reportMemo->setPlainText(
            readAnsiLines(findCaseInsensitive(session_.payrollFolder, AdjustmentReportName))
                .join(u'\n'));
    });
}

void TaxAdjustmentForm::back()
{
    // close() stands outside showingErrors, so the form shuts even when moving to the first pay
    // sheet fails.
    showingErrors(session_.prompt, [this] { data_.paySheet.first(); });
    close();
}

void runTaxAdjustmentForm(Session &session, DataModule &data, QWidget *parent)
{
    // The form is constructed inside the lambda so that an error while opening its tables is shown
    // like the others. exec() blocks until the form closes, and the form is destroyed before this
    // function returns.
    showingErrors(session.prompt, [&] {
        TaxAdjustmentForm form(session, data, parent);
        form.exec();
    });
}

} // namespace velder
