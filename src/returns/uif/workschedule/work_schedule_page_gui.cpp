// The "Workschedule" page's commands.
#include "returns/uif/workschedule/work_schedule_page_gui.h"

#include "core/session.h"
#include "platform/forms/show_errors.h"
#include "returns/uif/ui19/ui19_options_dialog.h"
#include "returns/uif/workschedule/work_schedule.h"
#include "returns/uif/workschedule/work_schedule_layouts.h"
#include "returns/uif/workschedule/work_schedule_print.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QPushButton *commandButton(const WorkScheduleCommand &command, QWidget *parent)
{
    auto *button = new QPushButton(command.caption, parent);
    button->setObjectName(QString::fromLatin1(command.button));
    return button;
}

} // namespace

WorkSchedulePage::WorkSchedulePage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                                   QWidget *parent)
    : Ui19SchedulePage(session, data, moreThanOneMonth, parent)
{
    setObjectName(QStringLiteral("TabSheetWorkschedule"));
    askOptions = [this]() -> std::optional<Ui19Options> {
        WorkScheduleOptionsDialog dialog(session_, this);
        dialog.exec();
        return dialog.options();
    };

    const QList<WorkScheduleCommand> &commands = workScheduleCommands();
    auto *buttons = new QVBoxLayout;
    printScheduleButton = commandButton(commands[0], this);
    connect(printScheduleButton, &QPushButton::clicked, this, &WorkSchedulePage::printSchedule);
    buttons->addWidget(printScheduleButton);
    annualPerWorkerButton = commandButton(commands[1], this);
    connect(annualPerWorkerButton, &QPushButton::clicked, this,
            &WorkSchedulePage::printAnnualPerWorker);
    buttons->addWidget(annualPerWorkerButton);
    monthsBar = progressBar("monthsBar", this);
    employeesBar = progressBar("employeesBar", this);
    buttons->addWidget(monthsBar);
    buttons->addWidget(employeesBar);
    buttons->addStretch();
    layout_->addLayout(buttons, 0, 2, 2, 1);

    bottomPanel = new QWidget(this);
    bottomPanel->setObjectName(QStringLiteral("bottomPanel"));
    auto *panel = new QVBoxLayout(bottomPanel);
    printSchedule2Button = commandButton(commands[2], bottomPanel);
    connect(printSchedule2Button, &QPushButton::clicked, this, &WorkSchedulePage::printSchedule2);
    panel->addWidget(printSchedule2Button);
    bottomPanel->hide();
    layout_->addWidget(bottomPanel, 2, 0, 1, 3);
}

void WorkSchedulePage::printSchedule()
{
    print(workScheduleCommands()[0]);
}

void WorkSchedulePage::printAnnualPerWorker()
{
    print(workScheduleCommands()[1]);
}

void WorkSchedulePage::printSchedule2()
{
    print(workScheduleCommands()[2]);
}

void WorkSchedulePage::previewEverySchedule()
{
    QList<PositionedLayout> layouts;
    showingErrors(session_.prompt, [this, &layouts] {
        WorkSchedule schedule = readWorkSchedule(
            session_, data_, {{}, QString::number(INT16_MIN), QString::number(INT16_MAX), {}, {}},
            ScheduledEmployees::Every);
        schedule.signature = signature_;
        schedule.printed = QDateTime::currentDateTime();
        for (const WorkScheduleEmployee &employee : schedule.employees)
            layouts.append(workSchedLayout(schedule, employee));
    });
    for (const PositionedLayout &layout : layouts)
        showingErrors(session_.prompt, [this, &layout] { preview({layout.title, {layout}}); });
}

void WorkSchedulePage::print(const WorkScheduleCommand &command)
{
    const Ui19Progress progress{
        [this](int maximum) { start(monthsBar, maximum); }, [this] { step(monthsBar); },
        [this](int maximum) { start(employeesBar, maximum); }, [this] { step(employeesBar); }};
    Ui19SchedulePage::print(
        [this, &command, &progress](Table &monthMap, const Ui19Options &options) {
            const WorkSchedulePrint printed = printWorkSchedule(
                session_, data_, monthMap, command, options,
                {signature_, QDateTime::currentDateTime(), moreThanOneMonth_}, progress);
            return Printed{printed.ceiling, printed.document};
        },
        {monthsBar, employeesBar});
}

} // namespace velder
