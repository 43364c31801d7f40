// Setup > Overtime Calculation saved on another computer, in a process of its
// own, while this computer's pay sheet stays the active window, or while its
// processing wizard shows: the clerk's Process works out rates 2 and 3 and
// judges them against the Act by the settings as they stand when the run
// goes.  A payroll paid by the day whose employees work days of their own of
// 9, 8 and 4 hours, one the payroll's day, beside a salaried employee: each
// hour is R31.00, so overtime is 1.5 x 31.00 = 46.50 and Sunday time 62.00
// (s 10(2), s 16(1)), never a rate from the settings the windows opened with.
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/processing/process_command.h"
#include "payrun/wizard_support.h"
#include "platform/db/transactions/transaction.h"
#include "setup/payrules/overtime_settings.h"
#include "support/money_text.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

// Overtime Calculation's choice: line 1 paid per "Hour", "Day" or "Period",
// with the hours of a day and of a period.
struct OvertimeChoice {
    int basis; // in the order of timeWorkBases()
    const char *hoursPerDay;
    const char *hoursPerPeriod;
};

enum class OvertimeSavedWhile { PaySheetActive, WizardShows };

class OvertimeSavedElsewhere : public testing::Test, public WizardPayroll {
protected:
    OvertimeSavedElsewhere()
    {
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BetaalPeriode").setString(QStringLiteral("Maandeliks"));
        company->field("Oortydtarief1").setFloat(1.5);
        company->field("Oortydtarief2").setFloat(2);
        company->post();
    }

    // Employees 2, 4 and 6 work their own days of 8, 4 and 9 hours at R31.00
    // an hour; employee 5 earns a month's salary of 195 hours; employee 1
    // works the payroll's day, of `hoursPerDay` hours once saved.
    void payEveryone(double hoursPerDay)
    {
        const struct {
            int number;
            double ownDay;         // `Dagure`
            double normalQuantity; // `Werksure`: 1 a month's salary
            Money rate1;
        } workers[] = {
            {1, 0, 20, rands("31.00") * qint64(hoursPerDay)},
            {2, 8, 20, rands("248.00")},
            {4, 4, 20, rands("124.00")},
            {5, 0, 1, rands("6045.00")},
            {6, 9, 20, rands("279.00")},
        };
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &worker : workers) {
            ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {worker.number}));
            master->edit();
            master->field("Dagure").setFloat(worker.ownDay);
            master->field("Werksure").setFloat(worker.normalQuantity);
            master->post();
            ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {worker.number}));
            paySheet->edit();
            paySheet->field("Hoev1").setFloat(worker.normalQuantity);
            paySheet->field("Tarief1").setMoney(worker.rate1);
            paySheet->field("Beskr2").setString(QStringLiteral("Oortyd"));
            paySheet->field("Hoev2").setFloat(2);
            paySheet->post();
        }
    }

    // Overtime Calculation's save as the form makes it: the account units in
    // one transaction, then "RESET.INI".
    static void saveOvertimeCalculation(Databases &databases, const QString &payrollFolder,
                                        const OvertimeChoice &saved)
    {
        const OvertimeSettings settings{
            saved.basis, QLatin1String(saved.hoursPerDay), QLatin1String(saved.hoursPerPeriod), {}};
        Table accounts(databases, QStringLiteral("REKENING"));
        accounts.setDatabaseFolder(payrollFolder);
        accounts.open();
        Transaction transaction(databases);
        setOvertimeAccountUnits(accounts, settings.basis);
        transaction.commit();
        saveOvertimeSettingsFile(payrollFolder, settings);
    }

    // The other computer saves, in a process of its own; true once it has.
    bool savedOnAnotherComputer(const OvertimeChoice &saved)
    {
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            int code = 1;
            try {
                saveOvertimeCalculation(*payroll.fixture.openDatabases(),
                                        payroll.fixture.payrollFolder, saved);
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    // The clerk presses the pay sheet's Process, answers Yes to the overtime
    // question and walks the wizard on to "Verwerk", which processes.
    void processFromThePaySheet(PaySheetForm &paySheet, OvertimeSavedWhile savedWhile,
                                const OvertimeChoice &now)
    {
        prompt.queueAnswer(Answer::Yes);
        bool processed = false;
        QTimer::singleShot(0, [&] {
            auto *shown = dynamic_cast<ProcessingWizardForm *>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            if (savedWhile == OvertimeSavedWhile::WizardShows)
                ASSERT_TRUE(savedOnAnotherComputer(now));
            while (shown->currentPage() != WizardPage::Verwerk && shown->nextButton->isEnabled())
                shown->nextButton->click();
            processed = shown->currentPage() == WizardPage::Verwerk;
            shown->reject();
        });
        paySheet.processButton->click();
        EXPECT_TRUE(processed);
    }

    // Rates 2 and 3 of each paid employee as stored, "number:rate2:rate3".
    std::string storedRates()
    {
        QStringList rates;
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (const int number : {1, 2, 4, 5, 6}) {
            EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
            rates.append(QStringLiteral("%1:%2:%3")
                             .arg(number)
                             .arg(paySheet->field("Tarief2").asMoney().toString(2),
                                  paySheet->field("Tarief3").asMoney().toString(2)));
        }
        return rates.join(u' ').toStdString();
    }

    PaySheetHooks hooks;
};

const OvertimeChoice LineOnePerHour{0, "9", "195"};
const OvertimeChoice LineOnePerDayOf9{1, "9", "195"};
const OvertimeChoice LineOnePerDayOf8{1, "8", "195"};
const OvertimeChoice LineOnePerPeriod{2, "9", "195"};

// The windows opened with the settings `before`; `after` was saved
// meanwhile.  The windows' figures would price employee 1's overtime at
// 418.50 (a day's 279.00 over the hourly wage's 1), 2.15 (over the month's
// 195 hours) or 41.34 (248.00 over 9 hours for 8).
TEST_F(OvertimeSavedElsewhere, TheRunPricesEveryHourBySettingsAsTheyStandWhenItGoes)
{
    const struct {
        const char *name;
        OvertimeChoice before;
        OvertimeChoice after;
        OvertimeSavedWhile savedWhile;
    } cases[] = {
        {"per hour to per day of 9", LineOnePerHour, LineOnePerDayOf9,
         OvertimeSavedWhile::PaySheetActive},
        {"per period to per day of 9", LineOnePerPeriod, LineOnePerDayOf9,
         OvertimeSavedWhile::PaySheetActive},
        {"a day of 9 to 8", LineOnePerDayOf9, LineOnePerDayOf8, OvertimeSavedWhile::PaySheetActive},
        {"a day of 9 to 8 under the wizard", LineOnePerDayOf9, LineOnePerDayOf8,
         OvertimeSavedWhile::WizardShows},
        {"per hour to per day of 9 under the wizard", LineOnePerHour, LineOnePerDayOf9,
         OvertimeSavedWhile::WizardShows},
    };
    const std::string actsRates =
        "1:46.50:62.00 2:46.50:62.00 4:46.50:62.00 5:46.50:62.00 6:46.50:62.00";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        payEveryone(QString::fromLatin1(c.after.hoursPerDay).toDouble());
        saveOvertimeCalculation(*payroll.fixture.databases, payroll.fixture.payrollFolder,
                                c.before);
        PaySheetForm paySheet(session, data, hooks, QStringLiteral("Toetsplaas"));
        paySheet.show();
        QApplication::setActiveWindow(&paySheet);
        if (c.savedWhile == OvertimeSavedWhile::PaySheetActive)
            ASSERT_TRUE(savedOnAnotherComputer(c.after));
        processFromThePaySheet(paySheet, c.savedWhile, c.after);
        EXPECT_EQ(storedRates(), actsRates);
        EXPECT_EQ(prompt.count(ShownKind::Error), 0) << prompt.texts().join(u'\n').toStdString();
    }
}

