// The UIF processing's controls and the page "Other UIF Reports".
#include "returns/uif/declaration/uif_declaration_pages_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/declaration/uif_declaration_file.h"
#include "returns/uif/declaration/uif_report_months.h"
#include "returns/uif/namelist/uif_name_list_report.h"
#include "returns/uif/uif_processing.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Builds the two sets of controls and steers the UIF processing through them. A chosen period goes
// straight into the company record, while the report month sets a flag shared with the dialog and
// decides which processing button is unlocked. Processing refreshes the ceiling and the totals,
// and its success unlocks the next step: building the file for one month, or viewing the report
// after several. Work on the tables goes through run, which shows errors to the person and reports
// whether the step succeeded.
const QString FirstPeriodField = QStringLiteral("BPeriode");
const QString LastPeriodField = QStringLiteral("EPeriode");

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

// Serves as the formatter for the three money totals; the employee count is displayed without it.
QString amountText(const Field &field)
{
    return centsText(field.asMoney());
}

} // namespace

// The flag is held by reference, so a choice made here is seen by the dialog and the other way
// round. The references must outlive this object, which the dialog owns as its parent.
UifDeclarationPages::UifDeclarationPages(Session &session, DataModule &data, DocumentOpener &opener,
                                         bool &moreThanOneMonth, QWidget *dialog)
    : QObject(dialog), session_(session), data_(data), opener_(opener),
      moreThanOneMonth_(moreThanOneMonth), totals_(data.company, session.prompt)
{
    // The buttons look this member up when they are clicked, so replacing it after construction
    // takes effect.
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
    firstPeriodCombo = periodBox("firstPeriodCombo", FirstPeriodField, box);
    layout->addRow(QStringLiteral("Begin periode"), firstPeriodCombo);
    lastPeriodCombo = periodBox("lastPeriodCombo", LastPeriodField, box);
    layout->addRow(QStringLiteral("Eind periode"), lastPeriodCombo);

    reportMonthCombo = new QComboBox(box);
    reportMonthCombo->setObjectName(QStringLiteral("reportMonthCombo"));
    // The activated signal comes from a choice by the person, not from code that fills the box or
    // sets its index, so preparing the dialog does not change the flag or the buttons.
    connect(reportMonthCombo, &QComboBox::activated, this, [this] { reportMonthChosen(); });
    layout->addRow(QStringLiteral("Verslag maand"), reportMonthCombo);
    ceilingEdit = new QLineEdit(box);
    ceilingEdit->setObjectName(QStringLiteral("ceilingEdit"));
    ceilingEdit->setReadOnly(true);
    layout->addRow(QStringLiteral("WVF Plafon "), ceilingEdit);

    processAloneButton =
        button(QStringLiteral("Verwerk betaalgeskiedenis"), "processAloneButton", box);
    processAloneButton->hide();
    // Runs the processing without the question that processOneMonth asks, and leaves the file
    // button as it was.
    connect(processAloneButton, &QPushButton::clicked, this,
            [this] { run([this] { processHistory(); }); });
    processOneMonthButton =
        button(QStringLiteral("Verwerk betaalgeskiedenis"), "processOneMonthButton", box);
    processOneMonthButton->setToolTip(QStringLiteral("Die periodes hierbo moet eers ingevul wees"));
    connect(processOneMonthButton, &QPushButton::clicked, this, [this] { processOneMonth(); });
    buildFileButton = button(QStringLiteral("Bou UIF lêer"), "buildFileButton", box);
    processMonthsButton =
        button(QStringLiteral("Verwerk - meer as 1 maand"), "processMonthsButton", box);
    connect(processMonthsButton, &QPushButton::clicked, this, [this] { processMonths(); });
    showReportButton = button(QStringLiteral("Vertoon WVF verslag"), "showReportButton", box);
    connect(showReportButton, &QPushButton::clicked, this, [this] { showReport(); });
    // These four start locked. Choosing a report month frees one of the two processing buttons,
    // and a successful run frees the file or report button. The list order is also their order on
    // the form.
    for (QPushButton *unlocked :
         {processOneMonthButton, buildFileButton, processMonthsButton, showReportButton}) {
        unlocked->setEnabled(false);
        layout->addRow(unlocked);
    }
    layout->addRow(processAloneButton);

    const struct {
        const char *caption;
        const char *field;
    } totals[] = {{"BBB = Bruto belasbare besoldiging", "TBBB"},
                  {"BUIF = Besoldiging onderhewig aan UIF", "TBUIF"},
                  {"UIF bydrae van werknemer plus werkgewer", "TUIF2"}};
    // Each total is registered with totals_ as its display is made, so one totals_.read() later
    // refreshes them all.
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
    allNamesButton = button(QStringLiteral("Lys van alle name"), "allNamesButton", page);
    connect(allNamesButton, &QPushButton::clicked, this, [this] { printNameList(false); });
    layout->addWidget(allNamesButton);
    inactiveNamesButton =
        button(QStringLiteral("Lys van persone onaktief"), "inactiveNamesButton", page);
    connect(inactiveNamesButton, &QPushButton::clicked, this, [this] { printNameList(true); });
    layout->addWidget(inactiveNamesButton);
    previewButton = button(QStringLiteral("Preview"), "previewButton", page);
    previewButton->hide();
    // Builds the report from the employee table as it stands, with no processing first.
    connect(previewButton, &QPushButton::clicked, this,
            [this] { run([this] { preview(uifReport(data_.employees)); }); });
    layout->addWidget(previewButton);
    layout->addStretch();
    return page;
}

