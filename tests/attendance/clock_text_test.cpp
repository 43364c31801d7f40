// The clock form's formats, file-name characters and joined stamps.
#include "attendance/clock_text.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(SystemFormats, TakesTheLocalesLongTimeAndDecimalSeparatorAndTheFilesShortDate)
{
    const SystemFormats german = SystemFormats::of(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.decimalSeparator, QLatin1Char(','));
    EXPECT_EQ(german.dateText(QDate(2024, 3, 1)), "2024/03/01");
    EXPECT_FALSE(german.longTime.contains(QLatin1Char('t'))) << german.longTime.toStdString();

    const SystemFormats pinned{QStringLiteral("yyyy/MM/dd"), QStringLiteral("HH:mm:ss"),
                               QLatin1Char('.')};
    EXPECT_EQ(pinned.timeText(QTime(7, 0)), "07:00:00");
    EXPECT_EQ(pinned.readTime("7:00:00"), QTime(7, 0));
    EXPECT_EQ(pinned.readTime("17:30:05"), QTime(17, 30, 5));
    EXPECT_EQ(pinned.readTime("abc"), std::nullopt);
    EXPECT_EQ(pinned.readDate("2024/03/01"), QDate(2024, 3, 1));
    EXPECT_EQ(pinned.readDate("01/03/2024"), std::nullopt);
}

TEST(StripFileNameChars, DropsPunctuationAndKeepsTheRest)
{
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {"a_b c", "ab c"},
        {"2024/03/01", "20240301"},
        {"01.03:2024", "01032024"},
        {"!\"#$%&'()*,./:;@[]^_|", ""},
        {"+", "+"},
        {"-", "-"},
        {"\\", "\\"},
        {QString::fromUtf8("\u20ac"), QString::fromUtf8("\u20ac")},
        {QString::fromUtf8("caf\u00e9 <1>"), QString::fromUtf8("caf\u00e9 <1>")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stripFileNameChars(c.text), c.kept) << c.text.toStdString();
}

TEST(Datumtyd, JoinsToTheWholeSecondAndTakesDateZeroForNoDate)
{
    const SystemFormats formats;
    EXPECT_EQ(datumtyd(QDate(2024, 3, 4), QTime(7, 58, 30, 700), formats),
              QDateTime(QDate(2024, 3, 4), QTime(7, 58, 30)));
    const QDateTime timeAlone = datumtyd(QDate(), QTime(7, 58, 30, 700), formats);
    EXPECT_EQ(timeAlone.time(), QTime(7, 58, 30));
    EXPECT_EQ(timeAlone.date(), QDate(1899, 12, 30));
    EXPECT_FALSE(datumtyd(QDate(2024, 3, 4), QTime(), formats).isValid());
}

TEST(Datumtyd, KeepsTheCenturyUnderAShortDateOfTwoDigitYears)
{
    const SystemFormats twoDigits{QStringLiteral("M/d/yy"), QStringLiteral("h:mm:ss AP"),
                                  QLatin1Char('.')};
    EXPECT_EQ(datumtyd(QDate(2024, 3, 4), QTime(17, 58, 30, 700), twoDigits),
              QDateTime(QDate(2024, 3, 4), QTime(17, 58, 30)));
}

} // namespace
} // namespace velder
