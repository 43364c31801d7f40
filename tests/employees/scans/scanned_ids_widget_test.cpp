// The employee form's "ID_Scan" page and "Biometric" sub-tab driven
// offscreen: the page's defaults on show, its grid and menu, enrolling
// through the menu, and the fingerprint buttons over the form's launcher.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/scans/fingerprints.h"
#include "employees/scans/fingerprints_widget.h"
#include "employees/scans/scanned_ids_widget.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "scan_list_support.h"
#include "support/recording_launcher.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

const QDateTime Today(QDate(2026, 4, 14), QTime(9, 30));

class ScanPageTest : public ::testing::Test {
protected:
    ScanPageTest()
    {
        fixture.session->clock = [] { return Today; };
        addWorkGroup(fixture, QStringLiteral("Pakhuis"));
        addWorkGroup(fixture, QStringLiteral("Boord"));
        addJob(fixture, QStringLiteral("Klerk"), 45, 38.5, QStringLiteral("Medical aid"),
               {QStringLiteral("Phones")});
        launcher->provide(EnrolmentProgram);
        tables.emplace(data);
        hooks.fingerprintPrograms = launcher;
    }

    EmployeeForm &openForm()
    {
        form = std::make_unique<EmployeeForm>(*fixture.session, data, hooks);
        form->show();
        return *form;
    }

    void trigger(const QString &entry)
    {
        for (QAction *action : form->scanPage->scanMenu->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << entry.toStdString();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    EmployeeFormHooks hooks;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<EmployeeForm> form;
};

TEST_F(ScanPageTest, ShowFillsTheChoicesAndThePageShowsTheListAndItsMenu)
{
    addScanRows(fixture, {{"Dlamini", "Thabo Sipho", "M", "9103075800085", 10, "Thabo"}});
    data.idScans.refresh();
    ScannedIdsWidget &page = *openForm().scanPage;
    EXPECT_EQ(form->pageTabs->tabText(form->pageTabs->indexOf(&page)), "ID_Scan");
    EXPECT_TRUE(page.findChild<QPlainTextEdit *>()->toPlainText().startsWith(
        "PROCEDURE TO SCAN SMART ID AND IMPORT DATA TO ENROLL"));

    QAbstractItemModel *grid = page.tableScanGrid->model();
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles.append(grid->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles, QStringList({"Surname", "FirstNames", "Gender", "Country", "IDNo", "Dob",
                                   "Payroll_no", "Payroll NrAvailable", "Call Name"}));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->data(grid->index(0, 8)).toString(), "Thabo");
    EXPECT_TRUE(grid->flags(grid->index(0, 0)) & Qt::ItemIsEditable);

    QStringList entries;
    for (QAction *action : page.scanMenu->actions())
        entries.append(action->text());
    EXPECT_EQ(entries,
              QStringList({"Import Scanned Data File", "Find those who are already enrolled",
                           "Update those already enrolled ", "Auto Assign Payroll Numbers",
                           "Check if Payrollnrs assigned are available",
                           "Enroll List to VELDER LONE", "Clear Table"}));

    QStringList groups;
    for (int row = 0; row < page.werkspanList->count(); ++row)
        groups.append(page.werkspanList->item(row)->text());
    EXPECT_EQ(groups.size(), 2);
    EXPECT_TRUE(groups.contains("Pakhuis") && groups.contains("Boord"));
    EXPECT_EQ(page.posList->count(), 1);
    EXPECT_EQ(page.betaalCombo->currentText(), "Kontantuitbetaling");
    EXPECT_EQ(page.taalCombo->currentText(), "Afrikaans");
    EXPECT_EQ(page.indiensPicker->date(), Today.date());
    const std::pair<QButtonGroup *, const char *> registrations[] = {
        {page.payeChoice, "Geregistreer"},
        {page.uifChoice, "Geregistreer"},
        {page.vakbond, "Ongeregistreer"},
        {page.skillsDev, "Geregistreer"}};
    for (const auto &[group, checked] : registrations)
        EXPECT_EQ(group->checkedButton()->text(), checked);
}

TEST_F(ScanPageTest, EnrollingThroughTheMenuWritesTheListWithoutPayFileMessages)
{
    addScanRows(fixture, {{"Dlamini", "Thabo Sipho", "M", "9103075800085", 10}});
    data.idScans.refresh();
    ScannedIdsWidget &page = *openForm().scanPage;
    page.werkspanList->findItems("Pakhuis", Qt::MatchExactly).first()->setSelected(true);
    page.posList->item(0)->setSelected(true);
    EXPECT_EQ(page.hoevEdit->text(), "45");
    EXPECT_EQ(page.tariefEdit->text(), "38.50");
    page.verlofEdit->setText(QStringLiteral("1.25"));
    for (int answer = 0; answer < 2; ++answer)
        fixture.prompt.queueAnswer(Answer::Yes);
    trigger(QStringLiteral("Enroll List to VELDER LONE"));

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Enroll all the people in the list - are you sure?",
                           "Verify if Payroll_no assigned is available - are you sure?",
                           "Payrollnrs checked - see comments!", "Enrolment Done!"}));
    EXPECT_TRUE(form->showPayFileMessage);
    EXPECT_EQ(storedPaySheetRow(fixture, 10)->field("Nommer").asInteger(), 10);
    auto employee = storedEmployee(fixture, 10);
    EXPECT_EQ(employee->field("Van & voorletters").asString(), "Dlamini TS");
    EXPECT_EQ(employee->field("Betaalmetode").asString(), "Kontantuitbetaling");
    EXPECT_EQ(employee->field("Taalvoorkeur").asString(), "Afrikaans");
    EXPECT_EQ(page.tableScanGrid->model()->rowCount(), 1);
    EXPECT_EQ(page.tableScanGrid->model()->data(page.tableScanGrid->model()->index(0, 7)),
              "Available");
}

