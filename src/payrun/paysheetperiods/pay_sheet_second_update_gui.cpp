// The function panel's page "Two or more updates to the same period": the
// company's current period chosen back to one already updated, so that the
// update runs again for it (normal pay and a bonus on separate slips).
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheetperiods/period_tools.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velder {

QWidget *PaySheetForm::secondUpdatePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(QStringLiteral("Sometimes it is necessary to update more than once to "
                                           "the same pay period - i.e. when user want to print "
                                           "seperate slips for normal pay and bonus"),
                            page);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("1. Choose the period here"), page));
    updatePeriods = new QComboBox(page);
    updatePeriods->setObjectName(QStringLiteral("UpdatePeriods"));
    connect(updatePeriods, &QComboBox::activated, this, [this](int item) {
        const int period = updatePeriods->itemData(item).toInt();
        run([&] { chooseUpdatePeriod(session_, data_.periods, data_.company, period); });
        showCurrent();
    });
    layout->addWidget(updatePeriods, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("2. Update the period normally"), page));
    layout->addStretch();
    return page;
}

// The list offers the periods there are now, on the company's current one.
void PaySheetForm::fillUpdatePeriods()
{
    updatePeriods->clear();
    if (!data_.periods.isActive() || !data_.company.isActive())
        return;
    Table periods(session_.databases, data_.periods.definition());
    periods.setDatabaseFolder(data_.periods.databaseFolder());
    periods.open();
    for (periods.first(); !periods.eof(); periods.next()) {
        const qint64 number = periods.field("Periodenr").asInteger();
        updatePeriods->addItem(QString::number(number), number);
    }
    updatePeriods->setCurrentIndex(
        updatePeriods->findData(data_.company.field("Periode").asInteger()));
}

} // namespace velder
