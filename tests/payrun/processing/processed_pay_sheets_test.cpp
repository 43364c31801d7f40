// The digest of the processed pay sheets as the record of a processing keeps
// it: an update compares it with a record written by an earlier run of the
// program, so the bytes each value adds stay as they were.
#include "payrun/processing/processing_record.h"
#include "platform/money/money.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Worked out apart from the program: each value as its kind's letter and its
// little-endian bytes ("i" and "m" 8-byte integers, "d" an IEEE double, "t"
// an 8-byte length and UTF-16 characters), each pay sheet's SHA-256 in hex,
// and the whole the SHA-256 of those hex digests one after the other.
TEST(ProcessedPaySheetsTest, DigestsEachValueAsRecordsAlreadyStoredDo)
{
    ProcessedPaySheets processed;
    processed.addPaySheet(7);
    processed.add(21.5);
    processed.add(Money::fromUnits(12345678));
    processed.add(QStringLiteral("Betaal"));
    processed.addPaySheet(9);
    processed.add(0.0);
    processed.add(Money::fromUnits(-500));
    processed.add(QString());

    EXPECT_EQ(processed.digest(),
              QStringLiteral("1bd3669ab991a506a98238262a681e10d29139f7c12ef7181bd976c67bcb5f5e"));
    EXPECT_EQ(processed.numbers(), (QList<int>{7, 9}));
    EXPECT_EQ(
        processed.paySheetDigests(),
        (QStringList{
            QStringLiteral("b1007f64d42d4da6d76b0ab197a8fa7ff7abe9f82d77923123ad2a1b1c50063c"),
            QStringLiteral("c95d8ba56a71729b554e88d0ffa2f08fb606b33258186a344b98fc6fafac8d84")}));
}

} // namespace
} // namespace velder
