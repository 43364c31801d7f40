// The confidential records dialog offscreen: its pages following the
// employee, the memos of the row chosen, and the notes print.
#include "employees/personnel/confidential_records_dialog.h"

#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

void openRecordTables(DataModule &data)
{
    for (Table *table :
         {&data.company, &data.employees, &data.warnings, &data.commendations, &data.personalNotes})
        table->open();
}

// Employee 1's warnings, one a remark.
void addWarnings(PayrollFixture &fixture, std::initializer_list<const char *> remarks)
{
    auto warnings = fixture.openTable(QStringLiteral("WAARSKU"));
    for (const char *remark : remarks) {
        warnings->append();
        warnings->field("KlokNr").setInteger(1);
        warnings->field("Opmerking").setString(QLatin1String(remark));
        warnings->post();
    }
}

TEST(ConfidentialRecordsDialog, ShowsTheChosenEmployeesNotesAndPrintsThem)
{
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    {
        auto notes = fixture.openTable(QStringLiteral("PERSOPM"));
        for (const auto &[employee, note] :
             {std::pair{1, "Late again"}, {2, "Shouted at a client"}, {2, "Left early"}}) {
            notes->append();
            notes->field("KlokNr").setInteger(employee);
            notes->field("Datum").setDate(QDate(2026, 4, 1));
            notes->field("Debiete").setString(QString::fromLatin1(note));
            notes->post();
        }
    }
    openRecordTables(data);
    QList<Report> printed;
    ConfidentialRecordsDialog dialog(*fixture.session, data,
                                     [&printed](const Report &report) { printed.append(report); });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "VERTROULIKE INLIGTING TOV WERKNEMERS");
    EXPECT_EQ(dialog.pageTabs->count(), 4);

    dialog.employeeGrid->setCurrentIndex(dialog.employeeGrid->model()->index(1, 0));
    EXPECT_EQ(dialog.noteGrid->model()->rowCount(), 2);
    dialog.noteGrid->setCurrentIndex(dialog.noteGrid->model()->index(1, 1));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("Debiete"))->toPlainText(),
              "Left early");

    fixture.prompt.queueAnswer(Answer::No);
    dialog.findChild<QPushButton *>(QStringLiteral("TDebiete"))->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].definition.title, "Debiete");
    EXPECT_EQ(printed[0].rows, QList<QStringList>({{"2", "Botha P"},
                                                   {"2026/04/01", "Shouted at a client"},
                                                   {"2026/04/01", "Left early"}}));
}

// A warning's offence typed and the window closed with its title-bar box.
TEST(ConfidentialRecordsDialog, WhatIsTypedIsKeptWhenTheWindowCloses)
{
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    addWarnings(fixture, {"Hearing by P Botha"});
    openRecordTables(data);
    {
        ConfidentialRecordsDialog dialog(*fixture.session, data, [](const Report &) {});
        dialog.show();
        dialog.pageTabs->setCurrentIndex(1);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("Oortreding"))
            ->setPlainText(QStringLiteral("Left the gate open"));
        dialog.reject();
    }
    data.warnings.close();
    auto warnings = fixture.openTable(QStringLiteral("WAARSKU"));
    EXPECT_EQ(warnings->field("Oortreding").asString(), "Left the gate open");
}

// Leaving a warning's row posts it, so the next row takes typing.
TEST(ConfidentialRecordsDialog, WarningsTakeTypingOnRowAfterRow)
{
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    addWarnings(fixture, {"", ""});
    openRecordTables(data);
    ConfidentialRecordsDialog dialog(*fixture.session, data, [](const Report &) {});
    dialog.show();
    dialog.pageTabs->setCurrentIndex(1);
    ASSERT_EQ(dialog.warningGrid->model()->rowCount(), 2);
    typeRowAfterRow(dialog.warningGrid, QStringLiteral("Opmerkings"), {"Laat", "Siek"});
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("WAARSKU"), QStringLiteral("Opmerking")),
              (QStringList{"Laat", "Siek"}));
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

} // namespace
} // namespace velder
