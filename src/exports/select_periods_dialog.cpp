// "Select Periods" and the run of the equity list behind it.
#include "exports/select_periods_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/equity_list.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "platform/db/table/table.h"
#include "platform/error.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velder {

namespace {

// A lookup list of the periods, bound to one end of the range.
QComboBox *periodList(Table &periods, std::optional<int> &bound, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItem(QString());
    for (periods.first(); !periods.eof(); periods.next()) {
        const int number = int(periods.field("Periodenr").asInteger());
        list->addItem(QStringLiteral("%1   %2 - %3")
                          .arg(number)
                          .arg(periods.field("Begindatum").asDate().toString(u"yyyy/MM/dd"),
                               periods.field("Einddatum").asDate().toString(u"yyyy/MM/dd")),
                      number);
    }
    if (bound)
        list->setCurrentIndex(std::max(0, list->findData(*bound)));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, &bound] {
        const QVariant number = list->currentData();
        bound = number.isValid() ? std::optional(number.toInt()) : std::nullopt;
    });
    return list;
}

} // namespace

SelectPeriodsDialog::SelectPeriodsDialog(PeriodChoice &choice, Table &periods, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelectPeriods"));
    setWindowTitle(QStringLiteral("Select Periods"));
    auto *grid = new QGridLayout(this);
    fromPeriodBox = periodList(periods, choice.firstPeriod, this);
    toPeriodBox = periodList(periods, choice.lastPeriod, this);
    grid->addWidget(new QLabel(QStringLiteral("From Period:"), this), 0, 0);
    grid->addWidget(fromPeriodBox, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To Period:"), this), 1, 0);
    grid->addWidget(toPeriodBox, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Choose the accounts to add up"), this), 2, 0, 1, 2);
    for (size_t account = 0; account < accountBoxes.size(); ++account) {
        auto *box = new QCheckBox(QStringLiteral("Account %1").arg(account + 1), this);
        box->setChecked(choice.accounts[account]);
        connect(box, &QCheckBox::toggled, this,
                [&choice, account](bool ticked) { choice.accounts[account] = ticked; });
        grid->addWidget(box, 3 + int(account % 5), int(account / 5));
        accountBoxes[account] = box;
    }
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    exportButton = new QPushButton(QStringLiteral("Export"), this);
    exportButton->setDefault(true);
    grid->addWidget(cancelButton, 8, 0);
    grid->addWidget(exportButton, 8, 1);
    connect(exportButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void exportEquityReport(ExportRun &run)
{
    PeriodChoice &choice = run.window.periodChoice;
    {
        SelectPeriodsDialog dialog(choice, run.data.periods, QApplication::activeModalWidget());
        if (dialog.exec() != QDialog::Accepted)
            throw Abort();
    }
    if (const std::optional<QString> problem = equityChoiceProblem(choice))
        throw Error(*problem);
    saveAndOpen(employmentEquityList(run.data, choice, run.progress), run.session.payrollFolder,
                run.opener);
}

} // namespace velder
