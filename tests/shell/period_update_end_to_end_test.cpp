// A period from processing to the next: the wizard processes the pay sheets
// and runs the reports (which leave the EMP201 hand-over file), the pay
// sheet's "<== Update period" goes through the program's own month dialog and
// warning, and the pay sheet opened again by the wage run stands on the new
// period with its lines reset.
#include "data/data_module.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/posting/period_warning_form.h"
#include "payrun/posting_support.h"
#include "payrun/processingwizard/processing_wizard_form.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "returns/emp201/emp_month_dialog.h"
#include "setup/reference/sars_codes.h"
#include "shell/payrun/pay_run_entries_gui.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

class PeriodUpdateEndToEndTest : public testing::Test, public PostingPayroll {
protected:
    PeriodUpdateEndToEndTest()
    {
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
        setNow(QDateTime(QDate(2025, 3, 31), QTime(16, 0)));
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Belastingjaar").setInteger(2026); // March 2025's
        company->post();
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        accounts->locate({QStringLiteral("No")}, {12});
        accounts->edit();
        accounts->field("Plafon").setMoney(rands("17712.00"));
        accounts->post();
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        auto teams = fixture.openTable(QStringLiteral("WSPAN"));
        teams->append();
        teams->field("Werkspan").setString(QStringLiteral("A"));
        teams->post();
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            editSheet(employee.number,
                      [](Table &sheet) { sheet.field("Werkspan").setString(QStringLiteral("A")); });
        editSheet(2, [](Table &sheet) {
            sheet.field("Hoev1").setFloat(4);
            sheet.field("Tarief1").setMoney(rands("100.00"));
            sheet.field("WVF").setString(QStringLiteral("Geregistreer"));
        });
    }

    PaySheetForm &openPaySheet()
    {
        form = std::make_unique<PaySheetForm>(session, data, hooks, "Toetsplaas");
        form->show();
        QApplication::setActiveWindow(form.get());
        return *form;
    }

    // Opsies .. Verwerk processes the pay sheets; with `reported`, Verslae
    // runs the reports and FINISH closes, else Cancel leaves after the processing.
    void process(bool reported = true)
    {
        ProcessingWizardForm wizard(session, data, "Toetsplaas", form.get(),
                                    [this](const Report &report) { reports.append(report); });
        wizard.show();
        for (QComboBox *last : {wizard.eKlok, wizard.eWspan}) // every employee
            last->setCurrentIndex(last->count() - 1);
        while (wizard.currentPage() != WizardPage::Verslae)
            wizard.nextButton->click();
        if (reported) {
            wizard.nextButton->click();
            wizard.nextButton->click();
        } else {
            fixture.prompt.queueAnswer(Answer::Yes); // leave the wizard
            wizard.cancelButton->click();
        }
        EXPECT_FALSE(wizard.isVisible());
    }

    // "<== Update period" through the month dialog (March) and the warning
    // (OK), when they come; the titles of those that came.
    QStringList update()
    {
        QStringList dialogs;
        QTimer::singleShot(0, [&dialogs] {
            auto *month = dynamic_cast<EmpMonthDialog *>(QApplication::activeModalWidget());
            if (!month)
                return;
            dialogs.append(month->windowTitle());
            month->monthCombo->setCurrentText(QStringLiteral("Mar"));
            month->yearPicker->setDate(QDate(2025, 1, 1));
            QTimer::singleShot(0, [&dialogs] {
                auto *warning =
                    dynamic_cast<PeriodWarningForm *>(QApplication::activeModalWidget());
                ASSERT_NE(warning, nullptr);
                dialogs.append(warning->windowTitle());
                warning->okButton->click();
            });
            month->okayButton->click();
        });
        form->findChild<QPushButton *>(QStringLiteral("UpdatePeriod"))->click();
        QApplication::processEvents();
        return dialogs;
    }

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel *label : form->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    PaySheetHooks hooks = paySheetHooks(session, data, fixture.secrets);
    std::unique_ptr<PaySheetForm> form;
    QList<Report> reports;
};

TEST_F(PeriodUpdateEndToEndTest, ProcessReportUpdateAndReopenOnTheNextPeriod)
{
    openPaySheet();
    process();
    EXPECT_FALSE(reports.isEmpty());
    EXPECT_EQ(rowsOf("BSTAAT", "Nommer, Bedrag2", "WHERE WVF = 'Geregistreer'"),
              QStringList{"2|40000"}); // UIF 1 % of 400.00

    fixture.prompt.queueAnswer(Answer::Yes); // the posting's last question
    EXPECT_EQ(update().size(), 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(rowsOf("PERIODES", "Periodenr, Opdateer, Begindatum, Einddatum"),
              (QStringList{"1|JA|2025-03-01|2025-03-31", "2|NEE|2025-04-01|2025-04-30"}));
    EXPECT_EQ(rowsOf("EMP_Detail", "Code, Amount, FinYear, Month"),
              (QStringList{"SDL|0|2025|Mar", "UIF|80000|2025|Mar", "PAYE|0|2025|Mar"}));
    EXPECT_EQ(rowsOf("Bstaat1", "Nommer, Hoev1, Bedrag2", "WHERE Nommer = 2"),
              QStringList{"2|4|40000"});
    // The month's figures are spent: the next update waits for the next run.
    EXPECT_FALSE(QFile::exists(QDir(fixture.payrollFolder).filePath("EMP_Detail.dat")));

    bool reopened = false;
    runWageRun(session, data, "Toetsplaas", [&](const QString &) {
        reopened = true;
        openPaySheet();
        const QStringList shown = labelTexts();
        EXPECT_TRUE(shown.contains("2025-04-01")) << shown.join(", ").toStdString();
        EXPECT_TRUE(shown.contains("2025-04-30"));
        ASSERT_TRUE(data.paySheet.locate({QStringLiteral("Nommer")}, {2}));
        EXPECT_EQ(data.paySheet.field("Hoev1").asFloat(), 0);
        EXPECT_EQ(data.paySheet.field("Bedrag1").asMoney(), Money());
        form->close();
    });
    EXPECT_TRUE(reopened);
}

// A processing after the reports makes their hand-over stale: the update
// refuses it and posts nothing until the reports ran again, and then posts
// the figures of the last processing.
TEST_F(PeriodUpdateEndToEndTest, ProcessingAgainWithoutTheReportsStopsTheUpdate)
{
    openPaySheet();
    process();
    editSheet(2, [](Table &sheet) { sheet.field("Hoev1").setFloat(5); });
    process(false);
    EXPECT_EQ(rowsOf("BSTAAT", "Nommer, Bedrag2", "WHERE WVF = 'Geregistreer'"),
              QStringList{"2|50000"}); // UIF 1 % of 500.00
    const QStringList before = everyTableRow(fixture);

    EXPECT_TRUE(update().isEmpty());
    EXPECT_EQ(fixture.prompt.texts().last(),
              "The EMP201 figures in EMP_Detail.dat are of an earlier processing. Please click "
              "on VERWERK/PROCESS and run the reports again, then UPDATE the period.");
    EXPECT_EQ(everyTableRow(fixture), before);
    EXPECT_TRUE(form->isVisible());

    process();
    fixture.prompt.queueAnswer(Answer::Yes); // the posting's last question
    EXPECT_EQ(update().size(), 2);
    EXPECT_EQ(rowsOf("EMP_Detail", "Code, Amount"), (QStringList{"SDL|0", "UIF|100000", "PAYE|0"}));
}

} // namespace
} // namespace velder