// A look-up of the pay periods that writes its choice straight into the
// company record.
QComboBox *UifDeclarationPages::periodBox(const char *name, const QString &field, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box and the field name are captured by value because the connection lives on after this
    // function returns.
    connect(box, &QComboBox::activated, this, [this, box, field] { choosePeriod(box, field); });
    return box;
}

void UifDeclarationPages::choosePeriod(QComboBox *box, const QString &field)
{
    // Capturing the field by reference is enough here, since the step runs before this function
    // returns.
    run([this, box, &field] {
        Table &company = data_.company;
        company.first();
        // The record must be in edit mode before the field is set, and post is what stores the
        // change.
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
    // Both boxes get the same list, so the periods are walked from the start for each; only the
    // company field that decides the selection differs.
    for (const auto &[box, field] : {std::pair{firstPeriodCombo, FirstPeriodField},
                                     std::pair{lastPeriodCombo, LastPeriodField}}) {
        // The dialog may be shown more than once, and without this each showing would add the
        // periods again.
        box->clear();
        for (periods.first(); !periods.eof(); periods.next()) {
            const qint64 number = periods.field("Periodenr").asInteger();
            // The text is for reading, and the period number is stored as the item's data. Period
            // 3 shows "3" followed by its two dates and carries 3, which choosePeriod writes to
            // the company record.
            box->addItem(
                QStringLiteral("%1   %2 - %3")
                    .arg(number)
                    .arg(
                        periods.field("Begindatum").asDate().toString(QStringLiteral("yyyy/MM/dd")),
                        periods.field("Einddatum").asDate().toString(QStringLiteral("yyyy/MM/dd"))),
                number);
        }
        // When the stored number matches no period, findData gives -1 and the box is left without
        // a selection.
        box->setCurrentIndex(box->findData(company.field(field).asInteger()));
    }
}

void UifDeclarationPages::dialogShown()
{
    // One step for everything: an error part way through skips what follows it, so the later
    // controls keep their former contents.
    run([this] {
        ceilingEdit->setText(ceilingText(readUifAccounts(data_.accounts, data_.company).ceiling));
        fillPeriodBoxes();
        reportMonthCombo->clear();
        reportMonthCombo->addItems(uifReportMonths(data_.periods));
        // Adding items to an empty box selects the first one, which stands for more than one
        // month. Clearing the selection makes the person choose.
        reportMonthCombo->setCurrentIndex(-1);
        totals_.read();
    });
}

void UifDeclarationPages::totalsChanged()
{
    totals_.read();
}

void UifDeclarationPages::processHistory()
{
    // Errors are not caught here, so a caller has to wrap this in a step of its own. When the
    // processing fails, the ceiling and totals on screen stay as they were.
    const UifProcessingResult result = processUifHistory(session_, data_, moreThanOneMonth_);
    ceilingEdit->setText(ceilingText(result.ceiling));
    totals_.read();
}

void UifDeclarationPages::reportMonthChosen()
{
    // Index 0 or 1 unlocks the run of several months, index 2 and up the run of one. The flag has
    // to be set before processing, which reads it.
    moreThanOneMonth_ = isMoreThanOneMonth(reportMonthCombo->currentIndex());
    processOneMonthButton->setEnabled(!moreThanOneMonth_);
    processMonthsButton->setEnabled(moreThanOneMonth_);
}

void UifDeclarationPages::processOneMonth()
{
    const QString question =
        pick(session_.english, QStringLiteral("Verkwerk betaalgeskiedenis vir WVF deklarasie ?"),
             QStringLiteral("Process UIF declaration ?"));
    if (session_.prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::No)
        return;
    // The file button is unlocked only once the processing has succeeded, because the file is
    // built from the figures it fills.
    if (run([this] { processHistory(); }))
        buildFileButton->setEnabled(true);
}

// The declaration file of more than one month follows the processing; its
// report month holds letters, so the file is marked as rejected.
void UifDeclarationPages::processMonths()
{
    // Both calls form one step, so a failed processing writes no file. The dialog must have set
    // writeFile by then, as calling an empty std::function throws.
    if (run([this] {
            processHistory();
            writeFile();
        }))
        showReportButton->setEnabled(true);
}

void UifDeclarationPages::showReport()
{
    // Opens the working copy, not the declaration file, so there is something to show even when
    // the declaration was rejected.
    opener_.open(QDir(session_.payrollFolder).filePath(UifReportCopyName));
}

void UifDeclarationPages::printNameList(bool notActiveOnly)
{
    run([this, notActiveOnly] {
        printUifNameList(session_, data_, moreThanOneMonth_,
                         notActiveOnly ? UifNameList::NotActive : UifNameList::Everyone, preview);
    });
    // Stands outside the step, so the totals are refreshed after a failed report as well.
    totals_.read();
}

bool UifDeclarationPages::run(const std::function<void()> &step)
{
    // Button handlers rely on this because an exception must not escape into Qt's event loop.
    return showingErrors(session_.prompt, step);
}

} // namespace velder
