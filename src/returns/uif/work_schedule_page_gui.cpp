// The "Workschedule" page's commands.
#include "returns/uif/work_schedule_page_gui.h"

#include "platform/forms/show_errors.h"
#include "returns/uif/ui19_options_dialog.h"
#include "returns/uif/work_schedule.h"
#include "returns/uif/work_schedule_layouts.h"
#include "returns/uif/work_schedule_print.h"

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
    : Ui19SchedulePage(session, data, moreThanOneMonth, parent,
                       {"DBGrid17", "DBGrid18", "DBGrid19"})
{
    setObjectName(QStringLiteral("TabSheetWorkschedule"));
    askOptions = [this]() -> std::optional<Ui19Options> {
        WorkScheduleOptionsDialog dialog(session_, this);
        dialog.exec();
        return dialog.options();
    };
    DBGrid17 = employeesGrid_;
    DBGrid18 = scheduleGrid_;
    DBGrid19 = monthsGrid_;

    const QList<WorkScheduleCommand> &commands = workScheduleCommands();
    auto *buttons = new QVBoxLayout;
    BitBtn51 = commandButton(commands[0], this);
    connect(BitBtn51, &QPushButton::clicked, this, &WorkSchedulePage::BitBtn51Click);
    buttons->addWidget(BitBtn51);
    BitBtn52 = commandButton(commands[1], this);
    connect(BitBtn52, &QPushButton::clicked, this, &WorkSchedulePage::BitBtn52Click);
    buttons->addWidget(BitBtn52);
    ProgressBar7 = progressBar("ProgressBar7", this);
    ProgressBar8 = progressBar("ProgressBar8", this);
    buttons->addWidget(ProgressBar7);
    buttons->addWidget(ProgressBar8);
    buttons->addStretch();
    layout_->addLayout(buttons, 0, 2, 2, 1);

    Panel47 = new QWidget(this);
    Panel47->setObjectName(QStringLiteral("Panel47"));
    auto *panel = new QVBoxLayout(Panel47);
    BitBtn11 = commandButton(commands[2], Panel47);
    connect(BitBtn11, &QPushButton::clicked, this, &WorkSchedulePage::BitBtn11Click);
    panel->addWidget(BitBtn11);
    Panel47->hide();
    layout_->addWidget(Panel47, 2, 0, 1, 3);
}

void WorkSchedulePage::BitBtn51Click()
{
    print(workScheduleCommands()[0]);
}

void WorkSchedulePage::BitBtn52Click()
{
    print(workScheduleCommands()[1]);
}

void WorkSchedulePage::BitBtn11Click()
{
    print(workScheduleCommands()[2]);
}

void WorkSchedulePage::BitBtn42Click()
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
        [this](int maximum) { start(ProgressBar7, maximum); }, [this] { step(ProgressBar7); },
        [this](int maximum) { start(ProgressBar8, maximum); }, [this] { step(ProgressBar8); }};
    Ui19SchedulePage::print(
        [this, &command, &progress](Table &monthMap, const Ui19Options &options) {
            const WorkSchedulePrint printed = printWorkSchedule(
                session_, data_, monthMap, command, options,
                {signature_, QDateTime::currentDateTime(), moreThanOneMonth_}, progress);
            return Printed{printed.ceiling, printed.document};
        },
        {ProgressBar7, ProgressBar8});
}

} // namespace velder
