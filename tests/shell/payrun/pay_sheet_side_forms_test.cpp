// The pay sheet's entries into the leave file (and its option dialogs), the
// pay-sheet history, the special functions (the hours window among them), the
// tariff window, the PDF payslips and the capture forms, with the program's
// own wiring: each opens its form modally over the one beneath, and closing
// it leaves that open.
#include "attendance/hours/week_hours_form.h"
#include "capture/costing/labour_costing_form.h"
#include "capture/imports/farm_piecework_form.h"
#include "capture/imports/import_formats_dialog.h"
#include "capture/speedentry/speed_entry_form.h"
#include "data/data_module.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "payrun/history/paysheet_history_form.h"
#include "payrun/leave/consolidate_options_dialog.h"
#include "payrun/leave/earned_leave_form.h"
#include "payrun/leave/leave_file_form.h"
#include "payrun/leave/leave_options_dialog.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/paysheettools/annual_bonus_form.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payrun/posting_support.h"
#include "payslips/print/textenvelopes/text_sheet_reprint_dialog.h"
#include "platform/secrets/memory_secret_store.h"
#include "setup/reference/sars_codes.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"
#include "support/recording_document_opener.h"
#include "support/recording_mail_transport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Opens the pay sheet's secondary windows through its buttons and menu actions and checks that the
// expected form type came up and that the sheet is still visible afterwards. A modal window holds
// up the call that opens it, so a test first queues a zero timer, which fires inside the window's
// event loop and there reads, presses or rejects it. openedBy wraps this for one window, and calls
// to it can be nested. The hooks are an ordinary member, so a test may add to or replace them, but
// must do so before it builds its PaySheetForm from them.
class PaySheetSideFormsTest : public testing::Test, public PostingPayroll {
protected:
    PaySheetSideFormsTest()
    {
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
    }

    // Runs `entry` and closes the modal window it opens; the window's title,
    // or nothing when the expected form did not open.
    template <typename Form> QString openedBy(const std::function<void()> &entry)
    {
        QString title;
        // Queued before entry() because entry() does not return while the modal window is open.
        // The timer fires in that window's event loop, where reject() ends the loop and lets
        // entry() come back with the title filled in.
        QTimer::singleShot(0, [&title] {
            if (auto *form = dynamic_cast<Form *>(QApplication::activeModalWidget())) {
                title = form->windowTitle();
                form->reject();
            }
        });
        entry();
        return title;
    }

    // The fixture comes from the PostingPayroll base, which is constructed before these members;
    // hooks is declared last because its initialiser uses both references.
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    PaySheetHooks hooks = paySheetHooks(session, data, fixture.secrets);
};

TEST_F(PaySheetSideFormsTest, LeaveFileAndHistoryOpenModallyOverThePaySheet)
{
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    const QString leave = openedBy<LeaveFileForm>(
        [&] { sheet.findChild<QPushButton *>(QStringLiteral("leaveFileButton"))->click(); });
    // A title that is not empty is proof enough here: openedBy fills it only when the active modal
    // window is a LeaveFileForm.
    EXPECT_FALSE(leave.isEmpty());
    EXPECT_TRUE(sheet.isVisible());
    const QString history = openedBy<PaysheetHistoryForm>(
        [&] { sheet.findChild<QAction *>(QStringLiteral("paysheetHistoryReport"))->trigger(); });
    EXPECT_EQ(history, "Paysheet History");
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(PaySheetSideFormsTest, SpecialFunctionsOpenTheirFormsModallyOverThePaySheet)
{
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    // Builds a callable for openedBy that finds the action by its visible text. The match is
    // exact, so a changed caption triggers nothing and the title comes back empty.
    const auto entry = [&](const char *caption) {
        return [&sheet, caption] {
            for (QAction *action : sheet.findChildren<QAction *>())
                if (action->text() == QString::fromLatin1(caption))
                    action->trigger();
        };
    };
    EXPECT_EQ(openedBy<EarnedLeaveForm>(entry("Calc leave for previous periods")), "Calc Leave");
    EXPECT_EQ(openedBy<AnnualBonusForm>(entry("Jaarlikse bonus")), "Bonus Berekening");
    EXPECT_EQ(openedBy<TextSheetReprintDialog>(entry("Herdruk van A5 Teksstate")),
              "Herdruk Betaalstate");
    EXPECT_EQ(openedBy<WeekHoursForm>(entry("Opsie1 : Invoer van bywoningsure en verlof")), "Ure");
    EXPECT_TRUE(sheet.isVisible());
}

// After the tariff window the overtime rates are offered.
TEST_F(PaySheetSideFormsTest, TariffAdjustmentOpensTheTariffWindowThenOffersTheOvertimeRates)
{
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    // The No is queued before the window opens, since the question about the overtime rates comes
    // within the same trigger() call, after the window has closed.
    fixture.prompt.queueAnswer(Answer::No);
    const QString title = openedBy<TariffIncreaseDialog>([&] {
        for (QAction *action : sheet.findChildren<QAction *>())
            if (action->text() == u"Tarief aanpassing")
                action->trigger();
    });
    EXPECT_EQ(title, "Tariff adjustment");
    EXPECT_EQ(fixture.prompt.texts().last(), OvertimeRatesQuestion);
    EXPECT_TRUE(sheet.isVisible());
}

// A rate typed and not yet left is the one raised.
TEST_F(PaySheetSideFormsTest, TariffAdjustmentRaisesTheRateTypedOnThePaySheet)
{
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    QLineEdit *rate = sheet.entryField({LineColumn::Rate, 1});
    rate->setFocus();
    // setText does not emit editingFinished, so the 200 is still just text in the focused editor
    // when the action is triggered. The entry itself has to take it over before the tariff window
    // works on the rates.
    rate->setText(QStringLiteral("200"));
    fixture.prompt.queueAnswer(Answer::No);
    // Process and then OK are clicked from inside the window's event loop, with its settings left
    // as they open.
    QTimer::singleShot(0, [] {
        if (auto *window =
                dynamic_cast<TariffIncreaseDialog *>(QApplication::activeModalWidget())) {
            window->processButton->click();
            window->okBtn->click();
        }
    });
    for (QAction *action : sheet.findChildren<QAction *>())
        if (action->text() == u"Tarief aanpassing")
            action->trigger();
    // The employee is taken from the row the sheet stands on, so the test does not depend on which
    // number comes first.
    const int shown = int(data.paySheet.field("Nommer").asInteger());
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {shown}));
    // 220 is the typed 200 plus 20. Both the pay sheet row and the employee's master row must
    // carry it, and both are read through tables opened afresh rather than through the sheet's own
    // data module.
    EXPECT_EQ(paySheet->field("Tarief1").asMoney(), rands("220"));
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {shown}));
    EXPECT_EQ(master->field("Uurtarief").asMoney(), rands("220"));
}

