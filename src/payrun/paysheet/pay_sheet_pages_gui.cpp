// The pay sheet's lower pages: the register's day cells and week totals,
// the leave figures, the worker's statuses and the way he is paid, and the
// help texts of "Hours Worked" and "Leave This Period".
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "setup/payrules/overtime_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The captions double as parts of field names: "Th" in week 3 edits the field "3Th". weekSixFields
// in the navigation code repeats this list, so the two must change together.
const char *const Days[] = {"M", "T", "W", "Th", "F", "S", "Su"};
// These are also the endings of the total fields, as "tot" in "W3tot", and weekSixFields repeats
// them too.
const char *const WeekTotals[] = {"tot", "N", "O1", "O2"};
// Each entry serves as both the row's label and the name of the field it edits, so rewording a
// label here would point its editor at another field.
const char *const LeaveFigures[] = {"BV",      "OV",        "SV",        "MV",
                                    "Afwesig", "Verlofink", "Verlofbal", "UreOpgehoop"};

// One pair of choices shared by the three registration statuses in the worker's setup.
const QStringList RegistrationChoices = {QStringLiteral("Geregistreer"),
                                         QStringLiteral("Ongeregistreer")};

const QString HoursHelp = QStringLiteral(
    "Hours can be entered here or in the speed entries (SPOED/SPEED). Overtime can be booked "
    "only after the full 45 hours of a week have been worked.");
const QString LeaveHelp = QStringLiteral(
    "The leave increment (leave days per period) must be completed for every person. Leave can "
    "also be calculated during processing, at 1 hour of leave for every 17 hours worked.");

// The page with a "Help" button that shows its help text, or hides it when it shows.
QWidget *withHelp(QWidget *page, const QString &help)
{
    // The frame is made without a parent; the tab widget it is added to takes ownership. The page
    // passed in becomes the frame's child when the layout takes it.
    auto *framed = new QWidget;
    auto *layout = new QVBoxLayout(framed);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *text = wrappedLabel(help, framed);
    text->setObjectName(QStringLiteral("HelpText"));
    text->hide();
    auto *button = new QPushButton(QStringLiteral("Help"), framed);
    button->setObjectName(QStringLiteral("Help"));
    // isHidden reports whether the label itself was hidden, whereas isVisible would also be false
    // when only a parent is out of sight. The label is the connection's context, so the connection
    // ends with it.
    QObject::connect(button, &QPushButton::clicked, text,
                     [text] { text->setVisible(text->isHidden()); });
    // Only the page has a stretch factor, so it takes the spare height and the help text and
    // button stay compact below it.
    layout->addWidget(page, 1);
    layout->addWidget(text);
    layout->addWidget(button, 0, Qt::AlignLeft);
    return framed;
}

} // namespace

// Weeks 1..`weeks` down, the days across, then the week totals when asked.
QWidget *PaySheetForm::dayCellsPage(int weeks, bool withTotals)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // Column 0 is left for the week captions and row 0 for the headings. Days take columns 1 to 7
    // and totals, when asked for, 8 to 11.
    int column = 1;
    for (const char *day : Days)
        grid->addWidget(new QLabel(QString::fromLatin1(day), page), 0, column++);
    if (withTotals)
        for (const char *total : WeekTotals)
            grid->addWidget(new QLabel(QString::fromLatin1(total), page), 0, column++);
    for (int week = 1; week <= weeks; ++week) {
        const QString weekCaption = QStringLiteral("Week %1").arg(week);
        grid->addWidget(new QLabel(weekCaption, page), week, 0);
        // A cell is named as the clerk reads it, by its row and column.
        // A day's cell holds the hours worked on that one day.
        const auto cell = [&](const QString &field, const char *columnCaption, bool day) {
            // The caption, such as "Week 3 Th", also goes to the check on typed hours, which keeps
            // its own copy because it is used long after this call has ended. Totals get a plain
            // editor without that check.
            const QString caption = weekCaption + u' ' + QString::fromLatin1(columnCaption);
            QLineEdit *edit =
                day ? sheet_.numberEdit(field, page,
                                        [caption](const QString &typed) {
                                            return readTypedHoursOnADay(typed, caption);
                                        })
                    : sheet_.lineEdit(field, page);
            edit->setAccessibleName(caption);
            grid->addWidget(edit, week, column++);
        };
        // The cell lambda moves this counter on by reference, so it must go back to 1 for each
        // week. Left alone, week 1 would start where the headings stopped: at column 12 with
        // totals, or 8 without.
        column = 1;
        for (const char *day : Days)
            cell(QString::number(week) + QString::fromLatin1(day), day, true);
        // The week fills the first marker and the total the second, so week 3 with "O1" edits the
        // field "W3O1".
        if (withTotals)
            for (const char *total : WeekTotals)
                cell(QStringLiteral("W%1%2").arg(week).arg(QString::fromLatin1(total)), total,
                     false);
    }
    return page;
}