// The pay sheet's own "Calc overtime rates" after the same saves.
TEST_F(OvertimeSavedElsewhere, CalcOvertimeRatesPricesBySettingsAsTheyStandWhenPressed)
{
    const struct {
        const char *name;
        OvertimeChoice before;
        OvertimeChoice after;
    } cases[] = {
        {"per hour to per day of 9", LineOnePerHour, LineOnePerDayOf9},
        {"a day of 9 to 8", LineOnePerDayOf9, LineOnePerDayOf8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        payEveryone(QString::fromLatin1(c.after.hoursPerDay).toDouble());
        saveOvertimeCalculation(*payroll.fixture.databases, payroll.fixture.payrollFolder,
                                c.before);
        PaySheetForm paySheet(session, data, hooks, QStringLiteral("Toetsplaas"));
        paySheet.show();
        QApplication::setActiveWindow(&paySheet);
        ASSERT_TRUE(savedOnAnotherComputer(c.after));
        auto *calculate = paySheet.findChild<QPushButton *>(QStringLiteral("OvertimeRates"));
        ASSERT_NE(calculate, nullptr);
        prompt.queueAnswer(Answer::Yes);
        calculate->click();
        EXPECT_EQ(storedRates(),
                  "1:46.50:62.00 2:46.50:62.00 4:46.50:62.00 5:46.50:62.00 6:46.50:62.00");
        EXPECT_EQ(prompt.count(ShownKind::Error), 0) << prompt.texts().join(u'\n').toStdString();
    }
}

} // namespace
} // namespace velder
