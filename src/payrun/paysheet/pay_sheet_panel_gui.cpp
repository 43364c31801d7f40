// The pay sheet's function panel: the pages that commands bring up over the
// sheet.  "Opstelling" holds the periods, which balances the payslips print
// and the setup's tables, "Evaluering" the employee's ratings, "Admin" his
// issued clothing and tools, "Werknemer" his photo, the video page the help
// index, and a page to choose an updated period as the current one again.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "setup/accounts/apply_to_payslips.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velder {

namespace {

// The caption is shared by the page table and the comparisons that build the page and fill its
// periods, so all of them match the same text.
const char *const SecondUpdate = "Two or more updates to the same period";
// The page table uses it for both languages, so panelToEnglish leaves this tab's text unchanged.
const char *const ClockingPage = "Biometriese ontvangserkenning van goedere";

// The panel's pages: Afrikaans caption, English caption.
const std::pair<const char *, const char *> PanelPages[] = {
    {"Funksies", "Functions"},
    {"Evaluering", "Evaluation"},
    {"Admin", "Admin"},
    {"Werknemer", "Employee"},
    {"Oorplasings", "Bank Transfers"},
    {"Rekening uitdrukke", "Accounts Report"},
    {"Statistiek", "Statistics"},
    {"Opstelling", "Setup"},
    {"Video Tutorials", "Video Tutorials"},
    {ClockingPage, ClockingPage},
    {SecondUpdate, SecondUpdate},
};

// Shown for a caption that has no page of its own, and for bank transfers when their hook is not
// set.
const QString NotAvailableText = QStringLiteral("This page is not available yet.");

} // namespace

void PaySheetForm::buildFunctionPanel()
{
    auto *panel = new QWidget(front);
    auto *layout = new QVBoxLayout(panel);
    functionPanel = new QTabWidget(panel);
    functionPanel->setObjectName(QStringLiteral("functionPanel"));
    // The tabs are added in table order, and panelToEnglish relies on this by using a tab's index
    // as its row in the table. Building "Opstelling" also creates periodsPage, which the
    // connections further down need, so the loop must come before them.
    for (const auto &[afrikaans, english] : PanelPages) {
        const QString caption = QString::fromLatin1(afrikaans);
        QWidget *page = caption == QStringLiteral("Opstelling")           ? setupPage()
                        : caption == QStringLiteral("Video Tutorials")    ? tutorialsPage()
                        : caption == QStringLiteral("Oorplasings")        ? bankTransfersPage()
                        : caption == QStringLiteral("Werknemer")          ? employeePage()
                        : caption == QStringLiteral("Evaluering")         ? evaluationPage()
                        : caption == QStringLiteral("Admin")              ? adminPage()
                        : caption == QLatin1String(SecondUpdate)          ? secondUpdatePage()
                        : caption == QStringLiteral("Funksies")           ? functionsPage()
                        : caption == QStringLiteral("Statistiek")         ? statisticsPage()
                        : caption == QStringLiteral("Rekening uitdrukke") ? accountPrintsPage()
                        : caption == QLatin1String(ClockingPage)          ? clockingPage()
                                                                 : new QLabel(NotAvailableText);
        // The Afrikaans caption becomes the page's fixed key. showFunctionPage, showPastPeriod and
        // the tab handler below all look for it, whatever language the tab shows. It replaces any
        // object name the page's builder gave it.
        page->setObjectName(caption);
        if (caption == QStringLiteral("Rekening uitdrukke"))
            addSingleEmployeeButton(page);
        functionPanel->addTab(page, caption);
    }
    auto *back = new QPushButton(QStringLiteral("Terug"), panel);
    back->setObjectName(QStringLiteral("PanelBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        // A refusal from the setup tables keeps the panel up, and nothing after it happens: no
        // settings are saved, the periods are not left and the ratings are not locked.
        if (!leaveSetupTables())
            return;
        saveBankWindhoekSettings(session_.payrollFolder, life_.settings);
        periodsPage->leave();
        unlockRatings(false);
        front->setCurrentWidget(sheetPage);
    });
    // Connected after the tabs are in, because a tab widget reports a change of current tab when
    // its first page is added, and that should not run these handlers during building.
    connect(functionPanel, &QTabWidget::currentChanged, periodsPage, &PayPeriodsPage::leave);
    // The ratings load when their page comes up and lock when it is left.
    connect(functionPanel, &QTabWidget::currentChanged, this, [this] {
        // The lock comes on every change of tab, also on arriving at the ratings, so an unlocked
        // state does not carry over from an earlier visit.
        unlockRatings(false);
        const QString page = functionPanel->currentWidget()->objectName();
        // Going to any page other than the setup asks the setup tables first; a refusal ends the
        // handler before ratings or update periods are loaded.
        if (page != QLatin1String("Opstelling") && !leaveSetupTables())
            return;
        if (page == QLatin1String("Evaluering"))
            loadRatings();
        else if (page == QLatin1String(SecondUpdate))
            fillUpdatePeriods();
    });
    layout->addWidget(functionPanel, 1);
    layout->addWidget(back, 0, Qt::AlignRight);
    // front shows one widget at a time, so the whole panel, with its back button, takes the place
    // of the pay sheet. showFunctionPage raises it through the tab widget's parent.
    front->addWidget(panel);
}

