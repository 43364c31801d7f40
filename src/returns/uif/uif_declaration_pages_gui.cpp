// The UIF processing's controls and the page "Other UIF Reports".
#include "returns/uif/uif_declaration_pages_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/uif_name_list_report.h"
#include "returns/uif/uif_processing.h"
#include "returns/uif/uif_report_months.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString FirstPeriodField = QStringLiteral("BPeriode");
const QString LastPeriodField = QStringLiteral("EPeriode");

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

QString amountText(const Field &field)
{
    return centsText(field.asMoney());
}

} // namespace

UifDeclarationPages::UifDeclarationPages(Session &session, DataModule &data, DocumentOpener &opener,
                                         bool &moreThanOneMonth, QWidget *dialog)
    : QObject(dialog), session_(session), data_(data), opener_(opener),
      moreThanOneMonth_(moreThanOneMonth), totals_(data.company, session.prompt)
{
    preview = [this, dialog](const Report &report) {
        previewReport(report, session_.prompt, dialog);
    };
    processingBox_ = buildProcessingBox(dialog);
    reportsPage_ = buildReportsPage(dialog);
}

QWidget *UifDeclarationPages::buildProcessingBox(QWidget *dialog)
{
    auto *box = new QWidget(dialog);
    auto *layout = new QFormLayout(box);
    DBLookupComboBox1 = periodBox("DBLookupComboBox1", FirstPeriodField, box);
    layout->addRow(QStringLiteral("Begin periode"), DBLookupComboBox1);
    DBLookupComboBox2 = periodBox("DBLookupComboBox2", LastPeriodField, box);
    layout->addRow(QStringLiteral("Eind periode"), DBLookupComboBox2);

    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    layout->addRow(QStringLiteral("Verslag maand"), ComboBox1);
    Edit2 = new QLineEdit(box);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    layout->addRow(QStringLiteral("WVF Plafon "), Edit2);

    BitBtn3 = button(QStringLiteral("Verwerk betaalgeskiedenis"), "BitBtn3", box);
    BitBtn3->hide();
    connect(BitBtn3, &QPushButton::clicked, this, [this] { run([this] { BitBtn3Click(); }); });
    BitBtn6 = button(QStringLiteral("Verwerk betaalgeskiedenis"), "BitBtn6", box);
    BitBtn6->setToolTip(QStringLiteral("Die periodes hierbo moet eers ingevul wees"));
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    BitBtn9 = button(QStringLiteral("Bou UIF lêer"), "BitBtn9", box);
    BitBtn13 = button(QStringLiteral("Verwerk - meer as 1 maand"), "BitBtn13", box);
    connect(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    BitBtn14 = button(QStringLiteral("Vertoon WVF verslag"), "BitBtn14", box);
    connect(BitBtn14, &QPushButton::clicked, this, [this] { BitBtn14Click(); });
    for (QPushButton *unlocked : {BitBtn6, BitBtn9, BitBtn13, BitBtn14}) {
        unlocked->setEnabled(false);
        layout->addRow(unlocked);
    }
    layout->addRow(BitBtn3);

    const struct {
        const char *caption;
        const char *field;
    } totals[] = {{"BBB = Bruto belasbare besoldiging", "TBBB"},
                  {"BUIF = Besoldiging onderhewig aan UIF", "TBUIF"},
                  {"UIF bydrae van werknemer plus werkgewer", "TUIF2"}};
    for (const auto &total : totals)
        layout->addRow(QString::fromLatin1(total.caption),
                       totals_.display(QString::fromLatin1(total.field), box, amountText));
    layout->addRow(QStringLiteral("Aantal werknemers"),
                   totals_.display(QStringLiteral("Aantal"), box));
    return box;
}

QWidget *UifDeclarationPages::buildReportsPage(QWidget *dialog)
{
    auto *page = new QWidget(dialog);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Nie vir WVF kantoor doeleindes"), page));
    layout->addWidget(
        new QLabel(QStringLiteral("Verslae word tussen geselekteerde periodes gegenereer"), page));
    BitBtn17 = button(QStringLiteral("Lys van alle name"), "BitBtn17", page);
    connect(BitBtn17, &QPushButton::clicked, this, [this] { printNameList(false); });
    layout->addWidget(BitBtn17);
    BitBtn15 = button(QStringLiteral("Lys van persone onaktief"), "BitBtn15", page);
    connect(BitBtn15, &QPushButton::clicked, this, [this] { printNameList(true); });
    layout->addWidget(BitBtn15);
    BitBtn1 = button(QStringLiteral("Preview"), "BitBtn1", page);
    BitBtn1->hide();
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { run([this] { preview(uifReport(data_.employees)); }); });
    layout->addWidget(BitBtn1);
    layout->addStretch();
    return page;
}

