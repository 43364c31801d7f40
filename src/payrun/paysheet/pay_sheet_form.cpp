// The pay sheet's frame: its life, the period and employee strips, the
// totals, the menus and the launchers of other forms.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/view_selection.h"
#include "data/data_module.h"
#include "payrun/paysheettools/pay_sheet_letters_gui.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payrun/tax/paye_step.h"
#include "platform/db/db_errors.h"
#include "platform/error.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/picker_panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <optional>

namespace velder {

namespace {

constexpr int ShownWidth = 1039;
constexpr int ShownHeight = 739;

const QString TypingDroppedAtClose = QStringLiteral(
    "The payroll was replaced (restored) on another computer since it was opened here, so what "
    "you typed cannot be stored: it is dropped and the pay sheet closes. Close the payroll and "
    "open it again.");

// The row's totals: caption and field.  The medical scheme fees tax credit
// among them is typed.
const QString TypedTotal = QStringLiteral("Medcapped");
const std::pair<const char *, const char *> Totals[] = {
    {"Gross Earnings", "TotVerd"},     {"Total deductions", "TotAft"},
    {"Net Earning", "Netto"},          {"Pay out", "NKleing"},
    {"Cash portion", "Kontver"},       {"Taxable amount", "BelasbareBedr"},
    {"SDL Contribution", "SDLAmount"}, {"SDL Calc Total", "SDLCalcTot"},
    {"Med Tax Credit", "Medcapped"},   {"Additional Credit", "ETI"},
};

// The English captions of the controls `ToEng` renames, by object name.
const std::pair<const char *, const char *> EnglishCaptions[] = {
    {"ClockingBox", "Clocking system present"},
    {"ResetHeading", "Set"},
    {"DeductionResetHeading", "Set"},
    {"IndicatorHeading", "Indicator"},
    {"CodeHeading", "Code"},
    {"DeductionCodeHeading", "Code"},
    {"ClearanceHeading", "Clearance no"},
    {"oldPayslipsButton", "Old payslips"},
};

// The procedures menu entries: Afrikaans and English caption, and what they do.
struct Procedure {
    const char *afrikaans;
    const char *english;
    PaySheetHook PaySheetHooks::*hook;
    // What the pay sheet does around the form: nullptr for nothing.
    void (PaySheetForm::*around)(const std::function<void()> &openForm);
    int key = 0; // the Afrikaans entry's shortcut
    bool disabled = false;
};

const Procedure Procedures[] = {
    {"Buite koevert transaksies", "Transactions outside envelope", &PaySheetHooks::outsideEnvelope,
     nullptr},
    {"&Ontslag - staan eers op die betrokke koevert",
     "&Dismissal - first go to the employee's envelope", &PaySheetHooks::dismissal, nullptr},
    {"Besigtig Personeell\u00EAer", "View personnel file", &PaySheetHooks::employeeFile,
     &PaySheetForm::aroundEmployeeFile},
    {"Tarief aanpassing", "Tariff adjustment", &PaySheetHooks::tariffIncrease,
     &PaySheetForm::aroundTariffIncrease},
    {"Opsies - kies eers en voltooi", "Options - choose first and complete",
     &PaySheetHooks::printOptions, &PaySheetForm::aroundPrintOptions},
    {"Bywoningsregister uitdrukke vir invul", "Print attendance registers to fill in",
     &PaySheetHooks::attendanceRegister, &PaySheetForm::aroundAttendanceRegister},
    {"Opsie1 : Invoer van bywoningsure en verlof", "Option1 : Enter attendance hours and leave",
     &PaySheetHooks::hoursEntry, nullptr},
    {"Opsie2 : Invoer bywoningstye en verlof", "Option2 : Enter attendance times and leave",
     &PaySheetHooks::attendanceTimes, nullptr},
    {"Opsie3 : Biometriese Vorsel klok", "Option3 : Biometric Vorsel clock",
     &PaySheetHooks::biometricClocking, nullptr},
    {"Biometriese Kontant Ontvangserkenning", "Biometric Cash Receipt Acknowledgement",
     &PaySheetHooks::biometricClocking, nullptr, 0, true},
    {"Spoed inskrywings = doen lone en verlof", "Speed entries and Leave",
     &PaySheetHooks::speedEntry, &PaySheetForm::aroundSpeedEntries, Qt::Key_F4},
    {"Doen Arbeidtoedeling", "Costing", &PaySheetHooks::labourAllocation,
     &PaySheetForm::aroundPostedSheet},
};

// The payslip kinds: caption, hook, and the name of the entry on each of the
// Report, Afrikaans and English menus.
struct PayslipEntry {
    const char *caption;
    PaySheetHook PaySheetHooks::*hook;
    const char *name;
};

const PayslipEntry PayslipEntries[] = {
    {"One payslip per page", &PaySheetHooks::onePayslipPerPage, "onePayslipPerPage"},
    {"Two payslips per page", &PaySheetHooks::twoPayslipsPerPage, "twoPayslipsPerPage"},
    {"A5 Payslip", &PaySheetHooks::a5Payslip, "a5Payslip"},
    {"A5 Piecework Payslip", &PaySheetHooks::a5PieceworkPayslip, "a5PieceworkPayslip"},
    {"Payslip with Piecework", &PaySheetHooks::payslipWithPiecework, "payslipWithPiecework"},
    {"Dot Matrix Direct Print", &PaySheetHooks::dotMatrixDirectPrint, "dotMatrixDirectPrint"},
    {"Dot Matrix Payslip", &PaySheetHooks::dotMatrixPayslip, "dotMatrixPayslip"},
};

// The PDF payslip entries beside each "Payslip" menu.
const PayslipEntry PdfPayslipEntries[] = {
    {"E-Mail Paysheets", &PaySheetHooks::emailPdfPayslips, "emailPdfPayslips"},
    {"Create PDF Paysheets", &PaySheetHooks::createPdfPayslips, "createPdfPayslips"},
};

} // namespace

PaySheetForm::PaySheetForm(Session &session, DataModule &data, const PaySheetHooks &hooks,
                           const QString &payrollName, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), hooks_(hooks), life_(session, data),
      sheet_(data.paySheet, session.prompt), company_(data.company, session.prompt),
      periods_(data.periods, session.prompt), master_(data.employees, session.prompt),
      past_(session, data)
{
    setObjectName(QStringLiteral("Formbstaat"));
    setWindowTitle(QStringLiteral("Doen Lone"));
    life_.open();
    auto *layout = new QVBoxLayout(this);
    buildMenus();
    layout->addWidget(buildPeriodStrip());
    front = new QStackedWidget(this);
    sheetPage = new QWidget(front);
    auto *sheet = new QVBoxLayout(sheetPage);
    sheet->addWidget(buildEmployeeStrip());
    auto *lines = new QHBoxLayout;
    lines->addWidget(buildEarningLines(), 3);
    lines->addWidget(buildDeductionLines(), 2);
    sheet->addLayout(lines, 1);
    sheet->addWidget(buildTotals());
    sheet->addWidget(buildLowerPages());
    front->addWidget(sheetPage);
    buildCodePanel();
    // Made before the panel, whose "Verpligte opstelling" keeps step with it.
    clockingBox = new QCheckBox(QStringLiteral("Klokkaart word gebruik"), this);
    clockingBox->setObjectName(QStringLiteral("ClockingBox"));
    clockingBox->setChecked(life_.settings.timeCardUsed);
    buildFunctionPanel();
    layout->addWidget(front, 1);
    auto *foot = new QHBoxLayout;
    closeButton = new QPushButton(QStringLiteral("CLOSE"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    processButton = new QPushButton(QStringLiteral("Process"), this);
    processButton->setObjectName(QStringLiteral("processButton"));
    connect(processButton, &QPushButton::clicked, this, &PaySheetForm::processCommand);
    foot->addWidget(clockingBox);
    foot->addStretch();
    auto *speedEntries = new QPushButton(QStringLiteral("Speed Entries"), this);
    speedEntries->setObjectName(QStringLiteral("speedEntriesButton"));
    connect(speedEntries, &QPushButton::clicked, this, [this] {
        aroundSpeedEntries([this] { runHook(hooks_.speedEntry, QStringLiteral("Speed Entries")); });
    });
    foot->addWidget(speedEntries);
    foot->addWidget(processButton);
    foot->addWidget(closeButton);
    layout->addLayout(foot);
    payrollNameEdit->setText(payrollName);
    if (session_.english)
        toEng();
    showTaxCodes(false);
    showAccountBoxes();
    showCurrent();
    // Enter moves between the lines; it never presses a button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

PaySheetForm::~PaySheetForm()
{
    closed_ = true;
    try {
        life_.finish();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

QWidget *PaySheetForm::buildPeriodStrip()
{
    auto *strip = new QWidget(this);
    auto *row = new QHBoxLayout(strip);
    // The company's current period, or the posted period shown in its place.
    const auto addPeriodField = [&](const char *caption, const char *current, const char *viewed) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), strip));
        QLabel *currentField = company_.display(QString::fromLatin1(current), strip);
        QLabel *viewedField = periods_.display(QString::fromLatin1(viewed), strip);
        viewedField->setObjectName(QStringLiteral("Viewed") + QString::fromLatin1(viewed));
        viewedField->hide();
        row->addWidget(currentField);
        row->addWidget(viewedField);
        currentPeriodFields_.append(currentField);
        viewedPeriodFields_.append(viewedField);
    };
    addPeriodField("Period number", "Periode", "Periodenr");
    addPeriodField("from", "BPerDatum", "Begindatum");
    addPeriodField("to", "EPerDatum", "Einddatum");
    QLabel *shownPeriod = periods_.display(QStringLiteral("Periodenr"), strip);
    shownPeriod->setToolTip(QStringLiteral("Period number of data displayed"));
    row->addWidget(shownPeriod);
    payrollNameEdit = new QLineEdit(strip);
    payrollNameEdit->setObjectName(QStringLiteral("payrollNameEdit"));
    payrollNameEdit->setReadOnly(true);
    row->addWidget(payrollNameEdit, 1);
    previousPeriod = new QPushButton(QStringLiteral("<=="), strip);
    previousPeriod->setObjectName(QStringLiteral("PreviousPeriod"));
    previousPeriod->setToolTip(QStringLiteral("Dispay payslip info of the previous pay period "));
    connect(previousPeriod, &QPushButton::clicked, this, &PaySheetForm::periodBack);
    nextPeriod = new QPushButton(QStringLiteral("==>"), strip);
    nextPeriod->setObjectName(QStringLiteral("NextPeriod"));
    nextPeriod->setToolTip(QStringLiteral("Display the payslip info of the next pay period"));
    connect(nextPeriod, &QPushButton::clicked, this, &PaySheetForm::periodForward);
    row->addWidget(previousPeriod);
    row->addWidget(nextPeriod);
    auto *update = new QPushButton(QStringLiteral("<== Update period"), strip);
    update->setObjectName(QStringLiteral("UpdatePeriod"));
    update->setToolTip(QStringLiteral("This procedure takes you to the next period"));
    connect(update, &QPushButton::clicked, this, &PaySheetForm::updatePeriodCommand);
    row->addWidget(update);
    auto *oldPayslips = new QPushButton(QStringLiteral("Vorige betaalstrokies"), strip);
    oldPayslips->setObjectName(QStringLiteral("oldPayslipsButton"));
    oldPayslips->setEnabled(session_.viewingPastPeriod);
    connect(oldPayslips, &QPushButton::clicked, this,
            [this] { runHook(hooks_.oldPayslips, QStringLiteral("Old payslips")); });
    row->addWidget(oldPayslips);
    return strip;
}

QWidget *PaySheetForm::buildEmployeeStrip()
{
    auto *strip = new QWidget(sheetPage);
    auto *rows = new QVBoxLayout(strip);
    auto *row = new QHBoxLayout;
    rows->addLayout(row);
    nommer = readOnly(sheet_.lineEdit(QStringLiteral("Nommer"), strip), "lightgray");
    naam = readOnly(sheet_.lineEdit(QStringLiteral("Naam"), strip), "lightgray");
    // "Redigeer" opens the name for typing for as long as the form is open.
    auto *nameMenu = new QMenu(naam);
    QAction *editName = nameMenu->addAction(QStringLiteral("Redigeer"));
    editName->setObjectName(QStringLiteral("EditName"));
    connect(editName, &QAction::triggered, this, [this] {
        naam->setReadOnly(false);
        naam->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    });
    naam->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(naam, &QWidget::customContextMenuRequested, this,
            [this, nameMenu](const QPoint &at) { nameMenu->popup(naam->mapToGlobal(at)); });
    auto *back = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior}, strip);
    auto *on = new NavigatorWidget({NavigatorButton::Next, NavigatorButton::Last}, strip);
    back->onPress(NavigatorButton::First, [this] { moveShown(&Table::first); });
    back->onPress(NavigatorButton::Prior, [this] { moveShown(&Table::prior); });
    on->onPress(NavigatorButton::Next, [this] { moveShown(&Table::next); });
    on->onPress(NavigatorButton::Last, [this] { moveShown(&Table::last); });
    displayTaxCodes = new QPushButton(QStringLiteral("Display Tax codes"), strip);
    displayTaxCodes->setObjectName(QStringLiteral("DisplayTaxCodes"));
    displayTaxCodes->setCheckable(true);
    connect(displayTaxCodes, &QPushButton::toggled, this, &PaySheetForm::showTaxCodes);
    row->addWidget(nommer);
    row->addWidget(back);
    row->addWidget(naam, 1);
    row->addWidget(on);
    row->addWidget(displayTaxCodes);
    // The person's accounts differ from the general setup: the account setup
    // then leaves his lines alone.
    opstelling = sheet_.booleanList(QStringLiteral("Opstelling"), strip);
    opstelling->installEventFilter(this);
    row->addWidget(new QLabel(
        QStringLiteral("Persoon se rekeninge verskil van die algemene opstelling"), strip));
    row->addWidget(opstelling);
    rows->addWidget(buildSearchFields(strip));
    return strip;
}