// The sub-pages "Periodes", "Payslip Printing", "Boodskappe", "Tariewe" and
// the setup's tables; leaving the periods locks them.
QWidget *PaySheetForm::setupPage()
{
    auto *pages = new QTabWidget;
    periodsPage = new PayPeriodsPage(session_, data_, hooks_.empPost, pages);
    addReconciliationButton();
    // The language is read once, while the tabs are built. panelToEnglish changes the outer
    // panel's tabs and the back button, not these sub-pages.
    pages->addTab(periodsPage,
                  session_.english ? QStringLiteral("Period") : QStringLiteral("Periodes"));
    QWidget *balances = payslipBalancesPage();
    pages->addTab(balances, QStringLiteral("Payslip Printing"));
    pages->addTab(messagesPage(),
                  session_.english ? QStringLiteral("Messages") : QStringLiteral("Boodskappe"));
    pages->addTab(tariffsPage(),
                  session_.english ? QStringLiteral("Tariff") : QStringLiteral("Tariewe"));
    addSetupTablePages(pages);
    // Qt calls the three handlers in the order they are connected: the periods are left first,
    // then the new setup page is shown, then the balance boxes are refreshed if theirs is the
    // page.
    connect(pages, &QTabWidget::currentChanged, periodsPage, &PayPeriodsPage::leave);
    connect(pages, &QTabWidget::currentChanged, this,
            [this, pages] { showSetupPage(pages->currentWidget()); });
    connect(pages, &QTabWidget::currentChanged, this, [this, pages, balances] {
        if (pages->currentWidget() == balances)
            showPayslipBalances();
    });
    return pages;
}

// Whether payslips print the balance of deduction line
// 1..10; a tick goes into the session's choice at once, which the pay sheet
// writes when it closes.
QWidget *PaySheetForm::payslipBalancesPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(
        new QLabel(QStringLiteral("Select which Balances should be printed on the Payslips."),
                   page),
        0, 0, 1, 2);
    // Lines count from 1 for the clerk and from 0 in the arrays, hence the "line - 1" throughout.
    // The session's choices must reach at least as far as the boxes do.
    for (int line = 1; line <= int(payslipBalanceBoxes.size()); ++line) {
        auto *box = new QCheckBox(QStringLiteral("%1").arg(line), page);
        box->setObjectName(QStringLiteral("payslipBalanceBox%1").arg(line));
        // The tick is set before the signal is connected, so building the page does not write to
        // the session.
        box->setChecked(session_.payslipBalances[line - 1]);
        connect(box, &QCheckBox::toggled, this,
                [this, line](bool ticked) { session_.payslipBalances[line - 1] = ticked; });
        grid->addWidget(box, 1 + (line - 1) % 5, (line - 1) / 5);
        payslipBalanceBoxes[line - 1] = box;
    }
    const std::pair<const char *, bool> all[] = {{"Check All", true}, {"Uncheck All", false}};
    for (const auto &[caption, ticked] : all) {
        auto *button = new QPushButton(QString::fromLatin1(caption), page);
        button->setObjectName(QString::fromLatin1(caption).remove(QLatin1Char(' ')));
        connect(button, &QPushButton::clicked, this, [this, ticked = ticked] {
            // The boxes are ticked one by one instead of writing to the session here; each box
            // that changes sends toggled, and its own handler stores the choice.
            for (QCheckBox *box : payslipBalanceBoxes)
                box->setChecked(ticked);
        });
        grid->addWidget(button, 6, ticked ? 0 : 1);
    }
    // The empty row below the buttons takes the spare height and keeps the boxes together at the
    // top.
    grid->setRowStretch(7, 1);
    return page;
}

