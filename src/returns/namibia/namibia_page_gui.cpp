// The "Namibia" and "Namibia Help" tabs.
#include "returns/namibia/namibia_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "returns/namibia/namibian_certificate.h"
#include "returns/namibia/namibian_processing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Shows the current employee's certificate amounts in a grid and his fund names and numbers in
// editors, both over the one table data_.namibianCodes and its current record. Picking a grid row
// posts the typed text, moves that record and reads the editors again, in that order. The process
// button posts, runs the certificate calculation and then refreshes through showCodes; the two
// print buttons build a document and hand it to preview_. These steps go through run, which passes
// them to showingErrors with the session's prompt.
QList<GridColumn> amountColumns()
{
    QList<GridColumn> columns;
    // The same twenty codes in the same order as CertificateCodes in the processing run. A code
    // added there needs a column here to be seen.
    for (const char *field :
         {"C3601", "C3606", "C3805", "C3602", "C3603", "C3604", "C3605", "C3816", "C3701", "C3713",
          "C3607", "C3810", "T3699", "D4472", "D4473", "D4475", "D4474", "T4497", "D4101", "D4005"})
        columns.append({QString::fromLatin1(field), QString::fromLatin1(field),
                        GridColumn::Shown::Amount, 80, true});
    return columns;
}

// The position in this table is also the index into fundNames and fundNumbers, so 4475 stands
// before 4474 in all three. The code is kept as text because field names are made from it.
const struct {
    const char *code;
    const char *fund;
    const char *number;
} Funds[] = {{"4472", "Pension Fund Name", "Registration No"},
             {"4473", "Provident Fund Name", "Registration No"},
             {"4475", "Retirement Fund Name", "Registration No"},
             {"4474", "Assurance Co Name", "Study No"}};

// 3699 and 4497 are not mentioned because the run works them out itself, whatever the accounts
// carry. The text is separate from the code tables, so a change of codes has to be made here too.
const char *const HelpText =
    "The pay accounts must carry these codes for the Namibian tax certificate:\n"
    "\n"
    "3601 - Salary\n"
    "3606 - Commission\n"
    "3805 - Free Housing\n"
    "3602 - Hosing Allowance\n"
    "3603  - Mortage Subsidie\n"
    "3604 - Entertainment Allowance\n"
    "3605 - Vehicle Allowance\n"
    "3816 - Use of Company vehicle\n"
    "3701 - Travel Allowance\n"
    "3713 - Other Allowances\n"
    "3607 - Provident Fund Refund\n"
    "3810 - Medical Aid Contributions\n"
    "4472 - Pension Fund\n"
    "4473 - Provident Fund\n"
    "4475 - Retirement Fund\n"
    "4474 - Assurance/ Study Policy\n"
    "4005 - Medical Aid Deductions\n"
    "\n"
    "PAYE is code 4101. Each code must also be listed on the page \"Tax codes\".\n"
    "\n"
    "Fill in on the personnel file: the income tax number, surname and initials, the "
    "spouse's initials, the identity number, the postal and residential addresses and the "
    "service periods.\n"
    "Fill in on the company information: the company name, the employer's identification "
    "number and the tax year; on \"Creator info\" the first and last day of the financial "
    "year.\n"
    "Then press \"NAM Verwerk\", type the fund names and numbers of each employee, and "
    "print \"Namibia IRP5\".";

QPushButton *commandButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

} // namespace

