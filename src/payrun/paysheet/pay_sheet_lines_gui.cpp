// The pay sheet's lines: ten earnings and ten deductions on their amount
// face or their code face, the keyboard moves between the entry fields, the
// account setup from a description and the choice of a line's SARS code.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/money/typed_amount.h"
#include "setup/accounts/account_editor_dialog.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/reference/sars_codes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace velder {

namespace {

constexpr int PayLineCount = 10;
const char *const LineProperty = "line";

const SarsPickerTexts CodeTexts{
    QStringLiteral("Kies binnelandse of buitelandse kodes en dubbelkliek op die kode"),
    QStringLiteral("Binnelandse kodes"),
    QStringLiteral("Buitelandse kodes"),
    QString(),
    QStringLiteral("Terug"),
    {QStringLiteral("Kode"), QStringLiteral("BuiteKode"), QStringLiteral("Beskrywing"),
     QStringLiteral("Grp"), QStringLiteral("GrpBeskrywing")}};

QString codeField(int line)
{
    return QStringLiteral("Kode%1").arg(line, 2, 10, QLatin1Char('0'));
}

QLabel *heading(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Puts a line's description and the controls of its two faces into row
// `line` of the grid, the code face from `codeColumn` on.
void placeLine(QGridLayout *grid, int line, QWidget *description, const QList<QWidget *> &amounts,
               int codeColumn, const QList<QWidget *> &codes)
{
    grid->addWidget(description, line, 0);
    for (int column = 0; column < amounts.size(); ++column)
        grid->addWidget(amounts[column], line, column + 1);
    for (int column = 0; column < codes.size(); ++column)
        grid->addWidget(codes[column], line, codeColumn + column);
}

const QString QuantityHeading = QStringLiteral("Hoev");
const QString TariffHeading = QStringLiteral("Tarief");
const QString AmountHeading = QStringLiteral("Bedrag");

// A line's typed amounts are named by its description and their column's
// heading ("Loan (Bedrag)"), as the clerk reads them on the sheet; a line
// without a description leaves them their stored names.
void nameByDescription(QLineEdit *description, const QList<std::pair<QWidget *, QString>> &entries)
{
    const auto name = [entries](const QString &text) {
        const QString line = text.trimmed();
        for (const auto &[entry, heading] : entries)
            entry->setAccessibleName(line.isEmpty() ? QString()
                                                    : QStringLiteral("%1 (%2)").arg(line, heading));
    };
    name(description->text());
    QObject::connect(description, &QLineEdit::textChanged, description, name);
}

std::optional<LineKey> lineKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return LineKey::Left;
    case Qt::Key_Right:
        return LineKey::Right;
    case Qt::Key_Up:
        return LineKey::Up;
    case Qt::Key_Down:
        return LineKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return LineKey::Enter;
    default:
        return std::nullopt;
    }
}

} // namespace

QLineEdit *PaySheetForm::entry(const QString &field, QWidget *parent)
{
    QLineEdit *edit = sheet_.lineEdit(field, parent);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffe1; }"));
    edit->installEventFilter(this);
    return edit;
}

// The code face of account 1..20: reset mode, code button, SARS code and
// the indicator or clearance number.
QList<QWidget *> PaySheetForm::codeControls(int account, const QString &resetField,
                                            const QString &lastField, QWidget *parent)
{
    codeButtons[account - 1] = new QToolButton(parent);
    return {sheet_.lineEdit(resetField, parent), codeButtons[account - 1],
            sheet_.lineEdit(codeField(account), parent), sheet_.lineEdit(lastField, parent)};
}

