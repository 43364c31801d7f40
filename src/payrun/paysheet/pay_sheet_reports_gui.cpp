// The pay sheet's reports of the current period: the menu "Verslae slegs vir
// huidige periode", the page "Rekening uitdrukke" with its account lookup and
// two prints, "UIF SDL PAYE Reconsiliation" on the periods page and the
// buttons that export the clothing, tools and evaluation to the spreadsheet.
// The reports come in through the hooks.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "payslips/print/print_options_dialog.h"
#include "platform/forms/pieces/not_built_yet.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The menu's lists: caption, what it prints, hint.
struct ListEntry {
    // The captions and hints pass through fromLatin1, so they must stay within Latin-1.
    const char *caption;
    CurrentPeriodList list;
    // Null for an entry without a hint; addCurrentReportsMenu then leaves the action's tooltip
    // alone.
    const char *hint = nullptr;
};

// The click handlers keep a reference to their entry, so this array has to outlive the menu. Moved
// into addCurrentReportsMenu as a local, it would leave them dangling.
const ListEntry ListEntries[] = {
    {"Sigblad verdienstes", CurrentPeriodList::SumEarnings},
    {"Sigblad aftrekkings", CurrentPeriodList::SumDeductions},
    {"Hoeveelhede 1-5", CurrentPeriodList::Quantities1to5},
    {"Hoeveelhede 6 -10", CurrentPeriodList::Quantities6to10},
    {"Skuld Balanse", CurrentPeriodList::DebtBalances},
    {"Rekening nommer 12 - WVF", CurrentPeriodList::Account12,
     "Vir Namibia. Druk die finale finale WVF verslag word nie hier gedruk nie."},
    {"Rekening nommer 13", CurrentPeriodList::Account13, "Vir Namibia"},
};

const QString AccountHint =
    QStringLiteral("Kies eers die rekening hierbo voordat opsie uitgevoer word.");

} // namespace

// Fills the menu in the order it shows: the print options first, then the entries of ListEntries,
// the contributions, the skills levy and two exports. Qt hides tooltips in menus unless
// toolTipsVisible is set, so without that line the hints would never appear.
void PaySheetForm::addCurrentReportsMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(QStringLiteral("Verslae slegs vir huidige periode"));
    menu->setToolTipsVisible(true);
    QAction *options = menu->addAction(QStringLiteral("Opsies - kies eers en voltooi"));
    options->setToolTip(QStringLiteral("Doen voor elke verslag hieronder"));
    connect(options, &QAction::triggered, this, [this, options] {
        aroundPrintOptions([&] { runHook(hooks_.printOptions, options->text()); });
    });
    for (const ListEntry &entry : ListEntries) {
        QAction *action = menu->addAction(QString::fromLatin1(entry.caption));
        if (entry.hint)
            action->setToolTip(QString::fromLatin1(entry.hint));
        // The hook is tested at each click, so one that is set after the menu was built still
        // counts.
        connect(action, &QAction::triggered, this, [this, action, &entry] {
            reportCommand(action->text(), bool(hooks_.currentPeriodList),
                          [&] { hooks_.currentPeriodList(this, entry.list); });
        });
    }
    QAction *contributions = menu->addAction(QStringLiteral("Bydraers verslae Rek13 tot 20"));
    connect(contributions, &QAction::triggered, this, [this, contributions] {
        aroundPostedSheet([&] { runHook(hooks_.contributions, contributions->text()); });
    });
    QAction *skills = menu->addAction(QStringLiteral("Vaardigheidsheffing"));
    skills->setEnabled(false);
    connect(skills, &QAction::triggered, this, &PaySheetForm::skillsLevyCommand);
    const std::pair<const char *, PayDataExport> exports[] = {
        {"Export Wages to Excel", PayDataExport::Wages},
        {"Export ETI list to Excel", PayDataExport::EtiList}};
    for (const auto &[caption, file] : exports) {
        QAction *action = menu->addAction(QString::fromLatin1(caption));
        // The kind is copied into the handler by `file = file`: the exports array is a local and
        // is gone by the time somebody clicks.
        connect(action, &QAction::triggered, this,
                [this, action, file = file] { payDataExportCommand(file, action->text()); });
    }
}

// The common path of the lists, the exports and the account prints. `available` has to say whether
// the hook behind `print` is set, because calling an empty std::function throws; without a hook
// the person gets the "not built yet" message under the caption and the pay sheet is not touched.
void PaySheetForm::reportCommand(const QString &caption, bool available,
                                 const std::function<void()> &print)
{
    if (!available) {
        showNotBuiltYet(session_.prompt, caption);
        return;
    }
    // The prints walk the pay sheet: it comes back to the employee shown.
    const QVariant employee = data_.paySheet.field("Nommer").storedValue();
    aroundPostedSheet([&] { run(print); });
    // Kept outside the print's own function: as its last statement it would be skipped when the
    // print throws, and the pay sheet would stay where the print stopped.
    run([&] { data_.paySheet.findKey({employee}); });
    showCurrent();
}

// The clothing and tools names go along with every kind of export, as they stand in the settings
// at the click.
void PaySheetForm::payDataExportCommand(PayDataExport file, const QString &caption)
{
    reportCommand(caption, bool(hooks_.payDataExport), [&] {
        hooks_.payDataExport(this, file, {life_.settings.clothing, life_.settings.tools});
    });
}