// Session and data module are kept by reference and must outlive the page. The widgets made here
// get the page as parent, so Qt deletes them with it.
NamibiaPage::NamibiaPage(Session &session, DataModule &data, PositionedPreview preview,
                         QWidget *parent)
    : QWidget(parent), session_(session), data_(data), preview_(std::move(preview)),
      model_(new GridModel(this)), funds_(data.namibianCodes, session.prompt)
{
    amountsGrid = new RecordGridWidget(
        model_, data_.namibianCodes,
        [this](int row) {
            run([this, row] {
                // The post must come while the table still stands on the record the text was typed
                // for; after setRecNo it would apply to another employee. If it throws, the move
                // and the read are skipped.
                funds_.post();
                data_.namibianCodes.setRecNo(row);
                funds_.read();
            });
        },
        this);
    amountsGrid->setObjectName(QStringLiteral("amountsGrid"));

    auto *fundsGrid = new QGridLayout;
    // The bound matches the four rows of Funds and the size of both editor arrays. For i = 0 the
    // editors are bound to N4472 and R4472 and stand in the first grid row.
    for (int i = 0; i < 4; ++i) {
        const QString code = QString::fromLatin1(Funds[i].code);
        fundNames[i] = funds_.lineEdit(u'N' + code, this);
        fundNumbers[i] = funds_.lineEdit(u'R' + code, this);
        fundsGrid->addWidget(new QLabel(QString::fromLatin1(Funds[i].fund), this), i, 0);
        fundsGrid->addWidget(fundNames[i], i, 1);
        fundsGrid->addWidget(new QLabel(QString::fromLatin1(Funds[i].number), this), i, 2);
        fundsGrid->addWidget(fundNumbers[i], i, 3);
    }
    // There are no movement buttons, because the grid's row callback is what changes the record
    // and posts first.
    auto *navigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, this);
    navigator->onPress(NavigatorButton::Post, [this] { run([this] { funds_.post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [this] { funds_.cancel(); });

    processButton = commandButton(QStringLiteral("NAM Verwerk"), "processButton", this);
    connect(processButton, &QPushButton::clicked, this, [this] { processCertificates(); });
    certificatesButton = commandButton(QStringLiteral("Namibia IRP5"), "certificatesButton", this);
    connect(certificatesButton, &QPushButton::clicked, this, [this] {
        // Both print buttons make the same document from the stored rows; only the MedicalAidLines
        // argument differs. Nothing is recalculated here, so the amounts are those of the last
        // processing run.
        run([this] { preview_(namibianCertificates(data_, MedicalAidLines::Without)); });
    });
    medicalAidCertificatesButton = commandButton(QStringLiteral("Namibia IRP5 (With Medical Aid)"),
                                                 "medicalAidCertificatesButton", this);
    connect(medicalAidCertificatesButton, &QPushButton::clicked, this, [this] {
        run([this] { preview_(namibianCertificates(data_, MedicalAidLines::With)); });
    });

    auto *buttons = new QHBoxLayout;
    for (QPushButton *command : {processButton, certificatesButton, medicalAidCertificatesButton})
        buttons->addWidget(command);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    // The stretch factor of 1 gives spare height to the grid, while the editors and buttons keep
    // theirs.
    layout->addWidget(amountsGrid, 1);
    layout->addLayout(fundsGrid);
    layout->addWidget(navigator);
    layout->addLayout(buttons);
}

// Static, so the help tab can be made without a NamibiaPage. The parent passed in owns the memo;
// with a null parent the caller must delete it.
QPlainTextEdit *NamibiaPage::helpPage(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(QString::fromUtf8(HelpText), parent);
    memo->setObjectName(QStringLiteral("namibiaHelpMemo"));
    memo->setReadOnly(true);
    return memo;
}

// Refreshing whenever the tab is shown picks up a change of row or amounts made while it was
// hidden.
void NamibiaPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showCodes();
}

void NamibiaPage::showCodes()
{
    run([this] {
        // With the table closed there is no record to read, so the page is left as it stands.
        if (!data_.namibianCodes.isActive())
            return;
        // The first call binds the table and its columns; later calls find it bound and only
        // reload the rows.
        if (model_->table() != &data_.namibianCodes)
            model_->setTable(&data_.namibianCodes, amountColumns());
        else
            model_->reload();
        amountsGrid->showCurrent();
        funds_.read();
    });
}

// The names typed so far are kept before the run writes the amounts.
void NamibiaPage::processCertificates()
{
    if (run([this] {
            // The processing opens the table for itself, so a closed one is no obstacle here;
            // there is just no record to post to.
            if (data_.namibianCodes.isActive())
                funds_.post();
            // The outcome is ignored, so the page is also refreshed after a declined question or a
            // wrong year. An exception is what can prevent it.
            processNamibianCertificates(session_, data_);
        }))
        showCodes();
}

// The result matters to processCertificates, which refreshes only on true; the other callers
// ignore it.
bool NamibiaPage::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

} // namespace velder