QWidget *PaySheetForm::buildEarningLines()
{
    auto *box = new QGroupBox(sheetPage);
    box->setObjectName(QStringLiteral("EarningLines"));
    auto *grid = new QGridLayout(box);
    const QList<QWidget *> amountHeadings = {
        heading(QuantityHeading, nullptr, box), heading(TariffHeading, nullptr, box),
        heading(AmountHeading, nullptr, box), heading(QStringLiteral("Eenh"), nullptr, box)};
    const QList<QWidget *> codeHeadings = {
        heading(QStringLiteral("Vas"), "ResetHeading", box),
        heading(QStringLiteral("Kode"), "CodeHeading", box),
        heading(QStringLiteral("RF Indikator"), "IndicatorHeading", box)};
    grid->addWidget(heading(QStringLiteral("Verdienste"), nullptr, box), 0, 0);
    for (int column = 0; column < amountHeadings.size(); ++column)
        grid->addWidget(amountHeadings[column], 0, column + 1);
    grid->addWidget(codeHeadings[0], 0, 6);
    grid->addWidget(codeHeadings[1], 0, 7, 1, 2);
    grid->addWidget(codeHeadings[2], 0, 9);
    amountFace_ << amountHeadings;
    codeFace_ << codeHeadings;
    for (int line = 1; line <= PayLineCount; ++line) {
        const QString k = QString::number(line);
        QLineEdit *description = sheet_.lineEdit(QStringLiteral("Beskr") + k, box);
        units[line - 1] = readOnly(new QLineEdit(box), "white");
        units[line - 1]->setObjectName(QStringLiteral("units") + k);
        accountBoxes[line - 1] = new QCheckBox(box);
        accountBoxes[line - 1]->setObjectName(QStringLiteral("accountBox") + k);
        QLineEdit *quantity = entry(QStringLiteral("Hoev") + k, box);
        QLineEdit *tariff = entry(QStringLiteral("Tarief") + k, box);
        nameByDescription(description, {{quantity, QuantityHeading}, {tariff, TariffHeading}});
        const QList<QWidget *> amounts = {quantity, tariff,
                                          sheet_.display(QStringLiteral("Bedr") + k, box),
                                          units[line - 1], accountBoxes[line - 1]};
        descriptions[line - 1] = description;
        const QList<QWidget *> codes =
            codeControls(line, QStringLiteral("Vas") + k, QStringLiteral("Ind") + k, box);
        placeLine(grid, line, description, amounts, 6, codes);
        amountFace_ << amounts;
        codeFace_ << codes;
    }
    return box;
}

QWidget *PaySheetForm::buildDeductionLines()
{
    auto *box = new QGroupBox(sheetPage);
    box->setObjectName(QStringLiteral("DeductionLines"));
    auto *grid = new QGridLayout(box);
    const QList<QWidget *> amountHeadings = {heading(AmountHeading, nullptr, box),
                                             heading(QStringLiteral("Balans / YTD"), nullptr, box)};
    const QList<QWidget *> codeHeadings = {
        heading(QStringLiteral("Vas"), "DeductionResetHeading", box),
        heading(QStringLiteral("Kode"), "DeductionCodeHeading", box),
        heading(QStringLiteral("Klaringno"), "ClearanceHeading", box)};
    grid->addWidget(heading(QStringLiteral("Aftrekkings"), nullptr, box), 0, 0);
    grid->addWidget(amountHeadings[0], 0, 1, 1, 2);
    grid->addWidget(amountHeadings[1], 0, 3);
    grid->addWidget(codeHeadings[0], 0, 5);
    grid->addWidget(codeHeadings[1], 0, 6, 1, 2);
    grid->addWidget(codeHeadings[2], 0, 8);
    amountFace_ << amountHeadings;
    codeFace_ << codeHeadings;
    for (int line = 1; line <= PayLineCount; ++line) {
        const QString k = QString::number(line);
        const int account = PayLineCount + line;
        QLineEdit *description = sheet_.lineEdit(QStringLiteral("ABeskr") + k, box);
        descriptions[account - 1] = description;
        auto *debts = new QToolButton(box);
        debts->setObjectName(QString::fromLatin1(debtLines()[line - 1].button));
        debts->setText(QStringLiteral("R"));
        connect(debts, &QToolButton::clicked, this,
                [this, line] { openDebtAccounts(DebtCaller::DebtButton, line); });
        accountBoxes[account - 1] = new QCheckBox(box);
        accountBoxes[account - 1]->setObjectName(QStringLiteral("accountBox%1").arg(account));
        QLineEdit *amount = entry(QStringLiteral("Bedrag") + k, box);
        nameByDescription(description, {{amount, AmountHeading}});
        const QList<QWidget *> amounts = {amount, debts,
                                          sheet_.display(deductionBalanceField(line), box),
                                          accountBoxes[account - 1]};
        const QList<QWidget *> codes =
            codeControls(account, QStringLiteral("A_Vas") + k, QStringLiteral("Klaring") + k, box);
        placeLine(grid, line, description, amounts, 5, codes);
        amountFace_ << amounts;
        codeFace_ << codes;
    }
    for (int line = 1; line <= 2 * PayLineCount; ++line) {
        QLineEdit *description = descriptions[line - 1];
        description->setProperty(LineProperty, line);
        description->setFocusPolicy(Qt::ClickFocus);
        description->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; }"));
        description->installEventFilter(this);
        QToolButton *button = codeButtons[line - 1];
        button->setObjectName(QStringLiteral("codeButton%1").arg(line));
        button->setText(QStringLiteral("..."));
        connect(button, &QToolButton::clicked, this, [this, line] { chooseCode(line); });
        accountBoxes[line - 1]->setEnabled(false);
    }
    return box;
}