// Gives true when the dialog returned options and false when it returned none; the options
// themselves are not handed on. The employee is looked up again after either answer, so the caller
// finds the pay sheet on the row it had.
bool PaySheetForm::printOptionsAccepted()
{
    const QVariant employee = data_.paySheet.field("Nommer").storedValue();
    const bool accepted = showPrintOptions(session_, data_, PrintOptionsParts(), this).has_value();
    run([&] { data_.paySheet.findKey({employee}); });
    return accepted;
}

// Builds the page without a parent, so the caller must place it in one or delete it. The box,
// labels and buttons belong to the page and go with it.
QWidget *PaySheetForm::accountPrintsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Kies die verlangde rekening"), page));
    accountPrintBox = new QComboBox(page);
    accountPrintBox->setObjectName(QStringLiteral("accountPrintBox"));
    // With the accounts table closed the box simply stays empty.
    if (data_.accounts.isActive())
        for (const QVariantList &row : data_.accounts.valuesOfRows({QStringLiteral("Beskrywing")}))
            accountPrintBox->addItem(row.value(0).toString());
    // Qt selects the first item added to an empty box. Going back to -1 leaves no account chosen,
    // so that the person must pick one, as the buttons' hint asks.
    accountPrintBox->setCurrentIndex(-1);
    // `activated` comes only from a choice by the person, so filling the box above does not move
    // the accounts table.
    connect(accountPrintBox, &QComboBox::activated, this, [this] {
        run([&] {
            data_.accounts.locate({QStringLiteral("Beskrywing")}, {accountPrintBox->currentText()});
        });
    });
    layout->addWidget(accountPrintBox, 0, Qt::AlignLeft);
    // The helper captures by reference and is used only while the page is being built; the click
    // handler inside it copies what it needs, as it lives on with the button.
    const auto addButton = [&](const char *name, const char *caption, bool available,
                               const std::function<void()> &print) {
        auto *button = new QPushButton(QString::fromLatin1(caption), page);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(AccountHint);
        // `available` is copied here, when the page is built, unlike the menu's test at each
        // click. The account hooks must therefore be set before this page is made.
        connect(button, &QPushButton::clicked, this, [this, button, available, print] {
            reportCommand(button->text(), available, print);
        });
        layout->addWidget(button, 0, Qt::AlignLeft);
    };
    addButton("accountDetailsButton", "Druk Rekening Detail", bool(hooks_.accountDetails),
              [this] { hooks_.accountDetails(this, accountPrintBox->currentText()); });
    addButton("accountSummaryButton", "Druk Rekening opsomming", bool(hooks_.accountSummary),
              [this] {
                  // The summary receives the print options as a callback, so the hook decides when
                  // to ask; false tells it that the dialog returned no options.
                  hooks_.accountSummary(this, accountPrintBox->currentText(),
                                        [this] { return printOptionsAccepted(); });
              });
    layout->addWidget(new QLabel(
        QStringLiteral("Wanneer 'n opsomming uitgedruk word, word die verwysingsnommers (sien "
                       "aanstelling bladsy) saam uitgedruk - per rekening en per persoon"),
        page));
    // Hidden, so it takes no room on the page, but a click() from code still opens the print
    // options. The answer is dropped here.
    auto *hidden = new QPushButton(QStringLiteral("Word gebruik moenie uithaal"), page);
    hidden->setObjectName(QStringLiteral("printOptionsButton"));
    hidden->hide();
    connect(hidden, &QPushButton::clicked, this, [this] {
        printOptionsAccepted();
        showCurrent();
    });
    layout->addStretch();
    return page;
}

// periodsPage must already exist and have a QVBoxLayout, as PayPeriodsPage gives itself in its
// constructor: the cast below is not checked.
void PaySheetForm::addReconciliationButton()
{
    auto *button = new QPushButton(QStringLiteral("UIF SDL PAYE Reconsiliation"), periodsPage);
    button->setObjectName(QStringLiteral("reconciliationButton"));
    connect(button, &QPushButton::clicked, this,
            [this, button] { runHook(hooks_.statutoryReconciliation, button->text()); });
    static_cast<QVBoxLayout *>(periodsPage->layout())->addWidget(button, 0, Qt::AlignLeft);
}

// Adds the one button that belongs to `file`. For Tools the loop passes over Clothing, adds
// "Gereedskap na Excel" as toolsExportButton and passes over Evaluation. Wages and EtiList are not
// in the table, so they add nothing; they have their place in the menu.
void PaySheetForm::addExportButton(QWidget *page, PayDataExport file)
{
    const std::pair<PayDataExport, std::pair<const char *, const char *>> buttons[] = {
        {PayDataExport::Clothing, {"clothingExportButton", "Klerasie na Excel"}},
        {PayDataExport::Tools, {"toolsExportButton", "Gereedskap na Excel"}},
        {PayDataExport::Evaluation, {"evaluationExportButton", "Excel"}}};
    for (const auto &[kind, names] : buttons) {
        if (kind != file)
            continue;
        auto *button = new QPushButton(QString::fromLatin1(names.second), page);
        button->setObjectName(QString::fromLatin1(names.first));
        connect(button, &QPushButton::clicked, this,
                [this, button, file] { payDataExportCommand(file, button->text()); });
        // The page must come with a QVBoxLayout, since the cast is not checked; the button goes
        // below what the layout already holds.
        static_cast<QVBoxLayout *>(page->layout())->addWidget(button, 0, Qt::AlignLeft);
    }
}

} // namespace velder
