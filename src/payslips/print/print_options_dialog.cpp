// The print options dialog's controls, its "Accept" and its closing.
#include "payslips/print/print_options_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/forms/editors/lookup_items_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/period_lookup_gui.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QStringList Formats = {QStringLiteral("A5 Loonkoevert"),  QStringLiteral("A5 Teksstaat"),
                             QStringLiteral("A4 Loonkoevert"),  QStringLiteral("A4 Loonstaat"),
                             QStringLiteral("A4 Betaalstaat"),  QStringLiteral("URB Formaat"),
                             QStringLiteral("A6 Teksstaat"),    QStringLiteral("2Koeverte op A4"),
                             QStringLiteral("A4 Stoorkoevert"), QStringLiteral("A5 Ure Koevert")};

constexpr int ListRows = 12;

bool printsText(const QString &format)
{
    return format == u"A5 Teksstaat" || format == u"A6 Teksstaat";
}

QComboBox *withRows(QComboBox *list, int widthPixels)
{
    list->setMaxVisibleItems(ListRows);
    list->view()->setMinimumWidth(widthPixels);
    return list;
}

} // namespace

PrintOptionsDialog::PrintOptionsDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("BSOpsies"));
    setWindowTitle(QStringLiteral("Options"));
    data.company.first();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("To change which Balances are printed. Go to "
                                                "Setup + Opstelling + Payslip Printing. "),
                                 this));
    layout->addWidget(buildTypeGroup());
    layout->addWidget(buildPeriodGroup());
    layout->addWidget(buildRanges());
    acceptButton = new QPushButton(QStringLiteral("Accept"), this);
    acceptButton->setObjectName(QStringLiteral("AcceptButton"));
    connect(acceptButton, &QPushButton::clicked, this, &PrintOptionsDialog::accept);
    layout->addWidget(acceptButton);
    direkCheck = new QCheckBox(QStringLiteral("Print directly to printer"), this);
    direkCheck->setObjectName(QStringLiteral("DirekCheck"));
    layout->addWidget(direkCheck);
    layout->addWidget(buildPayGroups());
    payGroupsCheck = new QCheckBox(QStringLiteral("Also use pay groups"), this);
    signatureCheck = new QCheckBox(QStringLiteral("Delete signature on A4 payslip"), this);
    netCheck = new QCheckBox(QStringLiteral("Delete Net Earning on top - 2 Payslips/A4"), this);
    jtdCheck = new QCheckBox(QStringLiteral("Do not show Tax+UIF JTD values"), this);
    leaveCheck = new QCheckBox(QStringLiteral("Don't show avl leave"), this);
    employmentDateCheck = new QCheckBox(QStringLiteral("Don't show enrollment date"), this);
    for (QCheckBox *box :
         {payGroupsCheck, signatureCheck, netCheck, jtdCheck, leaveCheck, employmentDateCheck})
        layout->addWidget(box);
    jtdCheck->setVisible(false);
    connect(payGroupsCheck, &QCheckBox::clicked, this, &PrintOptionsDialog::payGroupsClicked);
    showSettings(readTextPrintSettings(session.payrollFolder));
    showPrintDirect();
    connect(koevertList, &QComboBox::currentTextChanged, this,
            &PrintOptionsDialog::showPrintDirect);
}

QWidget *PrintOptionsDialog::buildTypeGroup()
{
    paySheetTypeGroup = new QGroupBox(QStringLiteral("Pay sheet type"), this);
    paySheetTypeGroup->setObjectName(QStringLiteral("paySheetTypeGroup"));
    auto *layout = new QVBoxLayout(paySheetTypeGroup);
    koevertList =
        withRows(company_.comboBox(QStringLiteral("Koevert"), Formats, paySheetTypeGroup), 150);
    balancesCheck =
        new QCheckBox(QStringLiteral("Print A5 Text State Balances"), paySheetTypeGroup);
    bandHeightEdit = new QLineEdit(paySheetTypeGroup);
    bandHeightEdit->setObjectName(QStringLiteral("BandHeightEdit"));
    auto *note = new QLabel(QStringLiteral("Spacing here only to do with \"2OPA4\" envelopes on "
                                           "a laser or ink printer. Represents a band height."),
                            paySheetTypeGroup);
    note->setWordWrap(true);
    for (QWidget *control :
         std::initializer_list<QWidget *>{koevertList, balancesCheck, bandHeightEdit, note})
        layout->addWidget(control);
    return paySheetTypeGroup;
}

QWidget *PrintOptionsDialog::buildPeriodGroup()
{
    periodGroup = new QGroupBox(QStringLiteral("Period"), this);
    periodGroup->setObjectName(QStringLiteral("periodGroup"));
    auto *layout = new QVBoxLayout(periodGroup);
    layout->addWidget(
        new QLabel(QStringLiteral("Only current period envelopes are printed here"), periodGroup));
    periodList = withRows(company_.lookupList(QStringLiteral("Periode"),
                                              periodLookupItems(data_.periods), periodGroup),
                          400);
    periodList->setEnabled(false);
    layout->addWidget(periodList);
    return periodGroup;
}