QWidget *PaySheetForm::buildTotals()
{
    auto *panel = new QWidget(sheetPage);
    auto *grid = new QGridLayout(panel);
    int place = 0;
    for (const auto &[caption, field] : Totals) {
        auto *label = new QLabel(QString::fromLatin1(caption), panel);
        grid->addWidget(label, place % 2 * 2, place / 2);
        const QString name = QString::fromLatin1(field);
        QWidget *total = nullptr;
        if (name == TypedTotal) {
            total = medicalTaxCredit = entry(name, panel);
            showWhetherTheCreditApplies(label);
        } else {
            total = sheet_.display(name, panel);
            // Clicked, a total takes Page Up and Page Down.
            total->setFocusPolicy(Qt::ClickFocus);
            total->installEventFilter(this);
        }
        label->setBuddy(total);
        grid->addWidget(total, place % 2 * 2 + 1, place / 2);
        ++place;
    }
    // Shown only once the pay sheet has come back from a posted period.
    QLabel *difference = master_.display(QStringLiteral("Totaal"), panel);
    difference->setObjectName(QStringLiteral("Difference"));
    difference->setToolTip(QStringLiteral("Difference from personel file"));
    difference->setFocusPolicy(Qt::ClickFocus);
    difference->installEventFilter(this);
    difference->hide();
    grid->addWidget(difference, 1, place / 2 + 1);
    return panel;
}

