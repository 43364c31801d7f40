// The tariff increase in both directions, its reading of the percentage and
// its window.
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "employees/employeefile/tariff_increase.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "platform/error.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/table_lock.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Employees 1, 2 and 5 with the master tariffs 250.00, 310.50 and 250.00;
// pay-sheet rows for 1 and 2 only.  The computer writes decimals with a comma.
class TariffIncreaseTest : public ::testing::Test {
protected:
    TariffIncreaseTest()
    {
        QLocale::setDefault(QLocale(QLocale::Afrikaans, QLocale::SouthAfrica));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const int number : {1, 2}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Tarief1").setString(QStringLiteral("1"));
            paySheet->post();
        }
        master.emplace(data.employees);
        paySheetOpen.emplace(data.paySheet);
    }
    ~TariffIncreaseTest() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }

    void setTariff(Table &table, const char *field, int number, const char *tariff)
    {
        ASSERT_TRUE(table.locate({QStringLiteral("Nommer")}, {number}));
        table.edit();
        table.field(field).setMoney(rands(tariff));
        table.post();
    }

    Money stored(const QString &tableName, const char *field, int number)
    {
        auto table = fixture.openTable(tableName);
        EXPECT_TRUE(table->locate({QStringLiteral("Nommer")}, {number}));
        return table->field(field).asMoney();
    }
    Money masterTariff(int number)
    {
        return stored(QStringLiteral("AANSTEL"), "Uurtarief", number);
    }
    Money paySheetTariff(int number) { return stored(QStringLiteral("BSTAAT"), "Tarief1", number); }

    // Runs the window: `use` fills it in and presses its buttons.
    void inWindow(const std::function<void(TariffIncreaseDialog &)> &use)
    {
        QTimer::singleShot(0, [&] {
            if (auto *window =
                    dynamic_cast<TariffIncreaseDialog *>(QApplication::activeModalWidget())) {
                use(*window);
                window->okBtn->click();
            }
        });
        runTariffIncrease(session, data, nullptr);
    }

    PayrollFixture fixture;
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    std::optional<ScopedOpen> master;
    std::optional<ScopedOpen> paySheetOpen;
};

TEST_F(TariffIncreaseTest, RaisesOneTableAndTheOtherTakesTheRaisedTariffInBothDirections)
{
    const struct {
        const char *typed;
        const char *start;
        int runs;
        const char *expected;
    } cases[] = {
        {"10", "25.00", 1, "27.50"},
        {"10", "25.00", 2, "30.25"},
        {"-10", "27.50", 1, "24.75"},
        {"", "25.00", 1, "25.00"},
        {"1e1", "25.00", 1, "27.50"},
        {"10", "12.3456", 1, "13.5802"},
        {"10.5", "25.00", 1, "27.625"},
        {" +10 ", "25.00", 1, "27.50"},
        {"10                  and more", "25.00", 1, "27.50"},
    };
    for (const bool fromPaySheet : {false, true}) {
        session.increaseFromPaySheet = fromPaySheet;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(fromPaySheet ? "pay sheet " : "master ") + c.typed + " x" +
                         std::to_string(c.runs));
            setTariff(data.employees, "Uurtarief", 1, fromPaySheet ? "1" : c.start);
            setTariff(data.paySheet, "Tarief1", 1, fromPaySheet ? c.start : "1");
            for (int run = 0; run < c.runs; ++run)
                increaseTariffs(data, QString::fromLatin1(c.typed), TariffScope::CurrentEmployee,
                                nullptr);
            EXPECT_EQ(masterTariff(1), rands(c.expected));
            EXPECT_EQ(paySheetTariff(1), rands(c.expected));
            EXPECT_EQ(masterTariff(2), rands("310.50"));
        }
    }
}

TEST_F(TariffIncreaseTest, APercentageThatIsNoNumberIsRefusedBeforeAnythingChanges)
{
    for (const char *typed : {"abc", "10,5", "10%", "1e", "1e999", "--1"}) {
        SCOPED_TRACE(typed);
        EXPECT_THROW(percentageFromText(QString::fromLatin1(typed)), Error);
    }
    inWindow([](TariffIncreaseDialog &window) {
        window.percentageEdit->setText(QStringLiteral("abc"));
        window.everyoneButton->setChecked(true);
        window.processButton->click();
    });
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"'abc' is not a valid percentage"});
    EXPECT_EQ(masterTariff(1), rands("250"));
    EXPECT_EQ(paySheetTariff(1), rands("1"));
}

TEST_F(TariffIncreaseTest, PaySheetDirectionRaisesTheCurrentRowAndItsEmployeeTakesIt)
{
    // As on the pay sheet: the master follows the pay sheet's current row.
    data.employees.setIndexName(QStringLiteral("SNumeries"));
    data.employees.setMasterSource(&data.paySheet, {QStringLiteral("Nommer")});
    data.employees.refresh();
    setTariff(data.paySheet, "Tarief1", 2, "100");
    session.increaseFromPaySheet = true;
    inWindow([](TariffIncreaseDialog &window) {
        EXPECT_EQ(window.percentageEdit->text(), "10");
        EXPECT_TRUE(window.currentEmployeeButton->isChecked());
        window.processButton->click();
    });
    EXPECT_EQ(paySheetTariff(2), rands("110"));
    EXPECT_EQ(masterTariff(2), rands("110"));
    EXPECT_EQ(paySheetTariff(1), rands("1"));
    EXPECT_EQ(masterTariff(1), rands("250"));
}

TEST_F(TariffIncreaseTest, MasterDirectionForEveryoneRaisesAlsoThoseWithoutAPaySheetRow)
{
    session.increaseFromPaySheet = false;
    bool barShown = false;
    inWindow([&barShown](TariffIncreaseDialog &window) {
        QObject::connect(window.progressBar, &QProgressBar::valueChanged,
                         [&barShown, &window] { barShown |= window.progressBar->isVisible(); });
        window.everyoneButton->setChecked(true);
        window.processButton->click();
        EXPECT_FALSE(window.progressBar->isVisible());
    });
    EXPECT_TRUE(barShown);
    EXPECT_EQ(masterTariff(1), rands("275"));
    EXPECT_EQ(paySheetTariff(1), rands("275"));
    EXPECT_EQ(masterTariff(2), rands("341.55"));
    EXPECT_EQ(paySheetTariff(2), rands("341.55"));
    EXPECT_EQ(masterTariff(5), rands("275"));
}

TEST_F(TariffIncreaseTest, ARefusedRowLeavesEveryTariffOfBothTablesAsItWas)
{
    lockTable(fixture, "UPDATE", "BSTAAT", "NEW.Nommer = 2");
    session.increaseFromPaySheet = false;
    EXPECT_THROW(increaseTariffs(data, QStringLiteral("10"), TariffScope::Everyone, nullptr),
                 Error);
    EXPECT_EQ(masterTariff(1), rands("250"));
    EXPECT_EQ(paySheetTariff(1), rands("1"));
    EXPECT_EQ(masterTariff(2), rands("310.50"));
}

} // namespace
} // namespace velder
