// "&Process Clock Data" opens the clock form over a pay sheet that is made
// for it and never shown.
#include "attendance/clock/clock_form.h"
#include "platform/db/table/filter.h"
#include "shell/payrun/clock_entry_gui.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the clock-data entry against a fixture payroll and checks what it leaves behind. The entry
// blocks in a modal form, so a timer queued beforehand looks at the form from within, disturbs the
// pay sheet's filter and order, and closes it. Afterwards the pay sheet must be closed, unfiltered
// and in its first order.
TEST(ClockEntry, TheClockFormOpensOverAnUnseenPaySheet)
{
    PayrollFixture fixture;
    fixture.addStandardPaySheetRows();
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    periods->append();
    periods->field("Periodenr").setInteger(1);
    periods->field("Begindatum").setDate(QDate(2026, 3, 1));
    periods->field("Einddatum").setDate(QDate(2026, 3, 31));
    periods->post();
    fixture.session->clock = [] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); };
    RecordingDocumentOpener opener;
    fixture.prompt.queueAnswer(Answer::No); // "Autocalc on form show" asks "Fill normal hours?"

    // Taken before the entry runs, to compare with the order left at the end.
    const QString order = fixture.data->paySheet.indexName();
    bool paySheetOpen = false;
    QString shownTab;
    int paySheetRows = 0;
    QTimer::singleShot(0, [&] {
        // Runs inside the form's own event loop, when it is the active modal window.
        auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (auto *clock = dynamic_cast<ClockForm *>(form)) {
            paySheetOpen = fixture.session->paySheetOpen;
            shownTab = clock->tabPages->tabText(clock->tabPages->currentIndex());
            paySheetRows = fixture.data->paySheet.recordCount();
            // as the form's "Filter workgroup" and number search leave it
            fixture.data->paySheet.setFilter(
                Filter::where(QStringLiteral("Nommer"), Filter::Equal, 2));
            fixture.data->paySheet.setFiltered(true);
            // Switches to whichever order is not in use, so the index name is sure to differ from
            // the one found.
            fixture.data->paySheet.setIndexName(fixture.data->paySheet.indexName().isEmpty()
                                                    ? QStringLiteral("Numeries")
                                                    : QString());
        }
        // Closes a dialog of another kind as well; otherwise the entry would not return and the
        // test would hang.
        if (form)
            form->close();
    });
    runProcessClockData(*fixture.session, *fixture.data, PayrollFixture::PayrollName,
                        clockFormOverUnseenPaySheet(*fixture.session, *fixture.data, opener,
                                                    fixture.secrets, nullptr));
    EXPECT_TRUE(paySheetOpen);
    EXPECT_EQ(shownTab, "Procedure");
    EXPECT_EQ(paySheetRows, 3);
    EXPECT_FALSE(fixture.session->paySheetOpen);
    EXPECT_FALSE(fixture.data->attendanceRegister.isActive());
    EXPECT_FALSE(fixture.data->paySheet.filtered());
    EXPECT_EQ(fixture.data->paySheet.indexName(), order);
}

} // namespace
} // namespace velder