// The medical scheme fees tax credit is South Africa's: under another
// country's tables its box says so and takes nothing.
void PaySheetForm::showWhetherTheCreditApplies(QLabel *caption)
{
    const QString tables = data_.company.field(QStringLiteral("BelastingTabelle")).asString();
    if (givesMedicalCredit(tables))
        return;
    caption->setText(QStringLiteral("Med Tax Credit (R.S.A. only)"));
    medicalTaxCredit->setEnabled(false);
    medicalTaxCredit->setToolTip(
        QStringLiteral("Not applied: the %1 tax tables give no medical tax credit").arg(tables));
}

void PaySheetForm::buildMenus()
{
    auto *bar = new QMenuBar(this);
    QMenu *menu = bar->addMenu(QStringLiteral("MENU"));
    afrikaansProcedures = menu->addMenu(QStringLiteral("Basiese loon prosedures"));
    englishProcedures = menu->addMenu(QStringLiteral("Basic wage procedures"));
    addProcedures(afrikaansProcedures, false);
    addProcedures(englishProcedures, true);
    QAction *taxCodes = menu->addAction(QStringLiteral("Belasting kodes"));
    taxCodes->setEnabled(false);
    for (const QString &caption : {QStringLiteral("Verwerk en druk opsommings"),
                                   QStringLiteral("Process and print summary")})
        connect(menu->addAction(caption), &QAction::triggered, this, &PaySheetForm::processCommand);
    connect(menu->addAction(QStringLiteral("Vaardigheidsheffing")), &QAction::triggered, this,
            &PaySheetForm::skillsLevyCommand);
    for (const QString &caption :
         {QStringLiteral("Pos = sluit periode af"), QStringLiteral("Update current period")})
        connect(menu->addAction(caption), &QAction::triggered, this,
                &PaySheetForm::updatePeriodCommand);
    QAction *reminder = menu->addAction(QStringLiteral("Onthou om te rugsteun net voor Pos"));
    reminder->setToolTip(QStringLiteral("Moet uit die betaallegger gaan om te kan rugsteun"));
    connect(reminder, &QAction::triggered, this, &PaySheetForm::backupReminder);
    connect(menu->addAction(QStringLiteral("Backup to FLASH DRIVE")), &QAction::triggered, this,
            &PaySheetForm::backupReminder);
    addDebtMenu(menu);
    addImportMenus(menu);
    addClockDataMenu(menu);
    QAction *labourCosting = menu->addAction(QStringLiteral("Velder Boer Labour Costing"));
    labourCosting->setObjectName(QStringLiteral("velderBoerLabourCosting"));
    connect(labourCosting, &QAction::triggered, this, [this, labourCosting] {
        aroundPostedSheet([&] { runHook(hooks_.labourCosting, labourCosting->text()); });
    });
    addFarmProductFiles(menu);
    for (const QString &caption :
         {QStringLiteral("Belasting aanpassing"), QStringLiteral("Tax adjustments")})
        connect(menu->addAction(caption), &QAction::triggered, this,
                &PaySheetForm::taxAdjustmentCommand);
    connect(menu->addAction(
                QStringLiteral("Pos belasting verskille alleenlik na die transaksie l\u00EAer")),
            &QAction::triggered, this, &PaySheetForm::postTaxDifferencesCommand);
    const auto laterEntry = [this, bar](const QString &caption, const PaySheetHook *hook) {
        QAction *action = bar->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, caption, hook] { runHook(hook ? *hook : PaySheetHook{}, caption); });
    };
    QAction *setup = bar->addAction(QStringLiteral("SETUP"));
    connect(setup, &QAction::triggered, this,
            [this] { showFunctionPage(QStringLiteral("Opstelling")); });
    connect(bar->addAction(QStringLiteral("SPOED/SPEED")), &QAction::triggered, this, [this] {
        aroundSpeedEntries([this] { runHook(hooks_.speedEntry, QStringLiteral("SPOED/SPEED")); });
    });
    laterEntry(QStringLiteral("Verlof"), &hooks_.leaveFile);
    QMenu *special = bar->addMenu(QStringLiteral("Spesiale formules en funksies"));
    connect(special->addAction(QStringLiteral("Calc leave for previous periods")),
            &QAction::triggered, this, [this] {
                runHook(hooks_.calcLeave, QStringLiteral("Calc leave for previous periods"));
            });
    // The bonus rewrites pay-sheet rows: what was typed is posted first.
    connect(special->addAction(QStringLiteral("Jaarlikse bonus")), &QAction::triggered, this,
            [this] {
                if (hooks_.annualBonus)
                    moveEmployee([this] { hooks_.annualBonus(this); });
                else
                    runHook({}, QStringLiteral("Jaarlikse bonus"));
            });
    addSpecialTools(special);
    QAction *reprint = special->addAction(QStringLiteral("Herdruk van A5 Teksstate"));
    reprint->setObjectName(QStringLiteral("reprintA5TextSheets"));
    connect(reprint, &QAction::triggered, this,
            [this, reprint] { runHook(hooks_.textSheetReprint, reprint->text()); });
    connect(bar->addAction(QStringLiteral("VERWERK/PROCESS")), &QAction::triggered, this,
            &PaySheetForm::processCommand);
    buildNavigationMenu(bar, menu);
    reportMenu = bar->addMenu(QStringLiteral("Report"));
    addPayslipMenu(reportMenu);
    addCurrentReportsMenu(bar);
    QMenu *history = bar->addMenu(QStringLiteral("Paysheet History"));
    QAction *historyReport = history->addAction(QStringLiteral("Paysheet History Report"));
    historyReport->setObjectName(QStringLiteral("paysheetHistoryReport"));
    connect(historyReport, &QAction::triggered, this,
            [this, historyReport] { runHook(hooks_.paysheetHistory, historyReport->text()); });
    QAction *exit = bar->addAction(QStringLiteral("EXIT"));
    connect(exit, &QAction::triggered, this, &QDialog::close);
    QDialog::layout()->setMenuBar(bar);
}