// A job title's tariff of 8000.00 is offered so that the enrolment takes it
// back as it stands, on a desktop that groups thousands with a comma too.
TEST_F(ScanPageTest, AnOfferedTariffIsEnrolledAsItStands)
{
    addJob(fixture, QStringLiteral("Bestuurder"), 40, 8000, QStringLiteral("Vehicle"), {});
    addScanRows(fixture, {{"Dlamini", "Thabo Sipho", "M", "9103075800085", 10}});
    data.idScans.refresh();
    const QLocale own;
    const auto restore = qScopeGuard([&own] { QLocale::setDefault(own); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ScannedIdsWidget &page = *openForm().scanPage;
    page.werkspanList->findItems("Pakhuis", Qt::MatchExactly).first()->setSelected(true);
    page.posList->findItems("Bestuurder", Qt::MatchExactly).first()->setSelected(true);
    for (int answer = 0; answer < 2; ++answer)
        fixture.prompt.queueAnswer(Answer::Yes);
    trigger(QStringLiteral("Enroll List to VELDER LONE"));

    EXPECT_EQ(fixture.prompt.texts().last(), "Enrolment Done!");
    EXPECT_EQ(storedEmployee(fixture, 10)->field("Uurtarief").asString(), "8000.00");
}

TEST_F(ScanPageTest, BiometricButtonsStartTheProgramAndShowTheLoadedImages)
{
    openForm();
    FingerprintsWidget &biometric = *form->biometric;
    for (int answer = 0; answer < 2; ++answer)
        fixture.prompt.queueAnswer(Answer::Yes);
    biometric.assignButton->click();
    EXPECT_EQ(launcher->calls(), (std::vector<LaunchCall>{{false, EnrolmentProgram, {}, {}}}));

    QImage finger(8, 8, QImage::Format_RGB32);
    finger.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    finger.save(&buffer, "PNG");
    auto handOver = fixture.openTable(QStringLiteral("fingerprint"), DatabaseKind::DataRoot);
    handOver->append();
    handOver->field("Print1").setString(QStringLiteral("template"));
    handOver->field("Image3").setBytes(png);
    handOver->post();
    biometric.loadButton->click();
    EXPECT_FALSE(biometric.imageLabels[2]->pixmap().isNull());
    EXPECT_TRUE(biometric.imageLabels[0]->pixmap().isNull());

    biometric.findButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), programMissing(FinderProgram).message());
}

} // namespace
} // namespace velder
