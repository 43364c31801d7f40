// The leave file's five pages: working dates with consolidation, the
// reports, the main summary, the leave payout and the help videos.
#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_choices_gui.h"
#include "payrun/leave/leave_file_form.h"
#include "payrun/leave/leave_payout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The master's totals shown on the first page and on "MAIN SUMMARY".
const std::pair<const char *, const char *> TotalsShown[] = {
    {"Opgehoop", "Verlofopgehoop"},
    {"BV", "BV"},
    {"OV", "OV"},
    {"SV", "SV"},
    {"MV", "MV"},
    {"ASV", "ASV"},
    {"Beskikb", "Beskikb"},
};

// Shown on the payout page as one wrapped label per entry, in array order. They are read with
// fromLatin1(), so a text added here must stay within plain ASCII, or a UTF-8 source would show it
// garbled.
const char *const PayoutTexts[] = {
    ("Each day of leave is paid at the wage of a day of the employee's ordinary week, as his "
     "Tariff1 in the paysheet file pays it."),
    "You must click on VERWERK/PROCESS before paying out any leave balances",
    "This option will also updates the  LEAVE file below.",
    "Carry over available leave days to the paysheet.",
};

// The position is the number of the video: the first entry opens 1, the last 5. Moving or
// inserting an entry shifts the numbers of those after it, in the addresses and in the button
// names alike.
const char *const HelpTexts[] = {"Enter leave taken.", "Enter opening balances.",
                                 "Enter leave earned.", "Procedure for paying out leave.",
                                 "Print of leave reports."};

// The formatter handed to display() for the leave figures: 7.5 reads "7.50". QString::number()
// keeps the decimal point whatever the system's locale.
QString twoDecimals(const Field &field)
{
    return QString::number(field.asFloat(), 'f', 2);
}

} // namespace

// Ties a button to one of the form's commands through a member pointer, so the pages need no slot
// of their own. The command takes no arguments; the checked flag of clicked() is dropped.
QPushButton *LeaveFileForm::commandButton(const QString &name, const QString &caption,
                                          const QString &hint, void (LeaveFileForm::*command)(),
                                          QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Push buttons in a QDialog are auto-default otherwise, and Enter in one of the form's edits
    // could then start a command such as the payout.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

// Builds a new set of labels at each call, because the dates page and the summary page both show
// the totals and a widget can have only one parent. Both sets display the same fields through
// `master_`.
QWidget *LeaveFileForm::leaveTotals(QWidget *parent)
{
    auto *totals = new QWidget(parent);
    auto *grid = new QGridLayout(totals);
    int column = 0;
    for (const auto &[caption, field] : TotalsShown) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), totals), 0, column);
        QLabel *shown = master_.display(QString::fromLatin1(field), totals, twoDecimals);
        // Both sides are C strings, so `==` would compare addresses rather than text. The hint
        // says that this figure leaves out the current period.
        if (qstrcmp(field, "Beskikb") == 0)
            shown->setToolTip(QStringLiteral("HUIDIGE PERIODE UITGESLUIT"));
        grid->addWidget(shown, 1, column++);
    }
    return totals;
}

QWidget *LeaveFileForm::datesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *dates = new QFormLayout;
    // The dates are edited in the company record itself; the commands below them take no arguments
    // and so are not handed the dates.
    addWorkingDates(company_, dates, page);
    layout->addLayout(dates);
    layout->addWidget(leaveTotals(page));
    layout->addWidget(commandButton(QStringLiteral("summariseBetweenDatesButton"),
                                    QStringLiteral("Summarise leave between dates "),
                                    QStringLiteral("Verlof syfers soos bereken tussen datums"),
                                    &LeaveFileForm::summariseBetweenDates, page));
    layout->addWidget(commandButton(QStringLiteral("consolidateButton"),
                                    QStringLiteral("Consolidate"), {},
                                    &LeaveFileForm::consolidateRange, page));
    layout->addWidget(commandButton(QStringLiteral("printSummarisedButton"),
                                    QStringLiteral("Summarised leave totals"),
                                    QStringLiteral("Druk verlof totale tussen die datums hierbo"),
                                    &LeaveFileForm::printSummarised, page));
    return page;
}