QWidget *PrintOptionsDialog::buildRanges()
{
    auto *ranges = new QWidget(this);
    auto *row = new QHBoxLayout(ranges);
    const auto team = [](Table &teams) -> FieldEditors::LookupItem {
        const QString name = teams.field("Werkspan").asString();
        return {name, name};
    };
    const auto employee = [](Table &paySheet) -> FieldEditors::LookupItem {
        const QString number = paySheet.field("Nommer").asString();
        return {number, number + QStringLiteral("  ") + paySheet.field("Naam").asString()};
    };
    const QList<FieldEditors::LookupItem> teams = lookupItems(data_.workgroups, team);
    const QList<FieldEditors::LookupItem> employees = lookupItems(data_.paySheet, employee);
    const auto group = [&](const QString &caption, const QString &firstField,
                           const QString &lastField, const QList<FieldEditors::LookupItem> &items,
                           int width, QComboBox *&first, QComboBox *&last) {
        auto *box = new QGroupBox(caption, ranges);
        auto *form = new QFormLayout(box);
        first = withRows(company_.lookupList(firstField, items, box), width);
        last = withRows(company_.lookupList(lastField, items, box), width);
        form->addRow(QStringLiteral("From"), first);
        form->addRow(QStringLiteral("to"), last);
        row->addWidget(box);
    };
    group(QStringLiteral("Workgroup"), QStringLiteral("BWspan"), QStringLiteral("EWspan"), teams,
          300, firstTeamList, lastTeamList);
    group(QStringLiteral("Employee"), QStringLiteral("BKlok"), QStringLiteral("EKlok"), employees,
          400, firstEmployeeList, lastEmployeeList);
    return ranges;
}

QWidget *PrintOptionsDialog::buildPayGroups()
{
    auto *box = new QGroupBox(QStringLiteral("Payment groups"), this);
    auto *form = new QFormLayout(box);
    startGroupEdit = new QLineEdit(box);
    startGroupEdit->setObjectName(QStringLiteral("StartGroupEdit"));
    endGroupEdit = new QLineEdit(box);
    endGroupEdit->setObjectName(QStringLiteral("EndGroupEdit"));
    form->addRow(QStringLiteral("Start payment group"), startGroupEdit);
    form->addRow(QStringLiteral("End of payment group"), endGroupEdit);
    return box;
}

void PrintOptionsDialog::showSettings(const TextPrintSettings &settings)
{
    direkCheck->setChecked(settings.printDirect);
    balancesCheck->setChecked(settings.textBalances);
    signatureCheck->setChecked(settings.deleteSignature);
    netCheck->setChecked(settings.deleteNet);
    jtdCheck->setChecked(settings.noJtdValues);
    bandHeightEdit->setText(settings.bandHeight);
    payGroupsClicked(false);
}

void PrintOptionsDialog::hideParts(const PrintOptionsParts &shown)
{
    paySheetTypeGroup->setVisible(shown.typeGroup);
    periodGroup->setVisible(shown.periodGroup);
    printDirectAllowed_ = shown.printDirect;
    showPrintDirect();
}

void PrintOptionsDialog::showPrintDirect()
{
    direkCheck->setVisible(printDirectAllowed_ && printsText(koevertList->currentText()));
}

void PrintOptionsDialog::payGroupsClicked(bool ticked)
{
    for (QLineEdit *edit : {startGroupEdit, endGroupEdit}) {
        edit->setEnabled(ticked);
        edit->setStyleSheet(ticked ? QString()
                                   : QStringLiteral("QLineEdit { background: silver; }"));
        edit->clear();
    }
}

void PrintOptionsDialog::accept()
{
    PrintOptions options;
    try {
        const PayGroupRange groups = acceptedPayGroups(
            payGroupsCheck->isChecked(), startGroupEdit->text(), endGroupEdit->text());
        options.firstPayGroup = groups.first;
        options.lastPayGroup = groups.last;
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    options.deleteSignature = signatureCheck->isChecked();
    options.deleteNetOnTop = netCheck->isChecked();
    options.hideJtdValues = jtdCheck->isChecked();
    options.hideAvailableLeave = leaveCheck->isChecked();
    options.hideEmploymentDate = employmentDateCheck->isChecked();
    options_ = options;
    QDialog::accept();
}

void PrintOptionsDialog::done(int result)
{
    if (!closed_) {
        closed_ = true;
        showingErrors(session_.prompt, [this] { storeOnClosing(); });
    }
    QDialog::done(result);
}

void PrintOptionsDialog::storeOnClosing()
{
    TextPrintSettings settings;
    settings.printDirect = direkCheck->isChecked();
    settings.textBalances = balancesCheck->isChecked();
    settings.deleteSignature = signatureCheck->isChecked();
    settings.deleteNet = netCheck->isChecked();
    settings.noJtdValues = jtdCheck->isChecked();
    settings.bandHeight = bandHeightEdit->text();
    settings.payGroupsUsed = payGroupsCheck->isChecked();
    settings.firstPayGroup = startGroupEdit->text();
    settings.lastPayGroup = endGroupEdit->text();
    saveTextPrintSettings(session_.payrollFolder, settings);
    company_.post();
    if (!periodList->currentData().isNull())
        copyPeriodDates(data_, periodList->currentData().toInt());
}

std::optional<PrintOptions> showPrintOptions(Session &session, DataModule &data,
                                             const PrintOptionsParts &shown, QWidget *parent)
{
    ScopedOpen company(data.company), periods(data.periods), teams(data.workgroups),
        paySheet(data.paySheet);
    PrintOptionsDialog dialog(session, data, parent);
    dialog.hideParts(shown);
    dialog.exec();
    return dialog.options();
}

} // namespace velder
