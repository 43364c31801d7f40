// Typed dates: as shown, dd/mm/yyyy or the computer's short format.
#include "platform/forms/editors/typed_date_edit_gui.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(TypedDateTest, ReadsTheShownAndTheShortFormatsAndRefusesImpossibleDates)
{
    const QLocale afrikaans(QLocale::Afrikaans, QLocale::SouthAfrica); // short "yyyy-MM-dd"
    const QString shown = QStringLiteral("yyyy/MM/dd");
    ASSERT_EQ(afrikaans.dateFormat(QLocale::ShortFormat), "yyyy-MM-dd");
    const struct {
        const char *typed;
        QDate date; // invalid: refused
    } cases[] = {
        {"2026/03/15", QDate(2026, 3, 15)},
        {"15/03/2026", QDate(2026, 3, 15)},
        {"5/3/2026", QDate(2026, 3, 5)},
        {"3/15/2026", QDate()},
        {"31/02/2026", QDate()},
        {"2026/02/30", QDate()},
        {"2026-03-15", QDate(2026, 3, 15)},
        {"15-03", QDate()},
        {"", QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QDate> date =
            readTypedDate(QString::fromLatin1(c.typed), shown, afrikaans);
        EXPECT_EQ(date.value_or(QDate()), c.date);
    }
    EXPECT_EQ(notADateText(QStringLiteral(" 31/02/2026")), "31/02/2026 is not a date");
}

} // namespace
} // namespace velder