// The hours this period's leave counts on: the hours worked until a posted
// period has been looked at, the leave hours after.
QWidget *PaySheetForm::leavePage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // The pointer is kept because switchWeekSixCells later detaches this editor and attaches it to
    // another field.
    leaveHours = sheet_.lineEdit(QStringLiteral("TotUreGewerk"), page);
    leaveHours->setObjectName(QStringLiteral("LeaveHours"));
    form->addRow(QStringLiteral("Hours"), leaveHours);
    auto *leaveFile = new QPushButton(QStringLiteral("Go to the Leave File"), page);
    leaveFile->setObjectName(QStringLiteral("leaveFileButton"));
    // The caption is read from the button at the click, so the hook gets the text the button shows
    // at that moment.
    connect(leaveFile, &QPushButton::clicked, this,
            [this, leaveFile] { runHook(hooks_.leaveFile, leaveFile->text()); });
    auto *leaveTaken = new QPushButton(QStringLiteral("Enter Leave Taken"), page);
    leaveTaken->setObjectName(QStringLiteral("leaveTakenButton"));
    connect(leaveTaken, &QPushButton::clicked, this, [this, leaveTaken] {
        // The speed entries open on their leave tab.
        session_.speedEntryPage = 2;
        // The hook runs after the page has been set in the session, so that the choice is already
        // there when the speed entries open.
        runHook(hooks_.speedEntry, leaveTaken->text());
    });
    form->addRow(leaveFile, leaveTaken);
    return page;
}

QWidget *PaySheetForm::buildLowerPages()
{
    lowerPages = new QTabWidget(sheetPage);
    lowerPages->setObjectName(QStringLiteral("LowerPages"));
    // Weeks 1 to 6 appear here and again on "Hours Worked", so the same day fields have an editor
    // on each of the two pages.
    QWidget *hoursAndLeave = dayCellsPage(6, false);
    auto *leave = new QFormLayout;
    for (const char *figure : LeaveFigures)
        leave->addRow(QString::fromLatin1(figure),
                      sheet_.lineEdit(QString::fromLatin1(figure), hoursAndLeave));
    // Without totals the day grid ends at column 7, so the leave figures go in column 8. They span
    // seven rows: the headings and six weeks. The cast relies on dayCellsPage giving its page a
    // grid layout; a change to the weeks or columns above must be carried over to these numbers.
    static_cast<QGridLayout *>(hoursAndLeave->layout())->addLayout(leave, 0, 8, 7, 1);
    lowerPages->addTab(hoursAndLeave, QStringLiteral("Hours + Leave"));
    lowerPages->addTab(withHelp(dayCellsPage(8, true), HoursHelp), QStringLiteral("Hours Worked"));
    lowerPages->addTab(withHelp(leavePage(), LeaveHelp), QStringLiteral("Leave This Period"));

    // The page is also kept in a member, so that other parts of the form can reach it without a
    // lookup by name.
    auto *worker = workerSetup = new QWidget;
    auto *statuses = new QFormLayout(worker);
    statuses->addRow(QStringLiteral("Betaal"),
                     sheet_.comboBox(QStringLiteral("Betaal"),
                                     {QStringLiteral("Betaal"), QStringLiteral("Betaal nie")},
                                     worker));
    // The status name is both the label and the field the box edits.
    for (const char *status : {"LBS", "WVF", "Vakbond"})
        statuses->addRow(QString::fromLatin1(status),
                         sheet_.comboBox(QString::fromLatin1(status), RegistrationChoices, worker));
    lowerPages->addTab(worker, QStringLiteral("Worker Setup"));

    auto *banking = new QWidget;
    auto *method = new QFormLayout(banking);
    // The choices are literal texts handed to the box for this field, so rewording one changes
    // what the box offers for the field and not just a label beside it.
    method->addRow(QStringLiteral("Betaalmetode"),
                   sheet_.comboBox(QStringLiteral("Betaalmetode"),
                                   {QStringLiteral("Bankoorplasing"), QStringLiteral("eWallet"),
                                    QStringLiteral("Kontantuitbetaling"), QStringLiteral("ProCard"),
                                    QStringLiteral("Smart Card"), QStringLiteral("Tjekbetaling")},
                                   banking));
    lowerPages->addTab(banking, QStringLiteral("Banking Details"));
    return lowerPages;
}

} // namespace velder
