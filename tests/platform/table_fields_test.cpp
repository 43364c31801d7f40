// A view's fields by name: as declared, in any case, and a calculated field
// that takes a stored field's name over, however often the names were asked.
#include "platform/db/schema/table_fields.h"

#include <gtest/gtest.h>
#include <memory>

using namespace velder;

namespace {

TableFields wideFields()
{
    return TableFields({alpha("Naam"), money("Loon"), alpha("naam"), money("Bedrag1")});
}

} // namespace

TEST(TableFieldsTest, NamesAreFoundAsDeclaredAndInAnyCase)
{
    const TableFields fields = wideFields();
    const struct {
        QString name;
        std::optional<int> position;
    } cases[] = {
        {QStringLiteral("Naam"), 0},    {QStringLiteral("naam"), 2},
        {QStringLiteral("NAAM"), 0},    {QStringLiteral("bedrag1"), 3},
        {QStringLiteral("Bedrag1"), 3}, {QStringLiteral("Bedrag"), std::nullopt},
    };
    // twice: the second round asks names found before
    for (int round = 0; round < 2; ++round)
        for (const auto &c : cases)
            EXPECT_EQ(fields.position(c.name), c.position) << qPrintable(c.name);
}

TEST(TableFieldsTest, ACalculatedFieldTakesTheNameOverAfterItWasAsked)
{
    for (const bool otherCaseFirst : {false, true}) {
        TableFields fields = wideFields();
        const QString declared = QStringLiteral("Loon");
        const QString upper = QStringLiteral("LOON");
        EXPECT_EQ(fields.position(declared), 1);
        if (otherCaseFirst) {
            EXPECT_EQ(fields.position(upper), 1);
        }
        fields.add(money("Loon"));
        EXPECT_EQ(fields.position(declared), 4);
        EXPECT_EQ(fields.position(upper), 4);
    }
}

// A view that adds many calculated fields: every name stays found as the
// index grows, a stored name declared twice keeps its first field, and the
// calculated fields named as stored ones hold those names.
TEST(TableFieldsTest, NamesStayFoundAsManyCalculatedFieldsAreAdded)
{
    TableFields fields({alpha("Naam"), money("Loon"), money("Loon"), alpha("naam")});
    for (int i = 0; i < 40; ++i)
        fields.add(money(QStringLiteral("Ekstra%1").arg(i)));
    fields.add(alpha("naam"));
    const struct {
        QString name;
        std::optional<int> position;
    } cases[] = {
        {QStringLiteral("Naam"), 0},
        {QStringLiteral("Loon"), 1},
        {QStringLiteral("naam"), 44},
        {QStringLiteral("Ekstra0"), 4},
        {QStringLiteral("Ekstra39"), 43},
        {QStringLiteral("EKSTRA17"), 21},
        {QStringLiteral("Ekstra40"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fields.position(c.name), c.position) << qPrintable(c.name);
}

// A view's own copy of its table's fields (made when it adds a calculated
// field) finds every name after the fields it was copied from, and the
// declared list they were made from, are gone and their memory used again.
TEST(TableFieldsTest, ACopyFindsItsNamesAfterTheFieldsItCameFromAreGone)
{
    const auto namesFrom = [](const QString &stem) {
        QList<FieldDef> fields;
        for (int i = 0; i < 40; ++i)
            fields.append(money(stem + QString::number(i)));
        return fields;
    };
    for (const bool calculated : {false, true}) {
        auto original = std::make_unique<TableFields>(namesFrom(QStringLiteral("Loon")));
        TableFields copy = *original;
        if (calculated)
            copy.add(money(QStringLiteral("Totaal")));
        original.reset();
        const TableFields other(namesFrom(QStringLiteral("Ander")));
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(copy.position(QStringLiteral("Loon") + QString::number(i)), i) << calculated;
        EXPECT_EQ(copy.position(QStringLiteral("Ander1")), std::nullopt);
        EXPECT_EQ(other.position(QStringLiteral("Ander1")), 1);
    }
}

// Each column's name as a statement names it: quoted, a quote in it doubled,
// the same when asked again and after the view adds a calculated field.
TEST(TableFieldsTest, ColumnsAreNamedQuotedInStatements)
{
    TableFields fields({alpha("Naam"), alpha("Van & voorletters"), alpha("Sê \"ja\""), alpha("")});
    const QString quoted[] = {QStringLiteral("\"Naam\""), QStringLiteral("\"Van & voorletters\""),
                              QStringLiteral("\"Sê \"\"ja\"\"\""), QStringLiteral("\"\"")};
    for (int round = 0; round < 2; ++round) {
        for (int position = 0; position < int(std::size(quoted)); ++position)
            EXPECT_EQ(fields.quotedName(position), quoted[position]) << position;
        fields.add(money("Ekstra"));
    }
    EXPECT_EQ(fields.quotedName(4), QStringLiteral("\"Ekstra\""));
}
