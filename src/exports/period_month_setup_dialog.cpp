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
    Panel1 = new PeriodsPage(session, this);
    layout->addWidget(Panel1, 1);
    auto *Panel2 = new QHBoxLayout;
    Panel2->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("Export"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    Panel2->addWidget(BitBtn1);
    Panel2->addWidget(BitBtn2);
    layout->addLayout(Panel2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        outcome_ = MonthSetupOutcome::Export;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        outcome_ = MonthSetupOutcome::Cancel;
        reject();
    });
    resize(760, 420);

    monthMap_ = openTableIn(session.databases, session.PayrollFolder, MonthMapTable);
    data.periods.first();
    Panel1->dialogShown(*monthMap_, data.periods);
}

PeriodMonthSetupDialog::~PeriodMonthSetupDialog()
{
    Panel1->dialogClosing();
}

bool monthSetupAccepted(Session &session, DataModule &data, QWidget *parent)
{
    PeriodMonthSetupDialog dialog(session, data, parent);
    dialog.exec();
    return dialog.outcome() == MonthSetupOutcome::Export;
}

} // namespace velder
