// The setup pages "Boodskappe" and "Tariewe" of the pay sheet's function
// panel, and the tools of the menu "Spesiale formules en funksies".  Every
// tool first stores what was typed on the sheet and then shows where the
// pay sheet stands; none runs while a posted period is shown.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "platform/i18n/texts.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/reference/reference_table_widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

using PaySheetTool = void (*)(Session &, DataModule &);

// The tools of "Spesiale formules en funksies" that run over the pay sheet at once.
const std::pair<const char *, PaySheetTool> SpecialTools[] = {
    {"Bereken oortyd tariewe", updateOvertimeRates},
    {"Skakel ure om na dae", convertHoursToDays},
    {"Convert Hours dot minutes to decimal hours for account1", convertDecimalHours},
    {"Pos aangepaste tariewe na personeel\u00EAer", postAdjustedRates},
};

// The entries that bring up a page of "Funksies": caption and the sub-page.
const std::pair<const char *, const char *> FunctionEntries[] = {
    {"Vorige gewerkte ure oordra na betaallegger", "Oordra van ure gewerk in vorige periodes"},
    {"Tel ure by bestaande ure", "Tel ure by op die bestaande ure"},
};

// Built on the first call and kept for the rest of the program, so the reference handed to the
// table widget stays valid however often the page is made.
const ReferenceTable &envelopeMessages()
{
    static const ReferenceTable table{
        QStringLiteral("Boodskappe"),
        &DataModule::messages,
        {{QStringLiteral("Boodskap"), QStringLiteral("Boodskap"), QStringLiteral("Boodskap: ")}},
        QStringLiteral("Verwyder boodskap : "),
        {},
        {}};
    return table;
}

// The object name stays the same in both languages while the caption changes, so code that looks a
// button up must use the name. The page owns the button.
QPushButton *toolButton(const QString &caption, const QString &name, QWidget *page)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(name);
    return button;
}

} // namespace

// The messages of "BOODSK"; the one chosen in the grid goes into every envelope.
QWidget *PaySheetForm::messagesPage()
{
    // Made without a parent: whoever asks for the page has to place it in a widget that takes
    // ownership. The same goes for the tariffs page.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new ReferenceTableWidget(session_.prompt, data_.messages, envelopeMessages(), page), 1);
    QPushButton *forAll =
        toolButton(pick(session_.english, QStringLiteral("Huidige boodskap vir almal"),
                        QStringLiteral("Current message for all")),
                   QStringLiteral("MessageForAll"), page);
    // The tool runs inside moveEmployee, as the menu's tools do, so typed work is stored first and
    // the sheet is shown again afterwards. The question to the user, and the refusal when there is
    // no message, come from giveEnvelopeMessage itself.
    connect(forAll, &QPushButton::clicked, this,
            [this] { moveEmployee([this] { giveEnvelopeMessage(session_, data_); }); });
    layout->addWidget(forAll, 0, Qt::AlignLeft);
    return page;
}

