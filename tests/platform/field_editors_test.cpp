// Editors bound to a table's fields: shown on reading, written on posting,
// only where the person changed them.
#include "platform/db/db_errors.h"
#include "platform/error.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "support/another_computer.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class FieldEditorsTest : public ::testing::Test {
protected:
    FieldEditorsTest() { company.open(); }

    std::unique_ptr<Table> stored() { return fixture.openTable(QStringLiteral("FIRMA")); }

    PayrollFixture fixture;
    Table &company = fixture.data->company;
    QWidget form;
};

// What is no amount is refused by the caption beside its field: a form
// layout's row, a label made its buddy (its shortcut mark and colon left
// out), or the stored name where no label names it.
TEST_F(FieldEditorsTest, ANonAmountIsRefusedByTheCaptionBesideIt)
{
    const struct {
        const char *label; // none: no label
        bool formRow;
        const char *named;
    } cases[] = {{"Normal Overtime Rate ", true, "Normal Overtime Rate"},
                 {"&Sunday rate:", false, "Sunday rate"},
                 {nullptr, false, "Oortydtarief1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        QWidget window;
        FieldEditors editors(company, fixture.prompt);
        QLineEdit *rate = editors.lineEdit(QStringLiteral("Oortydtarief1"), &window);
        if (c.label && c.formRow) {
            (new QFormLayout(&window))->addRow(QString::fromLatin1(c.label), rate);
        } else if (c.label) {
            auto *grid = new QGridLayout(&window);
            auto *label = new QLabel(QString::fromLatin1(c.label), &window);
            label->setBuddy(rate);
            grid->addWidget(label, 0, 0);
            grid->addWidget(rate, 0, 1);
        }
        rate->setText(QStringLiteral("abc"));
        try {
            editors.post();
            ADD_FAILURE() << "no amount was stored";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.named) +
                                           QStringLiteral(": 'abc' is not a valid amount"));
        }
    }
}

TEST_F(FieldEditorsTest, ShowTheRecordAndPostOnlyWhatChanged)
{
    // A value the list does not offer shows as nothing and must survive the post.
    company.edit();
    company.field("Diplomatic").setString(QStringLiteral("?"));
    company.post();

    FieldEditors editors(company, fixture.prompt);
    QLineEdit *name = editors.lineEdit(QStringLiteral("FirmaNaam"), &form);
    QLineEdit *phone = editors.lineEdit(QStringLiteral("Telefoon"), &form);
    QComboBox *taxes =
        editors.comboBox(QStringLiteral("BelastingTabelle"),
                         {QStringLiteral("R.S.A."), QStringLiteral("Namibia")}, &form);
    QComboBox *indemnity = editors.comboBox(QStringLiteral("Diplomatic"),
                                            {QStringLiteral("Y"), QStringLiteral("N")}, &form);
    TypedDateEdit *reportDate = editors.dateEdit(QStringLiteral("Verslagdatum"), &form);
    EXPECT_EQ(name->text(), "Toetsplaas Boerdery");
    EXPECT_EQ(name->maxLength(), 70);
    EXPECT_EQ(taxes->currentText(), "R.S.A.");
    EXPECT_EQ(indemnity->currentIndex(), -1);
    EXPECT_TRUE(reportDate->text().isEmpty());
    EXPECT_FALSE(editors.modified());

    phone->setText(QStringLiteral("021 555 0101"));
    taxes->setCurrentIndex(1);
    reportDate->setDate(QDate(2027, 3, 31));
    EXPECT_TRUE(editors.modified());
    editors.post();

    const auto after = stored();
    EXPECT_EQ(after->field("Telefoon").asString(), "021 555 0101");
    EXPECT_EQ(after->field("BelastingTabelle").asString(), "Namibia");
    EXPECT_EQ(after->field("Verslagdatum").asDate(), QDate(2027, 3, 31));
    EXPECT_EQ(after->field("Diplomatic").asString(), "?");
    EXPECT_FALSE(editors.modified());

    reportDate->setDate(QDate());
    editors.post();
    EXPECT_TRUE(stored()->field("Verslagdatum").isNull());
}

TEST_F(FieldEditorsTest, CancelShowsTheRecordAgainAndARefusalKeepsTheTyping)
{
    FieldEditors editors(company, fixture.prompt);
    QLineEdit *tradeClass = editors.lineEdit(QStringLiteral("TradeClass"), &form);
    tradeClass->setText(QStringLiteral("12"));
    editors.cancel();
    EXPECT_EQ(tradeClass->text(), QString());

    tradeClass->setText(QStringLiteral("twaalf"));
    EXPECT_THROW(editors.post(), Error);
    EXPECT_EQ(tradeClass->text(), "twaalf");
    EXPECT_EQ(company.state(), DatasetState::Browse);
    EXPECT_TRUE(stored()->field("TradeClass").isNull());
}