void PaySheetForm::addProcedures(QMenu *menu, bool english)
{
    for (const Procedure &procedure : Procedures) {
        const QString caption =
            QString::fromUtf8(english ? procedure.english : procedure.afrikaans);
        QAction *action = menu->addAction(caption);
        if (procedure.key && !english)
            action->setShortcut(QKeySequence(procedure.key));
        action->setEnabled(!procedure.disabled);
        connect(action, &QAction::triggered, this, [this, &procedure, caption] {
            const auto openForm = [&] { runHook(hooks_.*procedure.hook, caption); };
            if (procedure.around)
                (this->*procedure.around)(openForm);
            else
                openForm();
        });
    }
    // The text envelopes' entry is there but never shown.
    QAction *envelopes =
        menu->addAction(english ? QStringLiteral("Print pay envelopes")
                                : QStringLiteral("Druk loonkoeverte / betaalstate"));
    envelopes->setObjectName(QStringLiteral("payEnvelopes"));
    envelopes->setVisible(false);
    connect(envelopes, &QAction::triggered, this, [this, envelopes] {
        aroundPrintOptions([&] { runHook(hooks_.payEnvelopes, envelopes->text()); });
    });
    addPayslipMenu(menu);
    QAction *bankTransfers =
        menu->addAction(english ? QStringLiteral("Electronic bank transfers")
                                : QStringLiteral("Elektroniese bank oorplasing"));
    connect(bankTransfers, &QAction::triggered, this,
            [this] { showFunctionPage(QStringLiteral("Oorplasings")); });
}