TEST_F(PaySheetSideFormsTest, LeaveFileOptionsOpenModallyOverTheLeaveFile)
{
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    QStringList options;
    // Two levels of modal windows: this timer runs in the leave file's event loop, and each
    // openedBy inside it opens an option dialog on top and closes it again. The leave file is
    // rejected last, which lets the click below return.
    QTimer::singleShot(0, [&] {
        auto *leave = dynamic_cast<LeaveFileForm *>(QApplication::activeModalWidget());
        if (!leave)
            return;
        const auto press = [leave](const char *button) {
            return [leave, button] {
                leave->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            };
        };
        options.append(openedBy<ConsolidateOptionsDialog>(press("consolidateButton")));
        options.append(openedBy<LeaveOptionsDialog>(press("printSummarisedButton")));
        leave->reject();
    });
    sheet.findChild<QPushButton *>(QStringLiteral("leaveFileButton"))->click();
    // The list shows the order as well as the titles; it stays empty if the leave file did not
    // open.
    EXPECT_EQ(options, (QStringList{"Consolidate", "Leave Options"}));
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(PaySheetSideFormsTest, PdfPayslipEntriesOpenTheirModeModallyOverThePaySheet)
{
    MemorySecretStore secrets;
    RecordingMailTransport transport;
    RecordingDocumentOpener opener;
    // The PDF hooks are added before the sheet is built, with a recording transport and opener in
    // place of real mail and a real viewer.
    addPdfPayslipHooks(hooks, session, data, {transport, secrets, opener});
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    for (const auto &[action, caption] : {std::pair{"emailPdfPayslips", "Email PDF Payslips"},
                                          std::pair{"createPdfPayslips", "Create PDF Payslips"}}) {
        // The init capture makes a copy of action, because a structured binding cannot be captured
        // by a default capture in C++17.
        const QString title = openedBy<EmailPayslipsForm>([&, action = action] {
            sheet.findChild<QAction *>(QString::fromLatin1(action))->trigger();
        });
        EXPECT_EQ(title, caption) << action;
        EXPECT_TRUE(sheet.isVisible());
    }
    // Opening and rejecting both modes must not send a single mail.
    EXPECT_TRUE(transport.sends().empty());
}

TEST_F(PaySheetSideFormsTest, CaptureFormsOpenModallyOverThePaySheet)
{
    RecordingDocumentOpener opener;
    // As the program run wires it: the speed entries need the document opener.
    hooks.speedEntry = [&](QWidget *parent) {
        // opener is captured by reference, so it has to outlive every call of this hook; it is
        // declared before the sheet for that reason.
        runSpeedEntry(session, data, opener, fixture.secrets, parent);
    };
    PaySheetForm sheet(session, data, hooks, "Toetsplaas");
    sheet.show();
    const auto action = [&sheet](const char *name) {
        return [&sheet, name] { sheet.findChild<QAction *>(QString::fromLatin1(name))->trigger(); };
    };
    EXPECT_EQ(openedBy<SpeedEntryForm>([&] {
                  sheet.findChild<QPushButton *>(QStringLiteral("speedEntriesButton"))->click();
              }),
              "Spoed Inskrywings");
    EXPECT_EQ(openedBy<LabourCostingForm>(action("velderBoerLabourCosting")), "Labour Costing");
    // Without the farm product's folder file the list stays empty, after saying so.
    EXPECT_EQ(openedBy<FarmPieceworkForm>(action("importFromCloud")), "Import");
    EXPECT_EQ(openedBy<ImportFormatsDialog>(action("importFormats")), "Formats");
    EXPECT_TRUE(sheet.isVisible());
}

} // namespace
} // namespace velder