// Another computer stores a name while the clerk types one: the clerk's post
// writes nothing, says whose and what, and keeps his typing; posting again
// stores it.
TEST_F(FieldEditorsTest, ANameAnotherComputerStoredMeanwhileIsKeptUntilTheClerkPostsAgain)
{
    Table &employees = fixture.data->employees;
    employees.open();
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    FieldEditors editors(employees, fixture.prompt);
    QLineEdit *name = editors.lineEdit(QStringLiteral("Van & voorletters"), &form);
    const auto storedName = [this] {
        return storedValue(fixture, QStringLiteral("AANSTEL"), 1, "Van & voorletters");
    };
    storeFromAnotherComputer(fixture, QStringLiteral("AANSTEL"), 1, "Van & voorletters",
                             QStringLiteral("Mokoena T"));

    name->setText(QStringLiteral("Nel P"));
    try {
        editors.post();
        FAIL() << "the other computer's name was overwritten unseen";
    } catch (const ChangedElsewhere &error) {
        EXPECT_TRUE(error.message().startsWith(
            "Employee 1: another computer changed Van & voorletters to Mokoena T meanwhile"))
            << error.message().toStdString();
    }
    EXPECT_EQ(name->text(), "Nel P");
    EXPECT_EQ(storedName(), "Mokoena T");

    editors.post();
    EXPECT_EQ(storedName(), "Nel P");
}

TEST_F(FieldEditorsTest, PostingIntoAnEmptyTableStartsItsRecord)
{
    Table &creator = fixture.data->payrollCreator;
    creator.open();
    ASSERT_TRUE(creator.isEmpty());
    FieldEditors editors(creator, fixture.prompt);
    QLineEdit *street = editors.lineEdit(QStringLiteral("Adreslyn2"), &form);
    QLineEdit *postalCode = editors.lineEdit(QStringLiteral("Poskode"), &form);
    street->setText(QStringLiteral("Kerkstraat"));
    postalCode->setText(QStringLiteral("7600"));
    editors.post();

    auto stored = fixture.openTable(QStringLiteral("Skepper"));
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Adreslyn2").asString(), "Kerkstraat");
    EXPECT_EQ(stored->field("Poskode").asInteger(), 7600);
}

// A look at another copy of the rows: nothing typed reaches a table, and
// afterwards the editors are as they were, detached ones bound anew.
TEST_F(FieldEditorsTest, ReadOnlyAndDetachedEditorsWriteNothing)
{
    FieldEditors editors(company, fixture.prompt);
    QLineEdit *name = editors.lineEdit(QStringLiteral("FirmaNaam"), &form);
    QLineEdit *phone = editors.lineEdit(QStringLiteral("Telefoon"), &form);
    phone->setReadOnly(true); // the form's own choice
    QComboBox *taxes =
        editors.comboBox(QStringLiteral("BelastingTabelle"),
                         {QStringLiteral("R.S.A."), QStringLiteral("Namibia")}, &form);
    auto copy = fixture.openTable(QStringLiteral("FIRMA"));
    editors.setTable(*copy);
    editors.setReadOnly(true);
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(taxes->isEnabled());
    name->setText(QStringLiteral("Ander Naam"));
    taxes->setCurrentIndex(1);
    editors.post();
    EXPECT_EQ(name->text(), "Toetsplaas Boerdery");
    EXPECT_EQ(stored()->field("BelastingTabelle").asString(), "R.S.A.");

    editors.setReadOnly(false);
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(phone->isReadOnly());
    EXPECT_TRUE(taxes->isEnabled());
    editors.detach(name);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(name->isEnabled());
    name->setText(QStringLiteral("Ander Naam"));
    editors.post();
    EXPECT_EQ(stored()->field("FirmaNaam").asString(), "Toetsplaas Boerdery");
    editors.attach(name, QStringLiteral("Telefoon"));
    EXPECT_TRUE(name->isEnabled());
    name->setText(QStringLiteral("021 555 0101"));
    editors.post();
    EXPECT_EQ(stored()->field("Telefoon").asString(), "021 555 0101");
    EXPECT_EQ(stored()->field("FirmaNaam").asString(), "Toetsplaas Boerdery");
}

} // namespace
} // namespace velder
