// The processing wizard's life, its page chain and the handlers of its
// controls; the pages themselves are built in processing_wizard_pages_gui.cpp.
#include "payrun/processingwizard/processing_wizard_form.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/processing/run_tax_year.h"
#include "payrun/processingwizard/processing_bars_gui.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/line_one_pay.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// These captions are also state: finished() knows by the text of Next that the reports have been
// shown.
const QString Finish = QStringLiteral("FINISH");
const QString Voltooi = QStringLiteral("VOLTOOI");

// Item `index` of a range list; -1 and indexes beyond the list stand for its last item.
void chooseItem(QComboBox *list, int index)
{
    // In a list of five, index 7 or -1 gives item 4. An empty list makes last -1, which leaves
    // nothing chosen.
    const int last = list->count() - 1;
    list->setCurrentIndex(index < 0 || index > last ? last : index);
}

bool ticked(const QListWidget *list, int item)
{
    // A position beyond the list counts as unticked, because item() gives null there.
    return item < list->count() && list->item(item)->checkState() == Qt::Checked;
}

void tick(QListWidget *list, int item, bool checked)
{
    // Ticks for positions beyond the list are dropped, so a list with fewer accounts than the
    // settings is allowed.
    if (item < list->count())
        list->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The value `read` gives, or nothing when the text is no number.
template <typename T> std::optional<T> numberOf(const std::function<T()> &read)
{
    // Only Error means "no number"; other exceptions pass on to the caller.
    try {
        return read();
    } catch (const Error &) {
        return std::nullopt;
    }
}

} // namespace