void PaySheetForm::addPayslipMenu(QMenu *menu)
{
    QMenu *payslips = menu->addMenu(QStringLiteral("Payslip"));
    const auto add = [this](QMenu *to, const PayslipEntry &entry) {
        const QString caption = QString::fromLatin1(entry.caption);
        QAction *action = to->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this,
                [this, &entry, caption] { runHook(hooks_.*entry.hook, caption); });
    };
    for (const PayslipEntry &entry : PayslipEntries)
        add(payslips, entry);
    for (const PayslipEntry &entry : PdfPayslipEntries)
        add(menu, entry);
}

QLineEdit *PaySheetForm::readOnly(QLineEdit *edit, const char *colour)
{
    edit->setReadOnly(true);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(colour));
    return edit;
}

void PaySheetForm::toEng()
{
    setWindowTitle(QStringLiteral("Do Wages"));
    for (const auto &[name, english] : EnglishCaptions) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(name));
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(QString::fromLatin1(english));
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(QString::fromLatin1(english));
    }
    codePanel->cancelButton->setText(QStringLiteral("Cancel"));
    panelToEnglish();
}

void PaySheetForm::moveEmployee(const std::function<void()> &move)
{
    run([&] { sheet_.moveWith(move); });
    showCurrent();
}

void PaySheetForm::showCurrent()
{
    if (!sheet_.table().isActive())
        return;
    sheet_.read();
    showBesideTheSheet();
}

