// A clerk's first month through the program's own windows: a new payroll,
// two employees enrolled, the period processed and updated, and the old
// payslips of the posted period printed again as they stood when processed.
#include "birthdays_closed.h"
#include "employees/addemployee/add_employee_wizard_form.h"
#include "modal_steps.h"
#include "payrolls/create/create_payroll.h"
#include "payrolls/create/create_payroll_dialog.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/posting/period_warning_form.h"
#include "payrun/processing/process_command.h"
#include "payrun/processingwizard/processing_wizard_form.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/report/report_preview_dialog.h"
#include "returns/emp201/emp_month_dialog.h"
#include "setup/envelopes/envelope_layout_dialog.h"
#include "shell/login/login_dialog.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program_run_gui.h"
#include "shell/openpayroll/open_payroll_dialog.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"
#include "support/table_rows.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString NewPayroll = QStringLiteral("MAAND26");
const QString Password = QStringLiteral("Klerk-1");

// Runs `step` while every report preview it opens is closed again.
void closingPreviews(const std::function<void()> &step)
{
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        if (preview)
            preview->reject();
    });
    turn.start();
    step();
    turn.stop();
}

// Runs `step` and answers the modal windows it opens one after another, each
// with the next of `answers` (which closes it).
void answerInTurn(const std::function<void()> &step, const std::vector<WindowStep> &answers)
{
    QWidget *const beneath = QApplication::activeModalWidget();
    QPointer<QWidget> answered;
    std::size_t next = 0;
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        if (!shown || shown == beneath || shown == answered)
            return;
        answered = shown;
        if (next < answers.size())
            answers[next++](shown);
        else
            ADD_FAILURE() << "unanswered window " << shown->windowTitle().toStdString();
    });
    turn.start();
    step();
    turn.stop();
    EXPECT_EQ(next, answers.size());
}

// The window as the form expected; a failure names the one that showed.
template <typename Window> Window *as(QWidget *window)
{
    auto *shown = dynamic_cast<Window *>(window);
    EXPECT_NE(shown, nullptr) << "unexpected window " << window->windowTitle().toStdString();
    return shown;
}

// A pay sheet's PAYE and UIF, deduction lines 1 and 2, with the balances
// paired with them (Bal9, Bal10).
struct StatutoryLines {
    Money paye, payeBalance, uif, uifBalance;
    bool operator==(const StatutoryLines &) const = default;
};

