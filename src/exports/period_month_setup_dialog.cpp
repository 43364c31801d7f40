// "Period Setup" over the "Periods" page.
#include "exports/period_month_setup_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/month_map_rows.h"
#include "returns/journal/periods_page_gui.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

PeriodMonthSetupDialog::PeriodMonthSetupDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPeriodMonthSetup"));
    setWindowTitle(QStringLiteral("Period Setup"));
    setFont(QFont(QStringLiteral("Arial")));
    auto *layout = new QVBoxLayout(this);
    periodsPage = new PeriodsPage(session, this);
    layout->addWidget(periodsPage, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    exportButton = new QPushButton(QStringLiteral("Export"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    exportButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    buttonRow->addWidget(exportButton);
    buttonRow->addWidget(cancelButton);
    layout->addLayout(buttonRow);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        outcome_ = MonthSetupOutcome::Export;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        outcome_ = MonthSetupOutcome::Cancel;
        reject();
    });
    resize(760, 420);

    monthMap_ = openTableIn(session.databases, session.payrollFolder, MonthMapTable);
    data.periods.first();
    periodsPage->dialogShown(*monthMap_, data.periods);
}

PeriodMonthSetupDialog::~PeriodMonthSetupDialog()
{
    periodsPage->dialogClosing();
}

bool monthSetupAccepted(Session &session, DataModule &data, QWidget *parent)
{
    PeriodMonthSetupDialog dialog(session, data, parent);
    dialog.exec();
    return dialog.outcome() == MonthSetupOutcome::Export;
}

} // namespace velder
