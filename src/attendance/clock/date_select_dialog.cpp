// The summaries' date choice.
#include "attendance/clock/date_select_dialog.h"

#include "attendance/clock/clock_form_life.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

DateSelectDialog::DateSelectDialog(ClockFormValues &values, QWidget *parent)
    : QDialog(parent), values_(values)
{
    setObjectName(QStringLiteral("FormDateSelect"));
    setWindowTitle(QStringLiteral("Select Date"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Summarize data from selected date"), this));
    selectedDatePicker = new QDateEdit(values.bd, this);
    selectedDatePicker->setObjectName(QStringLiteral("selectedDatePicker"));
    selectedDatePicker->setCalendarPopup(true);
    selectedDatePicker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    layout->addWidget(selectedDatePicker);
    auto *buttons = new QHBoxLayout;
    auto *summarize = new QPushButton(QStringLiteral("Summarize"), this);
    summarize->setObjectName(QStringLiteral("summarizeButton"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(summarize, &QPushButton::clicked, this, [this] {
        values_.dateCancelled = false;
        values_.selectedDate = selectedDatePicker->date();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        values_.dateCancelled = true;
        reject();
    });
    buttons->addWidget(summarize);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

} // namespace velder