void choose(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

class FirstMonthTest : public ::testing::Test {
protected:
    FirstMonthTest()
        : run(fixture.prompt, *fixture.databases, fixture.secrets),
          startDirectory(QDir::currentPath())
    {
        addTemplate(QStringLiteral("WSPAN"), [](Table &groups) {
            groups.field("Werkspan").setString(QStringLiteral("Boord"));
        });
        addTemplate(QStringLiteral("POSNAAM"), [](Table &jobs) {
            jobs.field("Posbenaming").setString(QStringLiteral("Arbeider"));
            jobs.field("Ure").setFloat(195);
            jobs.field("Uurtarief").setFloat(100);
        });
        // The company setup an earlier payroll left in the record every new
        // payroll starts from: the tax year and the rounding of net pay.
        auto company = fixture.openTable(TemplateCompanyTable, DatabaseKind::ProgramFolder);
        company->append();
        company->field("Belastingjaar").setInteger(2027);
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        EXPECT_TRUE(run.start({}, fixture.dataRoot));
        run.session.clock = [] { return QDateTime(QDate(2026, 3, 31), QTime(16, 0)); };
    }
    ~FirstMonthTest() override
    {
        run.mainForm->close();
        QDir::setCurrent(startDirectory);
    }

    // A template of the data root that every new payroll starts from.
    void addTemplate(const QString &name, const std::function<void(Table &)> &fill)
    {
        fixture.databases->createTable(
            fixture.dataRoot, *fixture.databases->registry().find(name, DatabaseKind::Payroll));
        auto table = fixture.openTable(name, DatabaseKind::DataRoot);
        table->append();
        fill(*table);
        table->post();
    }

    void press(const char *name)
    {
        clickThroughWindow(run.mainForm->findChild<QPushButton *>(QString::fromLatin1(name)));
    }

    QStringList rowsOf(const QString &table, const QString &columns)
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(QDir(fixture.dataRoot).filePath(NewPayroll));
        query.setSql(
            QStringLiteral("SELECT %1 FROM {db}.\"%2\" ORDER BY rowid").arg(columns, table));
        query.open();
        return joinedRows(query);
    }

    // Each row's statutory lines, in row order.
    std::vector<StatutoryLines> statutoryLines(const QString &table)
    {
        std::vector<StatutoryLines> lines;
        for (const QString &row : rowsOf(table, "Bedrag1, Bal9, Bedrag2, Bal10")) {
            const QStringList units = row.split(u'|');
            const auto amount = [&units](int i) { return Money::fromUnits(units[i].toLongLong()); };
            lines.push_back({amount(0), amount(1), amount(2), amount(3)});
        }
        return lines;
    }

    // "Skep van 'n nuwe loonstelsel": the name, the monthly period of March 2026
    // with line 1 paid by the hour, and the first user.
    static void createPayroll(QWidget *window)
    {
        auto *wizard = as<CreatePayrollDialog>(window);
        ASSERT_NE(wizard, nullptr);
        wizard->payrollNameEdit->setText(NewPayroll);
        while (wizard->page() < CreatePayrollDialog::PageCount - 1)
            wizard->nextButton->click();
        wizard->findChild<QComboBox *>(QStringLiteral("BetaalPeriode"))
            ->setCurrentText(QStringLiteral("Maandeliks"));
        wizard->firstDayEdit->setDate(QDate(2026, 3, 1));
        wizard->lastDayEdit->setDate(QDate(2026, 3, 31));
        wizard->lineOnePaidPer->setCurrentText(QStringLiteral("Hour"));
        wizard->nextButton->click();
        wizard->wagwoord->setText(Password);
        wizard->repeatedPasswordEdit->setText(Password);
        wizard->userNameEdit->setText(QStringLiteral("Klerk"));
        clickThroughWindow(wizard->okBtn);
    }

    void openNewPayroll()
    {
        const auto chooseAndOpen = [](QWidget *window) {
            auto *dialog = as<OpenPayrollDialog>(window);
            ASSERT_NE(dialog, nullptr);
            const auto found = dialog->stelList->findItems(NewPayroll, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            dialog->stelList->setCurrentItem(found.first());
            openAndClose([dialog] { clickThroughWindow(dialog->okButton); }, {[](QWidget *window) {
                             auto *login = as<LoginDialog>(window);
                             ASSERT_NE(login, nullptr);
                             login->wagwoord->setText(Password);
                             clickThroughWindow(login->okBtn);
                         }},
                         {});
        };
        openAndClose([this] { press("selectPayrollButton"); }, {chooseAndOpen}, {});
        ASSERT_TRUE(run.mainForm->payrollFaceShown());
    }

    // Through the employee file's "&Add an employee": two labourers of the
    // work group "Boord", in service since the period began.
    void enrolTwo()
    {
        const auto addTwo = [](QWidget *window) {
            auto *form = as<AddEmployeeWizardForm>(window);
            ASSERT_NE(form, nullptr);
            form->hoevCheck->button(1)->click();
            form->volgendeButton->click();
            choose(form->werkspanList, QStringLiteral("Boord"));
            form->volgendeButton->click();
            form->volgendeButton->click();
            choose(form->posList, QStringLiteral("Arbeider"));
            form->indiensPicker->setDate(QDate(2026, 3, 1));
            form->volgendeButton->click();
            for (const char *name : {"Adams J", "Botha P"}) {
                form->naamEdit->setText(QString::fromLatin1(name));
                form->addButton->click();
            }
            form->volgendeButton->click();
        };
        const auto addFromTheFile = [addTwo](QWidget *file) {
            QAction *add = nullptr;
            for (QAction *action : file->findChildren<QAction *>())
                if (action->text() == u"&Add an employee")
                    add = action;
            ASSERT_NE(add, nullptr);
            openAndClose([add] { add->trigger(); }, {addTwo}, {});
        };
        openAndClose([this] { press("ByvoegButton"); }, {addFromTheFile},
                     [](QWidget *file) { clickThroughWindow(buttonCaptioned(file, "Exit")); });
    }

    // The wage run's pay sheet, with `steps` taken on it before it is closed
    // (or closes itself).
    void onThePaySheet(const std::vector<WindowStep> &steps, const WindowStep &close = {})
    {
        openAndClose([this] { press("LoneButton"); }, steps, close);
    }

    // "Process": every employee through the wizard up to its reports, then
    // FINISH.
    static void process(QWidget *window)
    {
        auto *sheet = as<PaySheetForm>(window);
        ASSERT_NE(sheet, nullptr);
        const auto wizardSteps = [](QWidget *shown) {
            auto *wizard = as<ProcessingWizardForm>(shown);
            ASSERT_NE(wizard, nullptr);
            for (QComboBox *last : {wizard->eKlok, wizard->eWspan})
                last->setCurrentIndex(last->count() - 1);
            closingPreviews([wizard] {
                while (wizard->isVisible() && wizard->currentPage() != WizardPage::Verslae)
                    wizard->nextButton->click();
                wizard->nextButton->click();
                wizard->nextButton->click();
            });
        };
        openAndClose([sheet] { sheet->processButton->click(); }, {wizardSteps}, {});
    }

    // "<== Update period": March in the month dialog, OK to the warning
    // after it, Yes to the last question.
    void update(QWidget *window)
    {
        auto *sheet = as<PaySheetForm>(window);
        ASSERT_NE(sheet, nullptr);
        const auto answerMonth = [](QWidget *shown) {
            auto *month = as<EmpMonthDialog>(shown);
            ASSERT_NE(month, nullptr);
            month->monthCombo->setCurrentText(QStringLiteral("Mar"));
            clickThroughWindow(month->okayButton);
        };
        const auto answerWarning = [](QWidget *shown) {
            auto *warning = as<PeriodWarningForm>(shown);
            ASSERT_NE(warning, nullptr);
            clickThroughWindow(warning->okButton);
        };
        fixture.prompt.queueAnswer(Answer::Yes);
        answerInTurn(
            [sheet] { clickThroughWindow(sheet->findChild<QPushButton *>("UpdatePeriod")); },
            {answerMonth, answerWarning});
    }

    PayrollFixture fixture;
    ProgramRun run;
    BirthdaysClosed birthdays;
    QString startDirectory;
};

TEST_F(FirstMonthTest, ANewPayrollsFirstPeriodIsPostedAndItsPayslipsReprintAsProcessed)
{
    openAndClose([this] { press("createPayrollButton"); }, {createPayroll}, {});
    openNewPayroll();
    enrolTwo();
    EXPECT_EQ(rowsOf("BSTAAT", "Naam, Hoev1, Tarief1"),
              (QStringList{"Adams J|195|1000000", "Botha P|195|1000000"}));

    std::vector<StatutoryLines> processed;
    // A new payroll has the Act's overtime factors: rates 2 and 3 may be worked out again.
    fixture.prompt.queueAnswer(Answer::No);
    onThePaySheet({process, [&](QWidget *) { processed = statutoryLines("BSTAAT"); },
                   [this](QWidget *window) { update(window); }},
                  {});
    // The payslips show each balance after the period's deduction.
    ASSERT_EQ(processed.size(), 2u);
    for (const StatutoryLines &lines : processed) {
        EXPECT_GT(lines.paye, Money());
        EXPECT_GT(lines.uif, Money());
        EXPECT_EQ(lines.payeBalance, -lines.paye);
        EXPECT_EQ(lines.uifBalance, -lines.uif);
    }
    const QStringList texts = fixture.prompt.texts();
    EXPECT_TRUE(texts.contains(OvertimeQuestion)) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.last(), "Periode 1 is bygewerk; periode 2 is nou die huidige periode.");
    EXPECT_EQ(rowsOf("PERIODES", "Periodenr, Opdateer, Begindatum, Einddatum"),
              (QStringList{"1|JA|2026-03-01|2026-03-31", "2|NEE|2026-04-01|2026-04-30"}));
    EXPECT_EQ(rowsOf("FIRMA", "Periode"), QStringList{"2"});
    // The posted copies keep March's balances; the pay sheets carry them on
    // to after April's deductions.
    EXPECT_EQ(statutoryLines("Bstaat1"), processed);
    const StatutoryLines march = processed.front();
    for (const StatutoryLines &april : statutoryLines("BSTAAT")) {
        EXPECT_EQ(april.payeBalance, march.payeBalance * 2);
        EXPECT_EQ(april.uifBalance, march.uifBalance * 2);
    }

    // Period 1's old payslips, saved from the preview as PDF.
    const QString pdf = QDir(fixture.root.path()).filePath(QStringLiteral("maart.pdf"));
    const auto reprint = [&](QWidget *window) {
        auto *sheet = as<PaySheetForm>(window);
        ASSERT_NE(sheet, nullptr);
        clickThroughWindow(sheet->findChild<QPushButton *>("PreviousPeriod"));
        fixture.prompt.queueAnswer(Answer::Yes); // "Print paysheet?"
        fixture.prompt.queueFile(pdf);
        answerInTurn(
            [sheet] { clickThroughWindow(sheet->findChild<QPushButton *>("oldPayslipsButton")); },
            {[](QWidget *shown) {
                 auto *layout = as<EnvelopeLayoutDialog>(shown);
                 ASSERT_NE(layout, nullptr);
                 clickThroughWindow(layout->okButton);
             },
             [](QWidget *shown) {
                 auto *preview = as<ReportPreviewDialog>(shown);
                 ASSERT_NE(preview, nullptr);
                 preview->savePdfAction->trigger();
                 preview->reject();
             }});
    };
    onThePaySheet({reprint}, [](QWidget *sheet) {
        clickThroughWindow(sheet->findChild<QPushButton *>("NextPeriod"));
        clickThroughWindow(sheet->findChild<QPushButton *>("CloseButton"));
    });
    const QString printed = pdfText(pdf);
    for (const QString &shown : {QStringLiteral("Adams J"), QStringLiteral("Botha P"),
                                 march.payeBalance.toString(2), march.uifBalance.toString(2)})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString();
    for (const Money carriedAgain : {march.payeBalance * 2, march.uifBalance * 2})
        EXPECT_FALSE(printed.contains(carriedAgain.toString(2)))
            << carriedAgain.toString(2).toStdString();
}

} // namespace
} // namespace velder
