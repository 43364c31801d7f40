// Contract types get the standard languages; the Afrikaans and English rows stay.
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Checks the rules that run when a contract type is saved and when one of its language rows is
// edited. Posting to types fills DKTAAL with language rows, which languagesOf reads back through a
// handle of its own, while edits go through the data module's languages table. Both tables are
// opened in SetUp, before a test posts or edits.
class ContractRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        types.open();
        languages.open();
    }

    void addType(const QString &name)
    {
        types.append();
        types.field("SoortDK").setString(name);
        types.post();
    }

    // Walks the whole table and filters by type, so the result keeps the table's order and the
    // cursor of languages is not moved.
    QStringList languagesOf(const QString &type)
    {
        auto all = fixture.openTable(QStringLiteral("DKTAAL"));
        QStringList found;
        for (all->first(); !all->eof(); all->next())
            if (all->field("DKTipe").asString() == type)
                found.append(all->field("Taal").asString());
        return found;
    }

    PayrollFixture fixture;
    Table &types = fixture.data->contractTypes;
    Table &languages = fixture.data->contractLanguages;
};

// Compared as a list, so the order counts as well as the names.
const QStringList Standard = {QStringLiteral("Afrikaans"), QStringLiteral("Engels"),
                              QStringLiteral("Tswana")};

} // namespace

TEST_F(ContractRules, SavingATypeGivesOnlyTypesWithoutLanguagesTheThreeStandardOnes)
{
    // types saved outside the data module: one without languages, one with its own
    auto stored = fixture.openTable(QStringLiteral("DKTipes"));
    for (const QString &name : {QStringLiteral("Oud"), QStringLiteral("Seisoen")}) {
        stored->append();
        stored->field("SoortDK").setString(name);
        stored->post();
    }
    auto storedLanguages = fixture.openTable(QStringLiteral("DKTAAL"));
    storedLanguages->append();
    storedLanguages->field("DKTipe").setString(QStringLiteral("Seisoen"));
    storedLanguages->field("Taal").setString(QStringLiteral("Zulu"));
    storedLanguages->post();
    types.refresh();

    addType(QStringLiteral("Permanent"));
    EXPECT_EQ(languagesOf(QStringLiteral("Permanent")), Standard);
    // Saving Permanent also filled in Oud, as the rule covers each type that has no languages yet,
    // not just the one saved.
    EXPECT_EQ(languagesOf(QStringLiteral("Oud")), Standard);
    // Handling the other types must not leave the cursor on one of them.
    EXPECT_EQ(types.field("SoortDK").asString(), QStringLiteral("Permanent"));

    addType(QStringLiteral("Kontrak"));
    EXPECT_EQ(languagesOf(QStringLiteral("Kontrak")), Standard);
    EXPECT_EQ(languagesOf(QStringLiteral("Permanent")), Standard);
    EXPECT_EQ(languagesOf(QStringLiteral("Seisoen")), QStringList{QStringLiteral("Zulu")});
    // Three types with three languages each plus the single Zulu row make 10, so the second save
    // added no duplicates.
    EXPECT_EQ(fixture.openTable(QStringLiteral("DKTAAL"))->recordCount(), 10);
}

TEST_F(ContractRules, AfrikaansAndEnglishLanguageRowsCannotBeEdited)
{
    addType(QStringLiteral("Permanent"));
    const struct {
        const char *language;
        const char *refusal;
    } cases[] = {
        {"Afrikaans", "Die Afrikaanse dienskontrak se taal kan nie verander word nie"},
        {"Engels", "Die Engelse dienskontrak se taal kan nie verander word nie"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(languages.locate({QStringLiteral("Taal")}, {QString::fromLatin1(c.language)}));
        try {
            languages.edit();
            ADD_FAILURE() << c.language << " could be edited";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.refusal));
        }
        // The refusal has to come before the row enters edit state, or the table would be left in
        // an open edit.
        EXPECT_EQ(languages.state(), DatasetState::Browse);
    }

    // The third standard language is open to change, and its row is replaced in place, so the type
    // still has three.
    ASSERT_TRUE(languages.locate({QStringLiteral("Taal")}, {QStringLiteral("Tswana")}));
    languages.edit();
    languages.field("Taal").setString(QStringLiteral("Xhosa"));
    languages.post();
    EXPECT_EQ(languagesOf(QStringLiteral("Permanent")),
              (QStringList{QStringLiteral("Afrikaans"), QStringLiteral("Engels"),
                           QStringLiteral("Xhosa")}));
}