void PaySheetForm::showBesideTheSheet()
{
    company_.read();
    periods_.read();
    if (!session_.viewingPastPeriod) {
        master_.read();
        showIssuedItems();
        letters->showCurrent();
    }
}

bool PaySheetForm::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

void PaySheetForm::runHook(const PaySheetHook &hook, const QString &caption)
{
    if (!hook) {
        showNotBuiltYet(session_.prompt, caption);
        return;
    }
    run([&] { hook(this); });
    showCurrent();
}

// The speed entries open on their deductions tab.
void PaySheetForm::aroundSpeedEntries(const std::function<void()> &openForm)
{
    session_.speedEntryPage = 1;
    openForm();
}

// The employee file over the current employee; his job title and sex come
// back to the pay sheet.  The departments and job titles stay open when the
// setup's pages show them.
void PaySheetForm::aroundEmployeeFile(const std::function<void()> &openForm)
{
    std::optional<ScopedOpen> departments;
    std::optional<ScopedOpen> jobTitles;
    if (!run([&] {
            sheet_.post();
            session_.paySheetOpen = true;
            departments.emplace(data_.departments);
            jobTitles.emplace(data_.jobTitles);
        }))
        return;
    openForm();
    departments.reset();
    jobTitles.reset();
    run([&] {
        life_.activate();
        copyEmployeeToPaySheet(data_);
    });
    showCurrent();
}

