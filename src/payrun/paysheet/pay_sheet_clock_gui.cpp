// The pay sheet's entries into the farm product's files and the clock data:
// "Velder Boer" on the main menu, the menu "Clock data processing" (the week
// hours and the clock forms) and the function panel's page that starts the
// fingerprint clocking.  Each posts what was typed first.
#include "payrun/paysheet/pay_sheet_form.h"

#include "payslips/exchange/week_hours_transfer.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The clock windows: caption, object name and hook.
struct ClockWindowEntry {
    const char *caption;
    const char *name;
    PaySheetHook PaySheetHooks::*hook;
};

const ClockWindowEntry ClockWindowEntries[] = {
    {"5000A Biometric Clock", "clock5000A", &PaySheetHooks::clock5000A},
    {"5000B Biometriese Klok", "clock5000B", &PaySheetHooks::clock5000B},
};

} // namespace

void PaySheetForm::addFarmProductFiles(QMenu *menu)
{
    QAction *files = menu->addAction(QStringLiteral("Velder Boer"));
    files->setObjectName(QStringLiteral("velderBoer"));
    connect(files, &QAction::triggered, this, [this, files] {
        aroundPostedSheet([&] { runHook(hooks_.farmProductFiles, files->text()); });
    });
}

void PaySheetForm::addClockDataMenu(QMenu *menu)
{
    QMenu *clock = clockDataMenu(menu);
    for (int week = FirstClockWeek; week <= LastClockWeek; ++week) {
        QAction *copy = clock->addAction(QStringLiteral("Ure vanaf Week%1").arg(week));
        copy->setObjectName(QStringLiteral("hoursFromWeek%1").arg(week));
        connect(copy, &QAction::triggered, this, [this, copy, week] {
            PaySheetHook hook;
            if (hooks_.weekHours)
                hook = [this, week](QWidget *parent) { hooks_.weekHours(parent, week); };
            aroundPostedSheet([&] { runHook(hook, copy->text()); });
        });
    }
    for (const ClockWindowEntry &form : ClockWindowEntries) {
        QAction *open = clock->addAction(QString::fromLatin1(form.caption));
        open->setObjectName(QString::fromLatin1(form.name));
        connect(open, &QAction::triggered, this, [this, open, &form] {
            aroundClockForm([&] { runHook(hooks_.*form.hook, open->text()); });
        });
    }
}

QWidget *PaySheetForm::clockingPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *start = new QPushButton(QStringLiteral("Start with biometric clocking"), page);
    start->setObjectName(QStringLiteral("biometricClockingButton"));
    connect(start, &QPushButton::clicked, this,
            [this, start] { runHook(hooks_.biometricClocking, start->text()); });
    layout->addWidget(start, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

} // namespace velder