// A look-up of the pay periods that writes its choice straight into the
// company record.
QComboBox *UifDeclarationPages::periodBox(const char *name, const QString &field, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QComboBox::activated, this, [this, box, field] { choosePeriod(box, field); });
    return box;
}

void UifDeclarationPages::choosePeriod(QComboBox *box, const QString &field)
{
    run([this, box, &field] {
        Table &company = data_.company;
        company.first();
        company.edit();
        company.field(field).setInteger(box->currentData().toInt());
        company.post();
    });
}

void UifDeclarationPages::fillPeriodBoxes()
{
    Table &periods = data_.periods;
    Table &company = data_.company;
    company.first();
    for (const auto &[box, field] : {std::pair{DBLookupComboBox1, FirstPeriodField},
                                     std::pair{DBLookupComboBox2, LastPeriodField}}) {
        box->clear();
        for (periods.first(); !periods.eof(); periods.next()) {
            const qint64 number = periods.field("Periodenr").asInteger();
            box->addItem(
                QStringLiteral("%1   %2 - %3")
                    .arg(number)
                    .arg(
                        periods.field("Begindatum").asDate().toString(QStringLiteral("yyyy/MM/dd")),
                        periods.field("Einddatum").asDate().toString(QStringLiteral("yyyy/MM/dd"))),
                number);
        }
        box->setCurrentIndex(box->findData(company.field(field).asInteger()));
    }
}

void UifDeclarationPages::dialogShown()
{
    run([this] {
        Edit2->setText(ceilingText(readUifAccounts(data_.accounts, data_.company).ceiling));
        fillPeriodBoxes();
        ComboBox1->clear();
        ComboBox1->addItems(uifReportMonths(data_.periods));
        ComboBox1->setCurrentIndex(-1);
        totals_.read();
    });
}

void UifDeclarationPages::totalsChanged()
{
    totals_.read();
}

void UifDeclarationPages::BitBtn3Click()
{
    const UifProcessingResult result = processUifHistory(session_, data_, moreThanOneMonth_);
    Edit2->setText(ceilingText(result.ceiling));
    totals_.read();
}

void UifDeclarationPages::ComboBox1Click()
{
    moreThanOneMonth_ = isMoreThanOneMonth(ComboBox1->currentIndex());
    BitBtn6->setEnabled(!moreThanOneMonth_);
    BitBtn13->setEnabled(moreThanOneMonth_);
}

void UifDeclarationPages::BitBtn6Click()
{
    const QString question =
        pick(session_.Eng, QStringLiteral("Verkwerk betaalgeskiedenis vir WVF deklarasie ?"),
             QStringLiteral("Process UIF declaration ?"));
    if (session_.prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::No)
        return;
    if (run([this] { BitBtn3Click(); }))
        BitBtn9->setEnabled(true);
}

// The declaration file of more than one month follows the processing; its
// report month holds letters, so the file is marked as rejected.
void UifDeclarationPages::BitBtn13Click()
{
    if (run([this] {
            BitBtn3Click();
            writeFile();
        }))
        BitBtn14->setEnabled(true);
}

void UifDeclarationPages::BitBtn14Click()
{
    opener_.open(QDir(session_.PayrollFolder).filePath(QStringLiteral("wvfverslag.csv")));
}

void UifDeclarationPages::printNameList(bool notActiveOnly)
{
    run([this, notActiveOnly] {
        printUifNameList(session_, data_, moreThanOneMonth_,
                         notActiveOnly ? UifNameList::NotActive : UifNameList::Everyone, preview);
    });
    totals_.read();
}

bool UifDeclarationPages::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

} // namespace velder
