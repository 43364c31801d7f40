// The "UI19 Monthly Report" page's commands.
#include "returns/uif/ui19/ui19_monthly_page_gui.h"

#include "returns/uif/ui19/ui19_monthly_print.h"
#include "returns/uif/ui19/ui19_options_dialog.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Offers the three monthly UI-19 commands as buttons and turns each click into a previewable
// document. The constructor pairs each button with a member function, which passes its entry of
// monthlyUi19Commands to print. That hands the base class a callback, which receives the month map
// and the options, runs printMonthlyUi19 and wraps the resulting layout.
Ui19MonthlyPage::Ui19MonthlyPage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                                 QWidget *parent)
    : Ui19SchedulePage(session, data, moreThanOneMonth, parent)
{
    setObjectName(QStringLiteral("TabSheetUI19Monthly"));
    askOptions = [this]() -> std::optional<Ui19Options> {
        Ui19OptionsDialog dialog(session_, this);
        dialog.exec();
        return dialog.options();
    };

    auto *commands = new QVBoxLayout;
    // The pairs follow the order of monthlyUi19Commands, since the loop below joins caption and
    // action by index and the print functions use the fixed indices 0, 1 and 2. Reordering one
    // list alone would put a caption on the wrong command.
    const std::pair<QPushButton **, void (Ui19MonthlyPage::*)()> buttons[] = {
        {&allWorkersPortraitButton, &Ui19MonthlyPage::printAllWorkersPortrait},
        {&oneWorkerLandscapeButton, &Ui19MonthlyPage::printOneWorkerLandscape},
        {&allWorkersLandscapeButton, &Ui19MonthlyPage::printAllWorkersLandscape}};
    for (int command = 0; command < 3; ++command) {
        const Ui19Command &shown = monthlyUi19Commands()[command];
        auto *button = new QPushButton(shown.caption, this);
        button->setObjectName(QString::fromLatin1(shown.button));
        connect(button, &QPushButton::clicked, this, buttons[command].second);
        commands->addWidget(button);
        *buttons[command].first = button;
    }
    employeesBar = progressBar("employeesBar", this);
    commands->addWidget(employeesBar);
    commands->addStretch();
    layout_->addLayout(commands, 0, 2, 2, 1);
}

void Ui19MonthlyPage::printAllWorkersPortrait()
{
    print(monthlyUi19Commands()[0]);
}

void Ui19MonthlyPage::printOneWorkerLandscape()
{
    print(monthlyUi19Commands()[1]);
}

void Ui19MonthlyPage::printAllWorkersLandscape()
{
    print(monthlyUi19Commands()[2]);
}

void Ui19MonthlyPage::print(const Ui19Command &command)
{
    const Ui19Progress progress{{},
                                {},
                                [this](int maximum) { start(employeesBar, maximum); },
                                [this] { step(employeesBar); }};
    // The callback holds references to command and progress, and progress is local, so it must not
    // be kept beyond this call.
    Ui19SchedulePage::print(
        [this, &command, &progress](Table &monthMap, const Ui19Options &options) {
            const MonthlyUi19 monthly =
                printMonthlyUi19(session_, data_, monthMap, command, options, moreThanOneMonth_,
                                 signature_, QDateTime::currentDateTime(), progress);
            Printed printed{monthly.ceiling, std::nullopt};
            // Without a layout the document stays empty, but the ceiling is still handed back.
            if (monthly.layout)
                printed.document = PositionedDocument{monthly.layout->title, {*monthly.layout}};
            return printed;
        },
        {employeesBar});
}

} // namespace velder