void PaySheetForm::buildCodePanel()
{
    codePanel = new SarsCodePicker(CodeTexts, front);
    codePanel->clearButton->hide();
    Table &codes = programFolderCodes(data_);
    if (!codes.isActive())
        codes.open();
    codePanel->setCodes(readSarsCodes(codes));
    connect(codePanel, &SarsCodePicker::codePicked, this,
            [this](const QString &code, const QString &) { takeCode(code); });
    connect(codePanel, &SarsCodePicker::cancelled, this,
            [this] { front->setCurrentWidget(sheetPage); });
    front->addWidget(codePanel);
}

QLineEdit *PaySheetForm::entryField(const LineField &field) const
{
    return findChild<QLineEdit *>(lineFieldName(field));
}

void PaySheetForm::showTaxCodes(bool codes)
{
    if (displayTaxCodes->isChecked() != codes)
        displayTaxCodes->setChecked(codes);
    for (QWidget *control : amountFace_)
        control->setVisible(!codes);
    for (QWidget *control : codeFace_)
        control->setVisible(codes);
}

bool PaySheetForm::showsTaxCodes() const
{
    return displayTaxCodes->isChecked();
}

// The boxes show whether each account is paid in money; they cannot be changed.
void PaySheetForm::showAccountBoxes()
{
    for (int account = 1; account <= 2 * PayLineCount; ++account)
        accountBoxes[account - 1]->setChecked(!session_.account(account).paidInMoney);
    for (int line = 1; line <= PayLineCount; ++line)
        units[line - 1]->setText(session_.account(line).unit);
}

// A posted period is only looked at: its codes and accounts stay as posted.
void PaySheetForm::chooseCode(int line)
{
    if (session_.viewingPastPeriod)
        return;
    session_.selectedCodeLine = line;
    front->setCurrentWidget(codePanel);
}

void PaySheetForm::takeCode(const QString &code)
{
    run([&] {
        sheet_.post();
        Table &paySheet = data_.paySheet;
        if (paySheet.state() == DatasetState::Browse)
            paySheet.edit();
        paySheet.field(codeField(session_.selectedCodeLine)).setString(code);
        paySheet.post();
    });
    front->setCurrentWidget(sheetPage);
    showCurrent();
}

void PaySheetForm::openAccountSetup(int line)
{
    if (session_.viewingPastPeriod)
        return;
    session_.dialogKind = line;
    run([&] { sheet_.post(); });
    runAccountEditor(session_, data_, line, this);
    showCurrent();
}

// The row is stored and read again so that the line's amount, the balances
// and the totals show at once.  What is no amount is not posted: its
// field's check names it and keeps it for correcting; so is what a refused
// store (another computer's posting under way) leaves typed.
void PaySheetForm::leaveAmountEntry(const QLineEdit *entry, ExtraDecimals extra)
{
    const QString typed = entry->text();
    if (closed_ || !data_.paySheet.isActive() ||
        (!typed.trimmed().isEmpty() && !readTypedAmount(typed, QLocale(), extra)))
        return;
    if (run([&] {
            sheet_.post();
            data_.paySheet.refresh();
        }))
        showCurrent();
}

bool PaySheetForm::handleKey(QWidget *control, int key)
{
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        moveShown(key == Qt::Key_PageUp ? &Table::prior : &Table::next);
        return true;
    }
    const std::optional<LineField> field = lineFieldOf(control->objectName());
    const std::optional<LineKey> lineKey = lineKeyOf(key);
    if (!field || !lineKey)
        return false;
    entryField(lineKeyTarget(*field, *lineKey))->setFocus();
    return true;
}

bool PaySheetForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (control && handleKey(control, static_cast<QKeyEvent *>(event)->key()))
            return true;
        break;
    case QEvent::FocusOut:
        if (const auto field = lineFieldOf(watched->objectName()))
            leaveAmountEntry(static_cast<QLineEdit *>(watched),
                             field->column == LineColumn::Quantity ? ExtraDecimals::Rounded
                                                                   : ExtraDecimals::Refused);
        else if (watched == medicalTaxCredit)
            leaveAmountEntry(medicalTaxCredit, ExtraDecimals::Refused);
        break;
    case QEvent::MouseButtonDblClick:
        if (const int line = watched->property(LineProperty).toInt(); line > 0) {
            openAccountSetup(line);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velder