// The tariff window raises what was typed; the raised rates carry into the
// overtime rates when the person agrees.
void PaySheetForm::aroundTariffIncrease(const std::function<void()> &openForm)
{
    if (!run([this] { sheet_.post(); }))
        return;
    session_.increaseFromPaySheet = true;
    openForm();
    if (hooks_.tariffIncrease)
        moveEmployee([this] { updateOvertimeRates(session_, data_); });
}

// Forms that read the pay sheet's figures see what was typed.
void PaySheetForm::aroundPostedSheet(const std::function<void()> &openForm)
{
    if (run([this] { sheet_.post(); }))
        openForm();
}

// The clock forms filter and order the pay sheet for their own grids; it
// comes back as it was, on the employee it was on.
void PaySheetForm::aroundClockForm(const std::function<void()> &openForm)
{
    Table &sheet = data_.paySheet;
    const ViewSelection selection = ViewSelection::of(sheet);
    aroundPostedSheet([&] {
        const QVariant employee = sheet.field("Nommer").storedValue();
        openForm();
        run([&] {
            if (!sheet.isActive())
                sheet.open();
            selection.restoreTo(sheet);
            sheet.locate({QStringLiteral("Nommer")}, {employee});
        });
        showCurrent();
    });
}

// The print options leave the pay sheet on the employee it was on.
void PaySheetForm::aroundPrintOptions(const std::function<void()> &openForm)
{
    const QVariant employee = data_.paySheet.field("Nommer").storedValue();
    openForm();
    run([&] { data_.paySheet.findKey({employee}); });
    showCurrent();
}

// The register form closes tables the pay sheet works on.
void PaySheetForm::aroundAttendanceRegister(const std::function<void()> &openForm)
{
    openForm();
    run([&] {
        for (Table *table : {&data_.company, &data_.periods, &data_.paySheet, &data_.workgroups})
            if (!table->isActive())
                table->open();
    });
    showCurrent();
}

void PaySheetForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    run([&] { life_.prepareShowing(payrollNameEdit->text()); });
    lowerPages->setCurrentWidget(workerSetup);
    resize(ShownWidth, ShownHeight);
    showCurrent();
    entryField({LineColumn::Quantity, 1})->setFocus();
    if (session_.deductionReport)
        showFunctionPage(QStringLiteral("Rekening uitdrukke"));
}

bool PaySheetForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !closed_) {
        run([&] { life_.activate(); });
        showAccountBoxes();
        // what a refused store left typed stays, as its message says
        if (sheet_.table().isActive()) {
            sheet_.readKeepingTyping();
            showBesideTheSheet();
        }
    }
    return QDialog::event(event);
}

// What was typed is stored first; a refused row keeps the form open, save
// on a payroll another computer's restore replaced, which nothing typed here
// can reach any more: the typing is dropped, after saying so.
bool PaySheetForm::typingStoredOrDroppedForClose()
{
    bool replaced = false;
    const bool stored = run([&] {
        try {
            sheet_.post();
        } catch (const PayrollReplaced &) {
            replaced = true;
        }
    });
    if (!replaced)
        return stored;
    sheet_.cancel();
    session_.prompt.warn(TypingDroppedAtClose);
    return true;
}

// Every way out (CLOSE, EXIT, the close box, Escape) ends here.
void PaySheetForm::done(int result)
{
    if (!closed_) {
        if (!typingStoredOrDroppedForClose() || !leaveSetupTables())
            return;
        life_.settings.timeCardUsed = clockingBox->isChecked();
        closed_ = true;
        run([&] { life_.close(); });
    }
    QDialog::done(result);
}

void runPaySheet(Session &session, DataModule &data, const PaySheetHooks &hooks,
                 const QString &payrollName, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        std::unique_ptr<PaySheetForm> form;
        try {
            form = std::make_unique<PaySheetForm>(session, data, hooks, payrollName, parent);
        } catch (const PostingRunning &) {
            throw postingRunningAtOpening();
        }
        form->exec();
    });
}

} // namespace velder