QWidget *LeaveFileForm::reportsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    // Read once and shared by both lists, so the two ends of the range offer the same employees.
    const QList<FieldEditors::LookupItem> employees = paySheetEmployeeItems(data_);
    // BKlok and EKlok are the inclusive ends of the range that rowsFilter() applies to the pay
    // sheet when the report is not printed per workgroup.
    form->addRow(QStringLiteral("From Employee"),
                 company_.lookupList(QStringLiteral("BKlok"), employees, page));
    form->addRow(QStringLiteral("To Employee"),
                 company_.lookupList(QStringLiteral("EKlok"), employees, page));
    // Unlike the range above, the workgroup and its switch are not bound to a record: their state
    // lives only in these two widgets. Both members have no value until this page is built.
    // Filling the empty box selects its first name.
    workgroupList = new QComboBox(page);
    workgroupList->setObjectName(QStringLiteral("WorkgroupList"));
    workgroupList->addItems(workgroupNames(data_));
    form->addRow(QStringLiteral("Workgroup"), workgroupList);
    perWorkgroup = new QCheckBox(QStringLiteral("Print Per Workgroup"), page);
    perWorkgroup->setObjectName(QStringLiteral("PerWorkgroup"));
    form->addRow(perWorkgroup);
    layout->addLayout(form);
    layout->addWidget(commandButton(QStringLiteral("printSummaryButton"),
                                    QStringLiteral("Print Leave Summary Report"),
                                    QStringLiteral("Druk verlof syfers vir alle beskikbare data "),
                                    &LeaveFileForm::printSummary, page));
    layout->addWidget(commandButton(QStringLiteral("leaveDetailButton"),
                                    QStringLiteral("Leave Detail"), {}, &LeaveFileForm::printDetail,
                                    page));
    return page;
}

QWidget *LeaveFileForm::summaryPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(leaveTotals(page));
    layout->addWidget(
        commandButton(QStringLiteral("recalcTotalsButton"), QStringLiteral("Recalc leave totals"),
                      QStringLiteral("Verlofsyfers word bereken vanaf alle beskikbare rekords."),
                      &LeaveFileForm::recalcTotals, page));
    layout->addStretch();
    return page;
}

// Brings together figures from two tables: the days of previous periods from the master, this
// period's and the payable days from the pay sheet. Verlofbal is the one payOutLeave() pays; the
// other two are for information.
QWidget *LeaveFileForm::payoutPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Leave available previous periods"),
                 master_.display(QStringLiteral("Beskikb"), page, twoDecimals));
    form->addRow(QStringLiteral("Leave for this period"),
                 sheet_.display(QStringLiteral("Verlofink"), page, twoDecimals));
    form->addRow(QStringLiteral("Leave that will be paid out"),
                 sheet_.display(QStringLiteral("Verlofbal"), page, twoDecimals));
    payoutAccountBox = new QComboBox(page);
    payoutAccountBox->setObjectName(QStringLiteral("payoutAccountBox"));
    for (int line = FirstPayoutLine; line <= LastPayoutLine; ++line)
        payoutAccountBox->addItem(
            QStringLiteral("Acc %1: ").arg(line) +
            data_.paySheet.field(QStringLiteral("Beskr%1").arg(line)).asString());
    payoutAccountBox->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Earning account number"), payoutAccountBox);
    layout->addLayout(form);
    for (const char *text : PayoutTexts) {
        auto *label = new QLabel(QString::fromLatin1(text), page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(commandButton(QStringLiteral("payoutButton"), QStringLiteral("Leave payout"),
                                    {}, &LeaveFileForm::payOut, page));
    return page;
}

QWidget *LeaveFileForm::helpPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // Videos count from 1 but grid rows from 0, hence `video - 1` below.
    int video = 1;
    for (const char *text : HelpTexts) {
        auto *button = new QPushButton(QStringLiteral("?"), page);
        button->setObjectName(QStringLiteral("HelpVideo%1").arg(video));
        button->setAutoDefault(false);
        // `video` is captured by value, so each button keeps its own number; a reference would
        // outlive the loop's variable. `steps_.openAddress` must hold a function by the time of a
        // click, as calling an empty std::function throws.
        connect(button, &QPushButton::clicked, this, [this, video] {
            steps_.openAddress(leaveVideoAddress(session_.programFolder, video));
        });
        grid->addWidget(button, video - 1, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(text), page), video - 1, 1);
        ++video;
    }
    grid->setColumnStretch(1, 1);
    return page;
}

} // namespace velder