// The ScopedOpen members open their tables before this body runs and before company_ is made. The
// body then builds the controls, fills them from the settings and connects the handlers last.
ProcessingWizardForm::ProcessingWizardForm(Session &session, DataModule &data,
                                           const QString &payrollName, QWidget *parent,
                                           ReportPreview preview)
    : QDialog(parent), session_(session), data_(data), payrollName_(payrollName),
      company_(data.company, session.prompt), preview_(std::move(preview))
{
    // This default captures the wizard itself, so it may only be called while the wizard lives.
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setObjectName(QStringLiteral("VerwerkWizForm"));
    setWindowTitle(QStringLiteral("Verwerk"));
    auto *layout = new QVBoxLayout(this);
    notebook = new QStackedWidget(this);
    layout->addWidget(notebook, 1);
    auto *buttons = new QHBoxLayout;
    backButton = new QPushButton(QStringLiteral("< Vorige"), this);
    nextButton = new QPushButton(QStringLiteral("Volgende >"), this);
    cancelButton = new QPushButton(QStringLiteral("Kanselleer"), this);
    buttons->addStretch();
    for (QPushButton *button : {backButton, nextButton, cancelButton}) {
        // Without this, Enter in one of the edits would press a button of the dialog.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    buildPages();

    // Shown only: the run reads the hours of a day from the payroll when it runs.
    const QString ordinaryDay = savedPayrollsOrdinaryDay(session_.payrollFolder);
    etiHoursPerDayEdit->setText(ordinaryDay);
    leaveHoursPerDayEdit->setText(ordinaryDay);
    goTo(WizardPage::Opsies);
    backButton->setEnabled(false);
    loadOptions();
    if (session_.english)
        applyEnglishCaptions();
    // Must come before loadSkillsAccounts: the skills list has no items until the names are
    // loaded, and tick passes over missing items without a word.
    loadAccountNames();
    loadSkillsAccounts();
    loadEtiSettings();
    data_.paySheet.refresh();
    company_.read();
    // Connected last so that filling the controls runs no handler. Conflicting leave ticks from
    // the settings are therefore settled later, in prepareOptions.
    connectHandlers();
}

ProcessingWizardForm::~ProcessingWizardForm()
{
    // The table members and the child widgets outlive this body, so the pay sheet's filter can
    // still be cleared and the skills ticks read. The skills are saved here after Cancel as well
    // as after FINISH.
    showingErrors(session_.prompt, [this] {
        data_.paySheet.setFiltered(false);
        data_.paySheet.setFilter({});
        saveSkillsAccounts();
    });
}

void ProcessingWizardForm::connectHandlers()
{
    connect(nextButton, &QPushButton::clicked, this, &ProcessingWizardForm::goNext);
    connect(backButton, &QPushButton::clicked, this, &ProcessingWizardForm::goBack);
    connect(cancelButton, &QPushButton::clicked, this, &ProcessingWizardForm::askToCancel);
    // idClicked comes from a user's click only, so choosing a formula by setChecked needs its own
    // call of bonusFormulaChosen.
    connect(bonusFormulaGroup, &QButtonGroup::idClicked, this,
            &ProcessingWizardForm::bonusFormulaChosen);
    connect(etiHoursGroup, &QButtonGroup::idClicked, this, &ProcessingWizardForm::chooseEtiHours);
    // toggled also fires when code changes a box, so a handler that unticks another box runs that
    // box's handler too.
    connect(leaveFromHoursCheck, &QCheckBox::toggled, this,
            &ProcessingWizardForm::leaveFromHoursToggled);
    connect(convertToDaysCheck, &QCheckBox::toggled, this,
            &ProcessingWizardForm::convertToDaysToggled);
    connect(leaveIsIncrementCheck, &QCheckBox::toggled, this,
            &ProcessingWizardForm::leaveIsIncrementToggled);
    connect(coinAnalysisCheck, &QCheckBox::toggled, this,
            &ProcessingWizardForm::coinAnalysisToggled);
    // Shares the handler of the coin box, so ticking the summary while the coin analysis is off is
    // undone at once.
    connect(summaryCheck, &QCheckBox::toggled, this, &ProcessingWizardForm::coinAnalysisToggled);
}

WizardPage ProcessingWizardForm::currentPage() const
{
    // Takes the stack's index as the page, so the pages must be added to the notebook in the order
    // of WizardPage.
    return WizardPage(notebook->currentIndex());
}

void ProcessingWizardForm::goTo(WizardPage page)
{
    notebook->setCurrentWidget(pages[int(page)]);
}

bool ProcessingWizardForm::finished() const
{
    // Both languages are compared, so the answer does not depend on the session's language.
    return nextButton->text() == Voltooi || nextButton->text() == Finish;
}

RunOptions ProcessingWizardForm::runOptions() const
{
    // Starts from the figures checked when their pages were left and from the chosen tax year; the
    // other choices are read from the controls now. A number retyped later counts only after its
    // page is left again by Next.
    RunOptions options = figures_;
    options.attendanceBonus = bonusCheck->isChecked();
    options.uifAndFormulas = uifCheck->isChecked();
    options.paye = payeCheck->isChecked();
    options.roundDownNet = roundDownCheck->isChecked();
    options.leaveBalances = leaveBalancesCheck->isChecked();
    options.leaveFromHours = leaveFromHoursCheck->isChecked();
    options.convertLeaveHoursToDays = convertToDaysCheck->isChecked();
    options.leaveEqualsIncrement = leaveIsIncrementCheck->isChecked();
    options.leaveFactor = leaveFactorEdit->text();
    options.leaveHoursPerDay = hoursPerDayEdit->text();
    // Any id but 1, including -1 when no button is chosen, gives the fixed amount.
    options.bonusFormula = bonusFormulaGroup->checkedId() == 1
                               ? BonusFormula::QuantityTimesPercentOfRate
                               : BonusFormula::QuantityTimesFixedAmount;
    options.bonusPayLater = payLaterCheck->isChecked();
    options.bonusIgnoreFixedAmount = ignoreFixedAmountCheck->isChecked();
    const int eti = etiHoursGroup->checkedId();
    // checkedId() is -1 when nothing is chosen, which is no EtiHoursChoice and so becomes Ignore.
    options.etiChoice = eti >= 0 ? EtiHoursChoice(eti) : EtiHoursChoice::Ignore;
    for (int box = 0; box < int(etiAccounts.size()); ++box)
        options.etiAccounts[box] = etiAccounts[box]->isChecked();
    options.overtimeRates = overtimeRates_;
    // The position in the skills list is the index here; positions without a row come out false.
    for (int item = 0; item < int(options.sdlAccounts.size()); ++item)
        options.sdlAccounts[item] = ticked(rekList, item);
    return options;
}

// The employee and work-group lists, then every control "VERWERK.INI" keeps.
void ProcessingWizardForm::loadOptions()
{
    Table &paySheet = data_.paySheet;
    {
        const auto counting = session_.prompt.progress();
        counting->setMaximum(paySheet.recordCount());
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            // The text must keep the form of employeeItem, because keepRunRanges gets the
            // employee's number back from it with employeeNumberOfItem.
            const QString item = employeeItem(int(paySheet.field("Nommer").asInteger()),
                                              paySheet.field("Naam").asString());
            bKlok->addItem(item);
            eKlok->addItem(item);
            counting->step();
        }
        // The loop leaves the table past its last row, so it is put back on a row.
        paySheet.first();
    }
    // In the order the run's range compares them (exact characters, capitals
    // first), so every group shown between the chosen two is in the run.
    QStringList groups;
    Table &workGroups = data_.workgroups;
    for (workGroups.first(); !workGroups.eof(); workGroups.next())
        groups.append(workGroups.field("Werkspan").asString());
    groups.sort(Qt::CaseSensitive);
    bWspan->addItems(groups);
    eWspan->addItems(groups);
    const WizardOptions options = readWizardOptions(session_.payrollFolder);
    // Employees are kept by position only, so after employees are added or removed the same
    // position can show another one. A position beyond the list falls back to the last employee.
    chooseItem(bKlok, options.firstEmployee);
    chooseItem(eKlok, options.lastEmployee);
    chooseTeamRange(options);
    bonusCheck->setChecked(options.bonus);
    leaveFromHoursCheck->setChecked(options.leave.hourPerHoursWorked);
    leaveIsIncrementCheck->setChecked(options.leave.leaveIsIncrement);
    convertToDaysCheck->setChecked(options.leave.convertToDays);
    hoursPerDayEdit->setText(options.leave.hoursPerDay);
    leaveFactorEdit->setText(options.leave.factor);
    // A kept id without a button leaves the group's choice as the page was built.
    if (QAbstractButton *formula = bonusFormulaGroup->button(options.bonusFormula))
        formula->setChecked(true);
    payLaterCheck->setChecked(options.bonusPayLater);
    minimumQuantityEdit->setText(options.bonusMinimum);
    fixedAmountEdit->setText(options.bonusAmount);
    percentageEdit->setText(options.bonusPercentage);
    eWalletCheck->setChecked(options.eWallet);
    cashWithoutNetCheck->setChecked(options.cashListWithoutNet);
    transmissionListCheck->setChecked(options.transmissionList);
    // These four start ticked whatever the file holds.
    for (QCheckBox *always : {coinAnalysisCheck, summaryCheck, cashListCheck, payrollSummaryCheck})
        always->setChecked(true);
    for (int box = 0; box < int(leaveAccounts.size()); ++box)
        leaveAccounts[box]->setChecked(options.leave.hoursWorked[box]);
    // The handlers are not connected yet, so the states that depend on the ticks just loaded are
    // set by hand here and in the next two lines.
    leaveDaysPanel->setVisible(leaveFromHoursCheck->isChecked());
    hoursPerDayEdit->setEnabled(convertToDaysCheck->isChecked());
    bonusFormulaChosen();
}