// The company's overtime factors, the hours per day that divide them, and the
// tools that use both.
QWidget *PaySheetForm::tariffsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    // The first text of each pair is the caption and the second the field name in the company's
    // record; they differ by a space, so the one cannot stand in for the other.
    for (const auto &[caption, factor] : {std::pair("Oortydtarief 1", "Oortydtarief1"),
                                          std::pair("Oortydtarief 2", "Oortydtarief2")}) {
        QLineEdit *edit = company_.lineEdit(QString::fromLatin1(factor), page);
        edit->setMaximumWidth(100);
        form->addRow(QString::fromLatin1(caption), edit);
    }
    // The divisor is shown and not edited here. Its text is read from the payroll folder when the
    // page is built, and the object name lets other code reach the label.
    auto *divisor = new QLabel(savedLineOneHoursPerDay(session_.payrollFolder), page);
    divisor->setObjectName(QStringLiteral("Divisor"));
    form->addRow(pick(session_.english, QStringLiteral("Deeltal (ure per dag)"),
                      QStringLiteral("Divisor (hours per day)")),
                 divisor);
    layout->addLayout(form);
    auto *note = new QLabel(
        pick(session_.english,
             QStringLiteral("Word basiese loon (rekening 1) en oortyd per uur betaal, is die "
                            "deeltal 1. Word basiese loon per dag en oortyd per uur betaal, is "
                            "die deeltal die aantal werksure per dag. Voltooi die deeltal "
                            "voordat tariewe aangepas word."),
             QStringLiteral("When the basic wage (account 1) and overtime are paid per hour, the "
                            "divisor is 1. When the basic wage is paid per day and overtime per "
                            "hour, the divisor is the number of working hours a day. Complete "
                            "the divisor before tariffs are adjusted.")),
        page);
    note->setWordWrap(true);
    layout->addWidget(note);
    QPushButton *overtime =
        toolButton(pick(session_.english, QStringLiteral("Bereken Oortyd Tariewe"),
                        QStringLiteral("Calc overtime rates")),
                   QStringLiteral("OvertimeRates"), page);
    connect(overtime, &QPushButton::clicked, this, [this] {
        // The factors typed above must be posted before the rates are worked out, because the
        // calculation reads the stored company record and would otherwise use the old factors.
        moveEmployee([this] {
            company_.post();
            updateOvertimeRates(session_, data_);
        });
    });
    QPushButton *toDays =
        toolButton(pick(session_.english, QStringLiteral("Ure na Dae omskakeling"),
                        QStringLiteral("Convert Hrs->Days")),
                   QStringLiteral("HoursToDays"), page);
    toDays->setToolTip(QStringLiteral("Die deeltal word ge-ag as die aantal uur per dag"));
    // Needs no post of the company's fields, as the conversion divides by hours per day and does
    // not use the overtime factors.
    connect(toDays, &QPushButton::clicked, this,
            [this] { moveEmployee([this] { convertHoursToDays(session_, data_); }); });
    const QString adjustment = pick(session_.english, QStringLiteral("Tarief aanpassing"),
                                    QStringLiteral("Tariff adjustment"));
    QPushButton *adjust = toolButton(adjustment, QStringLiteral("TariffAdjustment"), page);
    // The caption is captured by value because the click comes long after this function has
    // returned; it is also handed to the hook. The hook runs inside aroundTariffIncrease and not
    // directly.
    connect(adjust, &QPushButton::clicked, this, [this, adjustment] {
        aroundTariffIncrease([this, adjustment] { runHook(hooks_.tariffIncrease, adjustment); });
    });
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {overtime, toDays, adjust})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

void PaySheetForm::addSpecialTools(QMenu *menu)
{
    // Captions are decoded as UTF-8 since one holds an accented letter, which Latin-1 would turn
    // into two wrong characters. The tool is copied into the handler by name because C++17 does
    // not let a lambda capture a structured binding directly.
    for (const auto &[caption, tool] : SpecialTools)
        connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, tool = tool] {
                    // Tested when the entry is chosen and not when the menu is built, as the
                    // period shown can change in between.
                    if (!session_.viewingPastPeriod)
                        moveEmployee([this, tool = tool] { tool(session_, data_); });
                });
    QAction *statistics = menu->addAction(QStringLiteral("Bereken statistieke"));
    connect(statistics, &QAction::triggered, this, [this] {
        if (session_.viewingPastPeriod)
            return;
        // The page must come up first, since the lines below search the panel's current widget for
        // the button. Pressing the page's own "Calculate" makes the menu and the page take the
        // same path; a disabled button ignores the click. The button is used unchecked, so its
        // object name must stay as it is.
        showFunctionPage(QStringLiteral("Statistiek"));
        functionPanel->currentWidget()
            ->findChild<QPushButton *>(QStringLiteral("Calculate"))
            ->click();
    });
    // These entries merely bring up a page and change no pay data, so they carry no test for a
    // past period.
    for (const auto &[caption, subPage] : FunctionEntries)
        connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, subPage = subPage] {
                    showFunctionSubPage(QStringLiteral("Funksies"), QString::fromLatin1(subPage));
                });
}

// Finds the tab widget and then its page by object name, so both names must match those given
// where the pages are built; neither result is checked for null. The search goes through all
// levels, which it must, because a tab widget keeps its pages inside an inner stack.
void PaySheetForm::showFunctionSubPage(const QString &page, const QString &subPage)
{
    showFunctionPage(page);
    auto *pages = functionPanel->findChild<QTabWidget *>(page);
    pages->setCurrentWidget(pages->findChild<QWidget *>(subPage));
}

} // namespace velder
