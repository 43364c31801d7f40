// The Smart Card sub-page.
#include "payslips/bankfiles/cards/smart_card_page_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/bankfiles/cards/smart_card_file.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Joins a wallet editor for the current employee and an export form in two tabs. The pay sheet
// decides who is shown: showCurrentEmployee looks up its number in the employee table and has
// master_ reload the combo boxes. That happens when the page is shown, through the navigator's
// callback and after a setup transfer. Choices are posted to the employee table at once, while the
// export reads its file name when clicked. master_ must exist before walletSetup runs, because it
// creates the combo boxes.
SmartCardPageWidget::SmartCardPageWidget(Session &session, DataModule &data,
                                         const RunOverPaySheet &moveSheet, QWidget *parent)
    : QTabWidget(parent), data_(data), master_(data.employees, session.prompt)
{
    addTab(walletSetup(session, data), QStringLiteral("Wallet setup"));
    addTab(exportPage(session, data, moveSheet), QStringLiteral("Export"));
}

QWidget *SmartCardPageWidget::walletSetup(Session &session, DataModule &data)
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    employee = new QLabel(page);
    layout->addWidget(employee);
    auto *form = new QFormLayout;
    // The empty first choice lets the user take a wallet away from a deduction line, as an empty
    // field doesn't pass isWallet.
    QStringList choices{QString()};
    for (const QString &wallet : WalletNames)
        choices.append(wallet);
    for (std::size_t line = 0; line < wallets.size(); ++line) {
        const QString field = QStringLiteral("Verw%1").arg(11 + line);
        QComboBox *wallet = master_.comboBox(field, choices, page);
        wallet->setObjectName(field);
        // Qt sends activated only when the user picks an item, so filling the boxes from the table
        // doesn't post anything. It is also sent when the same item is picked again, hence the
        // test for a real change.
        connect(wallet, &QComboBox::activated, this, [this, &session] {
            if (master_.modified())
                showingErrors(session.prompt, [this] { master_.post(); });
        });
        form->addRow(QStringLiteral("Deduction %1").arg(line + 1), wallet);
        wallets[line] = wallet;
    }
    layout->addLayout(form);
    // The first callback shows the employee the sheet stands on. The second posts a wallet change
    // that is still open and returns the result of showingErrors, which tells the navigator how
    // that went.
    navigator = movingNavigator(
        data.paySheet, session.prompt, [this] { showCurrentEmployee(); }, page,
        [this, &session] {
            return showingErrors(session.prompt, [this] {
                if (master_.modified())
                    master_.post();
            });
        });
    layout->addWidget(navigator);
    transferSetupButton =
        new QPushButton(QStringLiteral("Transfer current setup to all employees"), page);
    transferSetupButton->setObjectName(QStringLiteral("transferSetupButton"));
    connect(transferSetupButton, &QPushButton::clicked, this, [this, &session, &data] {
        showingErrors(session.prompt, [this, &session, &data] {
            // The transfer has rewritten master records, so the table is refreshed before the
            // boxes are read again; the other way round they could show old values. After a No
            // there is nothing to reload.
            if (transferWalletSetup(session, data)) {
                data.employees.refresh();
                showCurrentEmployee();
            }
        });
    });
    layout->addWidget(transferSetupButton);
    layout->addStretch();
    return page;
}

QWidget *SmartCardPageWidget::exportPage(Session &session, DataModule &data,
                                         const RunOverPaySheet &moveSheet)
{
    auto *page = new QWidget(this);
    QFormLayout *form = addPageForm(page);
    fileName = addBox(form, page, QStringLiteral("FileName"), QStringLiteral("Filename"),
                      QStringLiteral("SmartCard"));
    // This box only shows the extension. writeSmartCardFile adds ".csv" itself, so "SmartCard"
    // becomes "SmartCard.csv".
    auto *extension = new QLineEdit(QStringLiteral("csv"), page);
    extension->setReadOnly(true);
    form->addRow(QString(), extension);
    createExportFileButton = addStepButton(
        page, QStringLiteral("createExportFileButton"),
        QStringLiteral("Create Smart Card export file"), moveSheet,
        [this, &session, &data] { writeSmartCardFile(session, data, fileName->text()); });
    addButtonColumn(page, {createExportFileButton});
    return page;
}

void SmartCardPageWidget::showCurrentEmployee()
{
    Table &paySheet = data_.paySheet;
    // The order matters: the sheet must be open and on a row before its number can be read, and
    // the employee table must be open before the search. findKey comes last because it also moves
    // that table to the employee whose fields are read below.
    const bool onEmployee = paySheet.isActive() && !paySheet.eof() && data_.employees.isActive() &&
                            data_.employees.findKey({paySheet.field("Nommer").asInteger()});
    // Without a matching employee the editors are locked and the label is cleared, so no wallet
    // can be chosen for a record that doesn't belong to the sheet.
    master_.setReadOnly(!onEmployee);
    master_.read();
    employee->setText(onEmployee ? QStringLiteral("%1  %2 %3")
                                       .arg(data_.employees.field("Nommer").asInteger())
                                       .arg(data_.employees.field("Volle voorname").asString(),
                                            data_.employees.field("Handelsnaam").asString())
                                 : QString());
}

void SmartCardPageWidget::showEvent(QShowEvent *event)
{
    // The pay sheet may have moved while the page was hidden, so the employee is looked up again
    // before the base class handles the event.
    showCurrentEmployee();
    QTabWidget::showEvent(event);
}

} // namespace velder