// The work groups by the names kept, by the positions where the file keeps no
// name; a kept group no longer listed gives the whole list, and the page says so.
void ProcessingWizardForm::chooseTeamRange(const WizardOptions &options)
{
    QStringList gone;
    const auto choose = [&gone](QComboBox *list, const QString &name, int position) {
        // A kept name wins over the position. Without a name, position -1 is no loss but means the
        // last group; with a name, -1 from findText means the group is gone.
        const int found = name.isEmpty() ? position : list->findText(name);
        if (found < 0 && !name.isEmpty())
            gone.append(u'"' + name + u'"');
        chooseItem(list, found);
    };
    choose(bWspan, options.firstTeamName, options.firstTeam);
    choose(eWspan, options.lastTeamName, options.lastTeam);
    if (gone.isEmpty())
        return;
    // One missing end widens both ends, as the other end alone would not tell which groups the old
    // range held.
    chooseItem(bWspan, 0);
    chooseItem(eWspan, -1);
    teamRangeNotice->setText(
        pick(session_.english,
             QStringLiteral("Werkspanne van die vorige reeks wat nie meer gelys is nie: %1. Die "
                            "reeks hou nou al die werkspanne."),
             QStringLiteral("Work groups of the last range that are no longer listed: %1. The "
                            "range now holds every work group."))
            .arg(gone.join(QStringLiteral(", "))));
    teamRangeNotice->show();
}

