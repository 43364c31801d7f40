// The pay sheet's edit stamp: each one new, and a refusal that says what the
// stamp now stored records, also for a stamp no step of this program wrote.
#include "data/paysheet/pay_sheet_stamp.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Checks that pay-sheet stamps differ and that a stored stamp can be turned back into a refusal
// text. newPaySheetStamp records the kind of change and, if given, a period, and
// paySheetStampChangedText reads both back to word what happened and where the input would now go.
TEST(PaySheetStamp, EachStampIsNewAndARefusalSaysWhatItRecords)
{
    // The same change and period twice must still give two values, or a second update would look
    // like no change.
    EXPECT_NE(newPaySheetStamp(SheetChange::Updated, 2), newPaySheetStamp(SheetChange::Updated, 2));
    const QString kept = QStringLiteral(
        "; nothing of this record was stored. What you typed is still there: store it again ");
    // A restore stamp without a period gets a text without one. An empty or unreadable stamp, even
    // one starting with U, falls back to the general wording.
    const struct {
        const char *stored;
        QVariant stamp;
        QString said;
    } cases[] = {
        {"an update", newPaySheetStamp(SheetChange::Updated, 2),
         "Employee 4: the period was updated meanwhile and the pay sheet now holds period 2" +
             kept + "to enter it in period 2."},
        {"a period set", newPaySheetStamp(SheetChange::PeriodSet, 7),
         "Employee 4: the current period was set to 7 meanwhile" + kept +
             "to enter it in period 7."},
        {"a restore", newPaySheetStamp(SheetChange::Restored, 1),
         "Employee 4: the payroll was restored meanwhile and the pay sheet now holds period 1" +
             kept + "to enter it in period 1."},
        {"an earlier build's restore", newPaySheetStamp(SheetChange::Restored),
         "Employee 4: the payroll was restored meanwhile" + kept +
             "to enter it in the payroll as restored."},
        {"nothing", QVariant(),
         "Employee 4: the pay sheet was changed meanwhile" + kept + "as the pay sheet now stands."},
        {"no stamp of ours", QStringLiteral("U two x"),
         "Employee 4: the pay sheet was changed meanwhile" + kept + "as the pay sheet now stands."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paySheetStampChangedText(QStringLiteral("Employee 4"), c.stamp), c.said)
            << c.stored;
}

} // namespace
