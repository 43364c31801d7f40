// The per-account editor's controls, arranged by account_editor.h.
#include "setup/accounts/account_editor_dialog.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/account_editor.h"
#include "setup/accounts/account_lists.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/reference/sars_codes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const SarsPickerTexts PickerTexts{
    QStringLiteral("Selekteer of dit 'n binne- of buitelandse kode is en dubbelkliek dan op die "
                   "ooreenstemmende rekord in die tabel"),
    QStringLiteral("Binnelandse kode"),
    QStringLiteral("Buitelandse kode"),
    QStringLiteral("Herstel kode"),
    QStringLiteral("Kanselleer"),
    {QStringLiteral("Kode"), QStringLiteral("BuiteKode"), QStringLiteral("Beskrywing"),
     QStringLiteral("Grp"), QStringLiteral("GrpBeskrywing")}};

const QString FormulaHelp = QStringLiteral(
    "Die persentasies sê watter deel van hierdie verdienste elk van die aftrekrekeninge 13 tot 19 "
    "aftrek wanneer daardie rekening op formule (2) gestel is, binne sy vloer en plafon.");
const QString UifHelp = QStringLiteral(
    "Die plafon is die maandelikse verdienste waarop die WVF hoogstens bereken word; die vloer "
    "is die kleinste WVF-bedrag wat afgetrek word.");
const QString TaxHelp = QStringLiteral(
    "By 'n verdienste die deel van die bedrag wat belasbaar is; by 'n aftrekking die deel wat "
    "van die belasbare bedrag afgetrek word voordat belasting bereken word.");

QString generalHelp()
{
    QStringList lines = {
        QStringLiteral("Elke persoon se rekeninge kan van hierdie algemene opstelling verskil "
                       "(\"Payslip Different from Default\" op die betaalstaat)."),
        QStringLiteral("Belastingkode: die SARS-bronkode waaronder die rekening op die IRP5 "
                       "verskyn."),
        QStringLiteral("Pensioendraend: J wanneer die verdienste pensioendraende inkomste is."),
        QStringLiteral("Klaringno: die fondsnommer van 'n aftrekking vir die "
                       "belastingsertifikate."),
        QString()};
    for (const ResetModeText &mode : resetModes())
        lines.append(QStringLiteral("%1 : %2").arg(mode.mode).arg(
            mode.mode == ResetMode::FromEmployee
                ? QStringLiteral("Maak hoev en tarief soos personeel lêer (Basiese loon)")
                : QString::fromUtf8(mode.afrikaans)));
    return lines.join(u'\n');
}

QComboBox *listOf(const QStringList &items, int current, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(items);
    list->setCurrentIndex(current);
    return list;
}

} // namespace