void ProcessingWizardForm::saveOptions()
{
    // Runs at each press of Next and Back, before the page is checked, so even text that the page
    // then refuses is kept. The eleven leave-hours ticks are not set here; saveHoursAccounts
    // writes them.
    WizardOptions options;
    options.firstEmployee = bKlok->currentIndex();
    options.lastEmployee = eKlok->currentIndex();
    // A range that reaches an end of the list is kept by the end, not by name.
    const bool fromFirstTeam = bWspan->currentIndex() <= 0;
    // With four groups and the last one chosen, 3 equals 4 - 1, so -1 and an empty name are kept
    // and the range still reaches the end when a group is added there. In an empty list -1 equals
    // 0 - 1, so both ends count as reached.
    const bool toLastTeam = eWspan->currentIndex() == eWspan->count() - 1;
    options.firstTeam = fromFirstTeam ? 0 : bWspan->currentIndex();
    options.lastTeam = toLastTeam ? -1 : eWspan->currentIndex();
    options.firstTeamName = fromFirstTeam ? QString() : bWspan->currentText();
    options.lastTeamName = toLastTeam ? QString() : eWspan->currentText();
    options.bonus = bonusCheck->isChecked();
    options.leave.hourPerHoursWorked = leaveFromHoursCheck->isChecked();
    options.leave.leaveIsIncrement = leaveIsIncrementCheck->isChecked();
    options.leave.convertToDays = convertToDaysCheck->isChecked();
    options.leave.factor = leaveFactorEdit->text();
    options.bonusFormula = bonusFormulaGroup->checkedId();
    options.bonusPayLater = payLaterCheck->isChecked();
    options.bonusMinimum = minimumQuantityEdit->text();
    options.bonusAmount = fixedAmountEdit->text();
    options.bonusPercentage = percentageEdit->text();
    options.coinAnalysis = coinAnalysisCheck->isChecked();
    options.summary = summaryCheck->isChecked();
    options.eWallet = eWalletCheck->isChecked();
    options.cashList = cashListCheck->isChecked();
    options.cashListWithoutNet = cashWithoutNetCheck->isChecked();
    options.transmissionList = transmissionListCheck->isChecked();
    saveWizardOptions(session_.payrollFolder, options);
}