// The boxes take the deduction descriptions of the row shown.
void PaySheetForm::showPayslipBalances()
{
    Table &rows = sheet_.table();
    // A closed or empty table has no description to read, so the boxes then get an empty text but
    // still show their ticks.
    const bool hasRow = rows.isActive() && !rows.isEmpty();
    for (int line = 1; line <= int(payslipBalanceBoxes.size()); ++line) {
        QCheckBox *box = payslipBalanceBoxes[line - 1];
        box->setText(hasRow ? rows.field(paySheetField(LineSetting::Name, 10 + line)).asString()
                            : QString());
        // The ticks are read from the session again in case they were changed elsewhere. If that
        // flips a box, its handler only writes the same value back.
        box->setChecked(session_.payslipBalances[line - 1]);
    }
}

QWidget *PaySheetForm::tutorialsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The link target is just a trigger. The label reports the click instead of opening it, and
    // the real address is worked out at that moment from the program folder.
    auto *index =
        new QLabel(QStringLiteral("<a href=\"index\">Velder Lone - Help Index</a>"), page);
    index->setObjectName(QStringLiteral("HelpIndex"));
    connect(index, &QLabel::linkActivated, this, [this] {
        QDesktopServices::openUrl(QUrl(paySheetHelpIndexAddress(session_.programFolder)));
    });
    layout->addWidget(index);
    layout->addStretch();
    return page;
}

QWidget *PaySheetForm::bankTransfersPage()
{
    // The hook is tested once, while the panel is built, so setting it later would not replace
    // this label.
    if (!hooks_.bankTransfers)
        return new QLabel(NotAvailableText);
    PaySheetSettings &settings = life_.settings;
    // The page gets the addresses of the settings, not copies, so life_ must outlive it. The back
    // button saves from the same settings object. Moves between employees are handed in as steps
    // and go through moveEmployee like those of the menu.
    return hooks_.bankTransfers([this](const std::function<void()> &step) { moveEmployee(step); },
                                {&settings.fnbClientCode, &settings.bankStatement,
                                 &settings.cashfocusFile, &settings.bankWindhoekEdits,
                                 &settings.bankWindhoekBooking});
}

// A page hidden while a posted period shows stays down.
void PaySheetForm::showFunctionPage(const QString &page)
{
    QWidget *shown = functionPanel->findChild<QWidget *>(page);
    // The test comes before any loading, so asking for a hidden page neither changes the current
    // tab nor reads anything.
    if (!functionPanel->isTabVisible(functionPanel->indexOf(shown)))
        return;
    if (page == QStringLiteral("Opstelling")) {
        // The lookup by type works because setupPage returns the tab widget itself. The setup
        // opens on its periods each time, whichever sub-page was left last.
        functionPanel->findChild<QTabWidget *>(page)->setCurrentWidget(periodsPage);
        periodsPage->showCurrent();
    }
    // Loading here covers the case where the page is already the current tab: selecting it again
    // sends no change signal, so the tab handler would not run.
    if (page == QStringLiteral("Evaluering"))
        loadRatings();
    if (page == QLatin1String(SecondUpdate))
        fillUpdatePeriods();
    functionPanel->setCurrentWidget(shown);
    // Choosing the tab does not bring the panel into view; its parent must also be raised in front
    // of the pay sheet.
    front->setCurrentWidget(functionPanel->parentWidget());
}

void PaySheetForm::panelToEnglish()
{
    // The index ties tab to table row, so index 3 becomes "Employee". Hidden tabs keep their
    // index, but a tab inserted or moved elsewhere would shift the captions.
    for (int page = 0; page < functionPanel->count(); ++page)
        functionPanel->setTabText(page, QString::fromLatin1(PanelPages[page].second));
    // Only the visible text changes; the button keeps its object name, so it can still be found
    // afterwards.
    findChild<QPushButton *>(QStringLiteral("PanelBack"))->setText(QStringLiteral("Cancel"));
}

} // namespace velder