AccountEditorDialog::AccountEditorDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), account_(session.dialogKind),
      accounts_(data.accounts), company_(data.company), codes_(programFolderCodes(data))
{
    const AccountEditorLayout &layout = accountEditorLayout(account_);
    if (!openAccountRow(data.accounts, account_))
        throw Error(pick(session.english, QStringLiteral("Rekening %1 bestaan nie"),
                         QStringLiteral("Account %1 does not exist"))
                        .arg(account_));
    data.company.first();
    setWindowTitle(QStringLiteral("REKENING OPSTELLING"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    pages_ = new QStackedLayout(this);
    main_ = new QWidget(this);
    pages_->addWidget(main_);
    auto *columns = new QHBoxLayout(main_);
    columns->addWidget(helpGroup());
    auto *right = new QVBoxLayout;
    columns->addLayout(right, 1);
    right->addWidget(normalGroup(layout));
    for (QWidget *group : {formulaGroup(layout), uifGroup(layout)})
        if (group)
            right->addWidget(group);
    right->addWidget(taxGroup(layout));
    reserved = new QLabel(QString::fromLatin1(layout.reservedFor), main_);
    right->addWidget(reserved);
    right->addWidget(buttonRow());

    picker = new SarsCodePicker(PickerTexts, this);
    picker->setCodes(readSarsCodes(data.codes));
    pages_->addWidget(picker);
    connect(zoem, &QPushButton::clicked, this, [this] { pages_->setCurrentWidget(picker); });
    connect(picker, &SarsCodePicker::codePicked, this, &AccountEditorDialog::setCode);
    connect(picker, &SarsCodePicker::cleared, this, [this] { setCode(QString(), QString()); });
    connect(picker, &PickerPanel::cancelled, this, [this] { pages_->setCurrentWidget(main_); });
}

QLineEdit *AccountEditorDialog::accountEdit(const QString &field, QWidget *parent)
{
    auto *edit = new QLineEdit(data_.accounts.field(field).asString(), parent);
    accountEdits_.append({field, edit});
    return edit;
}

// A "?" button that shows or hides a help text under the group's fields.
void AccountEditorDialog::addHelp(QFormLayout *form, const QString &text)
{
    auto *button = new QToolButton(form->parentWidget());
    button->setText(QStringLiteral("?"));
    auto *memo = new QLabel(text, form->parentWidget());
    memo->setWordWrap(true);
    memo->hide();
    form->addRow(button, memo);
    connect(button, &QToolButton::clicked, memo, [memo] { memo->setVisible(!memo->isVisible()); });
}

QWidget *AccountEditorDialog::helpGroup()
{
    auto *group = new QGroupBox(main_);
    auto *layout = new QVBoxLayout(group);
    auto *text = new QLabel(generalHelp(), group);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
    return group;
}

QWidget *AccountEditorDialog::normalGroup(const AccountEditorLayout &layout)
{
    auto *group = new QGroupBox(QStringLiteral("NORMALE OPSTELLING VAN REKENING"), main_);
    auto *form = new QFormLayout(group);
    Table &accounts = data_.accounts;
    for (const auto &[caption, field] :
         {std::pair("Rekening Nommer", "No"), std::pair("Rekening soort", "Soort")}) {
        auto *edit = new QLineEdit(accounts.field(field).asString(), group);
        edit->setReadOnly(true);
        form->addRow(QString::fromLatin1(caption), edit);
    }
    beskrywing = accountEdit(QStringLiteral("Beskrywing"), group);
    form->addRow(QStringLiteral("Beskrywing"), beskrywing);
    if (layout.unit != UnitShown::Hidden)
        form->addRow(layout.unit == UnitShown::Shown ? QStringLiteral("Eenheid bv. Dag , Uur")
                                                     : QString(),
                     accountEdit(QStringLiteral("Eenh"), group));

    QStringList modes;
    for (const ResetModeText &mode : resetModes())
        modes.append(QString::fromUtf8(mode.afrikaans));
    const qint64 stored = accounts.field("Vaste").asInteger();
    resetList = listOf(modes, stored >= 0 && stored < ResetModeCount ? int(stored) : -1, group);
    form->addRow(QStringLiteral("Reset rekening vir 'n nuwe periode soos volg  "), resetList);
    connect(resetList, &QComboBox::activated, this,
            [this](int position) { resetMode_ = position; });

    QStringList kinds;
    for (const AccountKindText &kind : accountKinds())
        kinds.append(QString::fromUtf8(kind.afrikaans));
    paymentList =
        listOf(kinds, kindPosition(accounts.field("Natura").storedValue()).value_or(-1), group);
    form->addRow(layout.kindCaption ? QStringLiteral("Die rekening word vergoed soos volg:")
                                    : QString(),
                 paymentList);
    connect(paymentList, &QComboBox::activated, this,
            [this](int position) { natura_ = naturaAt(position); });

    if (*layout.overtimeField) {
        const QString field = QString::fromLatin1(layout.overtimeField);
        auto *factor = new QLineEdit(data_.company.field(field).asString(), group);
        companyEdits_.append({field, factor});
        form->addRow(field == u"Oortydtarief1" ? QStringLiteral("Normale oortyd faktor")
                                               : QStringLiteral("Sondae en vakansie oortyd faktor"),
                     factor);
    }
    auto *eti = new QWidget(group);
    auto *etiRow = new QHBoxLayout(eti);
    etiRow->setContentsMargins(0, 0, 0, 0);
    etiRow->addWidget(accountEdit(QStringLiteral("ETI"), eti));
    etiRow->addWidget(new QLabel(QStringLiteral("1 = Tax Incentive"), eti));
    form->addRow(QStringLiteral("ETI (1 or 0)"), eti);
    return group;
}

QWidget *AccountEditorDialog::formulaGroup(const AccountEditorLayout &layout)
{
    if (layout.formula == FormulaGroup::Hidden)
        return nullptr;
    auto *group = new QGroupBox(QStringLiteral("Indien  Aftrekformules gebruik word "), main_);
    auto *form = new QFormLayout(group);
    if (layout.formula != FormulaGroup::Percentages) {
        form->addRow(QStringLiteral("Vloer (minimum bedrag wat afgetrek word)"),
                     accountEdit(QStringLiteral("Vloer"), group));
        form->addRow(QStringLiteral("Plafon ( maksimum bedrag wat afgetrek word)"),
                     accountEdit(QStringLiteral("Plafon"), group));
    }
    if (layout.formula != FormulaGroup::FloorAndCeiling) {
        form->addRow(new QLabel(
            QStringLiteral("Persentasie wat afgetrek moet word vir die volgende rekeninge :"),
            group));
        form->addRow(QStringLiteral("Rek13"), accountEdit(QStringLiteral("Vakb"), group));
        for (int deduction = 14; deduction <= 19; ++deduction) {
            const QString name = QStringLiteral("Rek%1").arg(deduction);
            form->addRow(name, accountEdit(name, group));
        }
    }
    addHelp(form, FormulaHelp);
    return group;
}

QWidget *AccountEditorDialog::uifGroup(const AccountEditorLayout &layout)
{
    if (layout.uif == UifGroup::Hidden)
        return nullptr;
    auto *group = new QGroupBox(QStringLiteral("Werkloosheidversekering"), main_);
    auto *form = new QFormLayout(group);
    if (layout.uif == UifGroup::PercentOnly) {
        form->addRow(QStringLiteral("%"), accountEdit(QStringLiteral("WVF"), group));
    } else {
        form->addRow(QStringLiteral("Vloer"), accountEdit(QStringLiteral("Vloer"), group));
        form->addRow(QStringLiteral("Plafon"), accountEdit(QStringLiteral("Plafon"), group));
    }
    addHelp(form, UifHelp);
    return group;
}

QWidget *AccountEditorDialog::taxGroup(const AccountEditorLayout &layout)
{
    auto *group = new QGroupBox(QStringLiteral("Belasting"), main_);
    auto *form = new QFormLayout(group);
    codeEdit = new QLineEdit(data_.accounts.field("Kode").asString(), group);
    codeEdit->setReadOnly(true);
    codeDescription = new QLabel(data_.accounts.field("KodeBeskrywing").asString(), group);
    zoem = new QPushButton(QStringLiteral("&Zoem"), group);
    zoem->setAutoDefault(false);
    auto *code = new QWidget(group);
    auto *codeRow = new QHBoxLayout(code);
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->addWidget(codeEdit);
    codeRow->addWidget(codeDescription, 1);
    codeRow->addWidget(zoem);
    form->addRow(QStringLiteral("Belastingkode"), code);
    if (layout.taxReadOnly) {
        taxable = new QLineEdit(data_.accounts.field("Bel").asString(), group);
        taxable->setReadOnly(true);
    } else {
        taxable = accountEdit(QStringLiteral("Bel"), group);
    }
    form->addRow(QStringLiteral("Persentasie belasbaar"), taxable);
    addHelp(form, TaxHelp);
    return group;
}

QWidget *AccountEditorDialog::buttonRow()
{
    auto *row = new QWidget(main_);
    auto *layout = new QHBoxLayout(row);
    saveButton = new QPushButton(QStringLiteral("Stoor en &Uitgang"), row);
    cancelButton = new QPushButton(QStringLiteral("&Kanselleer en &Uitgang"), row);
    layout->addStretch();
    layout->addWidget(saveButton);
    layout->addWidget(cancelButton);
    connect(saveButton, &QPushButton::clicked, this, &AccountEditorDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(Rejected); });
    return row;
}

void AccountEditorDialog::setCode(const QString &code, const QString &description)
{
    codeEdit->setText(code);
    codeDescription->setText(description);
    codeChanged_ = true;
    pages_->setCurrentWidget(main_);
}

void AccountEditorDialog::save()
{
    AccountEdit edit;
    for (const auto &[field, box] : accountEdits_)
        edit.accountTexts.append({field, box->text()});
    if (codeChanged_)
        edit.accountTexts.append({{QStringLiteral("Kode"), codeEdit->text()},
                                  {QStringLiteral("KodeBeskrywing"), codeDescription->text()}});
    for (const auto &[field, box] : companyEdits_)
        edit.companyTexts.append({field, box->text()});
    edit.resetMode = resetMode_;
    edit.natura = natura_;
    try {
        saveAccountEdit(data_, account_, edit);
        saveOnClose = true;
        done(Accepted);
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void runAccountEditor(Session &session, DataModule &data, int account, QWidget *parent)
{
    session.dialogKind = account;
    try {
        AccountEditorDialog editor(session, data, parent);
        editor.exec();
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
}

} // namespace velder