// Accounts 1..20 in the skills list; accounts 1..10 name the ETI and leave-hours ticks.
void ProcessingWizardForm::loadAccountNames()
{
    forEachAccount(data_.accounts, [this](int number) {
        const QString name = data_.accounts.field("Beskrywing").asString();
        // Rows are added in the order the accounts are visited; loadSkillsAccounts and runOptions
        // later use the row position as an index, so the list must not be sorted.
        auto *item = new QListWidgetItem(name, rekList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        if (isEarningAccount(number)) {
            // Account 1 names box 0 and account 10 box 9. Box 10, piecework, keeps the caption it
            // was built with.
            etiAccounts[number - 1]->setText(name);
            leaveAccounts[number - 1]->setText(name);
        }
    });
}

void ProcessingWizardForm::loadSkillsAccounts()
{
    skills_ = readSdlSetup(data_.accounts.databaseFolder());
    // The liable ticks fill the list from row 0, the deductions from row AccountRole::Paye on.
    // saveSkillsAccounts must use the same offsets, or ticks would move to other accounts.
    for (int item = 0; item < int(skills_.liable.size()); ++item)
        tick(rekList, item, skills_.liable[item]);
    for (int item = 0; item < int(skills_.deductions.size()); ++item)
        tick(rekList, AccountRole::Paye + item, skills_.deductions[item]);
    skillsPercentEdit->setText(skills_.formPercent);
}

void ProcessingWizardForm::saveSkillsAccounts()
{
    for (int item = 0; item < int(skills_.liable.size()); ++item)
        skills_.liable[item] = ticked(rekList, item);
    for (int item = 0; item < int(skills_.deductions.size()); ++item)
        skills_.deductions[item] = ticked(rekList, AccountRole::Paye + item);
    // The text goes to the file as typed, without a check that it is a number.
    skills_.formPercent = skillsPercentEdit->text();
    saveSdlSetup(data_.accounts.databaseFolder(), skills_);
}

void ProcessingWizardForm::loadEtiSettings()
{
    const EtiHoursSetup eti = readEtiHoursSetup(session_);
    // An option without a button leaves the group as it was built.
    if (QAbstractButton *choice = etiHoursGroup->button(eti.option))
        choice->setChecked(true);
    for (int box = 0; box < int(etiAccounts.size()); ++box)
        etiAccounts[box]->setChecked(eti.counted[box]);
}

// The ticks of the ETI and leave-hours pages, written when the wizard closes.
void ProcessingWizardForm::saveHoursAccounts()
{
    std::array<bool, 11> eti{};
    std::array<bool, 11> leave{};
    // One loop serves both pages because their arrays have the same layout and length.
    for (int box = 0; box < int(eti.size()); ++box) {
        eti[box] = etiAccounts[box]->isChecked();
        leave[box] = leaveAccounts[box]->isChecked();
    }
    saveEtiAccounts(session_, eti);
    saveLeaveHoursAccounts(session_.payrollFolder, leave);
}

void ProcessingWizardForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can get several show events. The active name dataset marks that the preparing is
    // done, so it is not repeated over the user's later choices.
    if (!payrollNameForReports.isActive())
        prepareOptions();
}

void ProcessingWizardForm::prepareOptions()
{
    // The file may hold both leave ticks, though they exclude each other; leave from hours wins
    // here.
    if (leaveFromHoursCheck->isChecked() && leaveIsIncrementCheck->isChecked())
        leaveIsIncrementCheck->setChecked(false);
    else if (leaveIsIncrementCheck->isChecked()) {
        leaveFromHoursCheck->setChecked(false);
        leaveDaysPanel->hide();
    }
    payrollNameForReports.create(payrollName_);
    // Writes the loaded ETI option back and shows the panel that belongs to it.
    chooseEtiHours();
}

// Every way out (FINISH, Cancel, the close box, Escape) ends here.
void ProcessingWizardForm::done(int result)
{
    // closed_ makes the saving happen once, even when done() is called again.
    if (!closed_) {
        closed_ = true;
        saveOnClose();
    }
    QDialog::done(result);
}

void ProcessingWizardForm::saveOnClose()
{
    payrollNameForReports.close();
    // An error in saving is shown here and not passed on, so the dialog still closes.
    showingErrors(session_.prompt, [this] { saveHoursAccounts(); });
}

