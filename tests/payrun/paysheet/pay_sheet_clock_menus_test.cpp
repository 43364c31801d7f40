// The pay sheet's entries into the farm product's files, the clock data, the
// clock forms, the labour allocation and the fingerprint clocking program.
#include "payrun/pay_sheet_form_support.h"

#include "payslips/exchange/biometric_clocking.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "support/menu_entry_gui.h"
#include "support/recording_launcher.h"

#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Triggers the pay sheet's clock, allocation, farm file and clocking entries and checks what
// reaches the hooks, the prompt or the program launcher. A test sets its hooks before openForm,
// and an entry whose hook is empty shows a message instead of opening anything. Most entries are
// found by object name through entry, the rest by caption in the Afrikaans and English procedure
// menus. The pay sheet table is shared with whatever a hook opens, so one test also checks that
// its filter, order and current row survive the visit.
class PaySheetClockMenus : public PaySheetFormFixture {
protected:
    QAction *entry(const char *name) { return form->findChild<QAction *>(name); }
};

// The captions stand in the order triggerAll uses them, because the messages are compared as a
// list.
TEST_F(PaySheetClockMenus, TheClockFormsAndTheAllocationOpenOrSayNotAvailable)
{
    const QString formEntries[] = {"5000A Biometric Clock", "5000B Biometriese Klok",
                                   "Doen Arbeidtoedeling", "Costing"};
    const auto triggerAll = [this] {
        entry("clock5000A")->trigger();
        entry("clock5000B")->trigger();
        menuEntry(form->afrikaansProcedures, "Doen Arbeidtoedeling")->trigger();
        menuEntry(form->englishProcedures, "Costing")->trigger();
    };
    openForm();
    triggerAll();
    QStringList notAvailable;
    for (const QString &caption : formEntries)
        notAvailable.append(caption + ": this function is not available yet.");
    EXPECT_EQ(payroll.fixture.prompt.texts(), notAvailable);

    QStringList opened;
    hooks.clock5000A = [&opened](QWidget *) { opened.append("5000A"); };
    hooks.clock5000B = [&opened](QWidget *) { opened.append("5000B"); };
    hooks.labourAllocation = [&opened](QWidget *) { opened.append("allocation"); };
    // The form is built anew so that it opens with the hooks just set. The message list keeps
    // growing through the test, so finding it unchanged at the end shows that no entry gave a
    // message this time.
    form.reset();
    openForm();
    triggerAll();
    // The allocation appears twice because the Afrikaans and the English entry lead to the same
    // hook.
    EXPECT_EQ(opened, (QStringList{"5000A", "5000B", "allocation", "allocation"}));
    EXPECT_EQ(payroll.fixture.prompt.texts(), notAvailable);
}

TEST_F(PaySheetClockMenus, TheClockFormsLeaveThePaySheetAsTheyFoundIt)
{
    // The clock forms filter the pay sheet by work group and order it their way.
    const auto filteringForm = [this](QWidget *) {
        Table &sheet = payroll.fixture.data->paySheet;
        sheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Equal, 2));
        sheet.setFiltered(true);
        // Picks an order that surely differs from the present one: an empty index name becomes
        // "Numeries" and any other becomes empty. Otherwise an order that was not put back could
        // go unnoticed.
        sheet.setIndexName(sheet.indexName().isEmpty() ? QStringLiteral("Numeries") : QString());
    };
    hooks.clock5000A = filteringForm;
    hooks.clock5000B = filteringForm;
    openForm();
    Table &sheet = payroll.fixture.data->paySheet;
    const QString order = sheet.indexName();
    const QVector<QVariantList> rows = sheet.valuesOfRows({QStringLiteral("Nommer")});
    // With a single row the filter on employee 2 might hide nothing, and the comparison of rows
    // would prove little.
    ASSERT_GT(rows.size(), 1);
    // Standing on the last row makes a lost position visible, as a table that merely went back to
    // its first row would fail the check.
    sheet.last();
    const QVariant shown = sheet.field("Nommer").storedValue();
    for (const char *name : {"clock5000A", "clock5000B"}) {
        entry(name)->trigger();
        EXPECT_FALSE(sheet.filtered()) << name;
        EXPECT_EQ(sheet.indexName(), order) << name;
        EXPECT_EQ(sheet.valuesOfRows({QStringLiteral("Nommer")}), rows) << name;
        EXPECT_EQ(sheet.field("Nommer").storedValue(), shown) << name;
    }
}

// Each week's entry must pass its own number. The loop runs down from 5, so the hook has to
// collect 5, 4, 3, 2, 1, and a number shared by the entries would show up as a repeat.
TEST_F(PaySheetClockMenus, TheWeekEntriesCopyTheirWeekAndVelderBoerWritesTheFiles)
{
    QList<int> weeks;
    int farmFiles = 0;
    hooks.weekHours = [&weeks](QWidget *, int week) { weeks.append(week); };
    hooks.farmProductFiles = [&farmFiles](QWidget *) { ++farmFiles; };
    openForm();
    QMenu *clockData = form->findChild<QMenu *>("ClockDataProcessing");
    ASSERT_TRUE(clockData);
    int clockMenus = 0; // one, shared with "Import"
    for (const QMenu *menu : form->findChildren<QMenu *>())
        clockMenus += menu->title() == "Clock data processing";
    EXPECT_EQ(clockMenus, 1);
    for (int week = 5; week >= 1; --week) {
        QAction *copy = entry(QStringLiteral("hoursFromWeek%1").arg(week).toLatin1());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->text(), QStringLiteral("Ure vanaf Week%1").arg(week));
        EXPECT_EQ(copy->parent(), clockData);
        copy->trigger();
    }
    EXPECT_EQ(weeks, (QList<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(entry("velderBoer")->text(), "Velder Boer");
    entry("velderBoer")->trigger();
    EXPECT_EQ(farmFiles, 1);
}

// Three tries: Yes without the program gives the question and then the message that it is missing,
// Yes with the program starts it, and No starts nothing. So one launch is recorded in all.
TEST_F(PaySheetClockMenus, TheClockingEntriesStartTheProgramOrShowThatItIsMissing)
{
    RecordingLauncher launcher;
    hooks.biometricClocking = [this, &launcher](QWidget *) {
        startBiometricClocking(payroll.fixture.prompt, launcher);
    };
    openForm();
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    prompt.queueAnswer(Answer::Yes);
    form->findChild<QPushButton *>("biometricClockingButton")->click();
    EXPECT_EQ(prompt.texts(),
              (QStringList{ClockingQuestion, programMissing(ClockingProgram).message()}));
    EXPECT_TRUE(launcher.calls().empty());

    launcher.provide(ClockingProgram);
    prompt.queueAnswer(Answer::Yes);
    menuEntry(form->afrikaansProcedures, "Opsie3 : Biometriese Vorsel klok")->trigger();
    prompt.queueAnswer(Answer::No);
    menuEntry(form->englishProcedures, "Option3 : Biometric Vorsel clock")->trigger();
    const std::vector<LaunchCall> started = {{false, "VorselC.exe", {}, {}}};
    EXPECT_EQ(launcher.calls(), started);

    for (QMenu *menu : {form->afrikaansProcedures, form->englishProcedures}) {
        QAction *cash = menuEntry(menu, "Biometriese Kontant Ontvangserkenning");
        // Each menu has the entry in its own language, so the second caption is tried when the
        // first is not found.
        if (!cash)
            cash = menuEntry(menu, "Biometric Cash Receipt Acknowledgement");
        ASSERT_TRUE(cash);
        EXPECT_FALSE(cash->isEnabled());
    }
}

} // namespace
} // namespace velder