void ProcessingWizardForm::goNext()
{
    // The order matters: options are saved, the page may refuse, the tax year is asked, and only
    // then does the page change. An error in a step is shown and skips the steps after it, so a
    // failure before goTo keeps the current page.
    showingErrors(session_.prompt, [this] {
        saveOptions();
        if (finished()) {
            accept();
            return;
        }
        const WizardPage page = currentPage();
        if (!leavePage(page))
            return;
        const WizardPage next = nextWizardPage(page, bonusCheck->isChecked());
        // Asked while the old page still shows, so Cancel leaves the user there.
        if (next == WizardPage::Verwerk && !chooseTaxYear())
            return;
        goTo(next);
        // Read after goTo, because currentPage() looks at the stack.
        backButton->setEnabled(currentPage() != WizardPage::Opsies);
        if (currentPage() == WizardPage::Verwerk)
            arriveOnProcessPage();
    });
}

void ProcessingWizardForm::goBack()
{
    showingErrors(session_.prompt, [this] {
        saveOptions();
        const WizardPage page = currentPage();
        // After the reports are shown, the first Back only turns FINISH into Next again and stays
        // on the page, so Next can show the reports once more. The second Back leaves the page.
        if (page == WizardPage::Verslae && finished()) {
            nextButton->setText(
                pick(session_.english, QStringLiteral("Volgende >"), QStringLiteral("Next >")));
            return;
        }
        goTo(previousWizardPage(page, bonusCheck->isChecked()));
        backButton->setEnabled(currentPage() != WizardPage::Opsies);
        nextButton->setEnabled(true); // off after a failed processing
    });
}

bool ProcessingWizardForm::leavePage(WizardPage page)
{
    switch (page) {
    case WizardPage::Opsies:
        // The company edits are posted first, as keepRunRanges ends by reading the company again.
        // The ranges must be kept before filterRunPaySheets, which selects by them.
        company_.post();
        keepRunRanges();
        filterRunPaySheets();
        return true;
    case WizardPage::Skills:
        showEtiPanel();
        return true;
    case WizardPage::ETIHours:
        return readEtiNumber();
    case WizardPage::LeaveHrs:
        // Puts the ticks, piecework included, into the session for use during this run; the file
        // gets them when the wizard closes.
        for (int box = 0; box < int(leaveAccounts.size()); ++box)
            session_.pieceWorkHourAccounts[box] = leaveAccounts[box]->isChecked();
        data_.paySheet.refresh();
        return true;
    case WizardPage::Bonus:
        return readBonusFigures();
    case WizardPage::Verslae:
        showRunReports();
        // Reached only when the reports raised no error. From now on finished() is true, so the
        // next press of Next closes the wizard.
        nextButton->setText(pick(session_.english, Voltooi, Finish));
        return true;
    case WizardPage::Keuse:
    case WizardPage::Verwerk:
        return true;
    }
    return true;
}

bool ProcessingWizardForm::readEtiNumber()
{
    // The number counts only for the fixed-number choice, so bad text left in a hidden edit does
    // not hold up the page.
    if (etiHoursGroup->checkedId() != int(EtiHoursChoice::FixedNumber))
        return true;
    const auto number = numberOf<double>([this] { return floatFromText(etiHoursEdit->text()); });
    if (!number) {
        session_.prompt.error(QStringLiteral("Invalid value!"));
        return false;
    }
    // Set only from a readable number; a refused text leaves the earlier figure in place.
    figures_.etiHoursNumber = *number;
    return true;
}

bool ProcessingWizardForm::readBonusFigures()
{
    // Shows the refused text itself, as in "abc is not a valid quantity", and gives false so that
    // the page stays.
    const auto refuse = [this](const QLineEdit *edit, const char *what) {
        session_.prompt.error(edit->text() + QString::fromLatin1(what));
        return false;
    };
    const auto minimum =
        numberOf<double>([this] { return floatFromText(minimumQuantityEdit->text()); });
    if (!minimum)
        return refuse(minimumQuantityEdit, " is not a valid quantity");
    figures_.bonusMinimumQuantity = *minimum;
    // Only the edit of the chosen formula is read; the figure of the other formula keeps its
    // earlier value.
    if (bonusFormulaGroup->checkedId() == int(BonusFormula::QuantityTimesPercentOfRate)) {
        const auto percentage =
            numberOf<double>([this] { return floatFromText(percentageEdit->text()); });
        if (!percentage)
            return refuse(percentageEdit, " is not a valid percentage");
        figures_.bonusPercentage = *percentage;
        return true;
    }
    const auto amount = numberOf<Money>([this] { return moneyFromText(fixedAmountEdit->text()); });
    if (!amount)
        return refuse(fixedAmountEdit, " is not a valid amount");
    figures_.bonusFixedAmount = *amount;
    return true;
}

// Cancel keeps the page and processes nothing.
bool ProcessingWizardForm::chooseTaxYear()
{
    const std::optional<int> year = chooseRunTaxYear(data_);
    if (!year)
        return false;
    figures_.taxYear = *year;
    // Without PAYE no tax table is needed, so no notice is made.
    taxTableNotice_ =
        payeCheck->isChecked() ? taxTableStandInNotice(data_, *year) : std::optional<QString>();
    // Set also when there is no notice, so that going back and choosing another year clears the
    // old text.
    taxTableNoticeLabel->setText(taxTableNotice_.value_or(QString()));
    taxTableNoticeLabel->setVisible(taxTableNotice_.has_value());
    if (taxTableNotice_)
        session_.prompt.inform(*taxTableNotice_);
    return true;
}

void ProcessingWizardForm::keepRunRanges()
{
    // The numbers come from the texts shown, not from the positions, which are only places in the
    // list.
    ranges_.firstEmployee = employeeNumberOfItem(bKlok->currentText());
    ranges_.lastEmployee = employeeNumberOfItem(eKlok->currentText());
    ranges_.firstTeam = bWspan->currentText();
    ranges_.lastTeam = eWspan->currentText();
    storeRunRanges(data_, ranges_);
    company_.read();
}

void ProcessingWizardForm::filterRunPaySheets()
{
    // The prefix is needed: within the class the plain name means this method, which takes no
    // arguments.
    const RunSelection selection = velder::filterRunPaySheets(session_, data_, ranges_);
    selectedPaySheets = selection.count;
    // UIF and PAYE follow the selection both ways, replacing what the user ticked before, each
    // time "Opsies" is left by Next. Rounding down is only ever switched on, so a tick the user
    // made stays.
    uifCheck->setChecked(selection.uif);
    payeCheck->setChecked(selection.paye);
    if (selection.roundDown)
        roundDownCheck->setChecked(true);
}

// The run's reports clear the selection; every arrival here applies it afresh,
// so a Back and Next never processes unpaid rows or rows outside the ranges.
// A processing that failed keeps the wizard here with its error: Next stays
// off, so no report and no hand-over is made of it.
void ProcessingWizardForm::arriveOnProcessPage()
{
    // Greys the labels of the calculations that are not in this run.
    bonusCalculationLabel->setEnabled(bonusCheck->isChecked());
    uifCalculationLabel->setEnabled(uifCheck->isChecked());
    payeCalculationLabel->setEnabled(payeCheck->isChecked());
    roundingLabel->setEnabled(roundDownCheck->isChecked());
    leaveBalancesLabel->setEnabled(leaveBalancesCheck->isChecked());
    bool processed = false;
    {
        // The three buttons are held off while the run works, so it cannot be started again or
        // left half way through.
        const Disabled back(*backButton);
        const Disabled next(*nextButton);
        const Disabled cancel(*cancelButton);
        // An error in the selection or in the processing is shown and gives false.
        processed = showingErrors(session_.prompt, [this] {
            applyRunSelection(data_, ranges_);
            processPaySheets();
        });
    }
    // Comes after the block, when the guard on Next has gone, so that this state is the one that
    // stays.
    nextButton->setEnabled(processed);
}

void ProcessingWizardForm::askToCancel()
{
    const Answer answer = session_.prompt.ask(
        pick(session_.english, QStringLiteral("Is u seker u wil die verwerking verlaat ?"),
             QStringLiteral("Are you sure you want to cancel the process wizard ?")),
        QuestionKind::Confirmation, Buttons::YesNo);
    // Only No keeps the wizard open. reject() goes through done(), so the ETI and leave-hours
    // ticks are saved after a Cancel too.
    if (answer != Answer::No)
        reject();
}

void ProcessingWizardForm::bonusFormulaChosen()
{
    // Also true when no formula is chosen, in step with runOptions, which then takes the fixed
    // amount.
    const bool fixed =
        bonusFormulaGroup->checkedId() != int(BonusFormula::QuantityTimesPercentOfRate);
    fixedAmountEdit->setEnabled(fixed);
    // These widgets are found by object name, and findChild gives null for an unknown one, so the
    // names here must match those given when the page is built.
    findChild<QWidget *>(QStringLiteral("AmountLabel"))->setEnabled(fixed);
    findChild<QWidget *>(QStringLiteral("PercentageUpDown"))->setEnabled(!fixed);
    findChild<QWidget *>(QStringLiteral("PercentageLabel"))->setEnabled(!fixed);
}

void ProcessingWizardForm::chooseEtiHours()
{
    const int choice = etiHoursGroup->checkedId();
    // The option is written at each click, without waiting for Next; with nothing chosen only the
    // panels are settled.
    if (choice >= 0)
        showingErrors(session_.prompt, [&] { saveEtiOption(session_, choice); });
    showEtiPanel();
}

void ProcessingWizardForm::showEtiPanel()
{
    // At most one of the two panels shows; the other choices, and none at all, hide both.
    const int choice = etiHoursGroup->checkedId();
    etiAccountsPanel->setVisible(choice == int(EtiHoursChoice::FromAccounts));
    etiNumberPanel->setVisible(choice == int(EtiHoursChoice::FixedNumber));
}

void ProcessingWizardForm::leaveFromHoursToggled()
{
    leaveDaysPanel->setVisible(leaveFromHoursCheck->isChecked());
    // Unticking runs leaveIsIncrementToggled, which returns at once for an unticked box, so the
    // two handlers do not call each other without end.
    if (leaveFromHoursCheck->isChecked())
        leaveIsIncrementCheck->setChecked(false);
}

void ProcessingWizardForm::convertToDaysToggled()
{
    hoursPerDayEdit->setEnabled(convertToDaysCheck->isChecked());
}

void ProcessingWizardForm::leaveIsIncrementToggled()
{
    if (!leaveIsIncrementCheck->isChecked())
        return;
    // If the box was ticked, this already runs leaveFromHoursToggled by the signal. If it was not,
    // no signal comes, and the two calls below make sure the panel is hidden.
    leaveFromHoursCheck->setChecked(false);
    leaveDaysPanel->hide();
    leaveFromHoursToggled();
}

// "Opsomming" is only printed with "Kleingeld".
void ProcessingWizardForm::coinAnalysisToggled()
{
    // Unticking the summary calls this handler a second time; that call changes nothing, so it
    // ends there.
    if (!coinAnalysisCheck->isChecked())
        summaryCheck->setChecked(false);
}

void ProcessingWizardForm::processPaySheets()
{
    // The bars live for this one run and only point at the page's widgets, whose list must be in
    // page order.
    ProcessingBars bars(progressBars);
    // The options are taken from the controls at this moment. An error passes up to
    // arriveOnProcessPage, which shows it and leaves Next off.
    velder::processPaySheets(data_, runOptions(), bars);
}

} // namespace velder
