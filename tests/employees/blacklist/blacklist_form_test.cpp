// The blacklist form: listing a person with its refusals, the test of an ID
// number, the list page, and the form as it shows.
#include "employees/blacklist/blacklist_form.h"
#include "employees/blacklist_support.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/navigators/navigator_widget.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The person's boxes and the contact filled soundly on the form.
void fillSoundly(BlacklistForm &form)
{
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {form.idNommer, "ABCDEFGHIJK-!"}, // thirteen characters of any kind
        {form.van, "Adams"},
        {form.vollename, "John Peter"},
        {form.rede, "Diefstal van gereedskap"},
        {form.adreslyn1, "Posbus 12"},
        {form.adreslyn2, "Ceres"},
        {form.adreslyn3, "Wes-Kaap"},
        {form.poskode, "6835"},
        {form.kontak, "Jan Smit"},
        {form.selfoon, "0825550000"},
    };
    for (const auto &[box, text] : boxes)
        box->setText(QString::fromUtf8(text));
}

TEST_F(BlacklistFormTest, PlaasOpLysRefusesInOrderThenListsWithTheCompanyDetails)
{
    addRow(ListedRow);
    BlacklistForm form(session, opener);
    const struct {
        QLineEdit *BlacklistForm::*box;
        const char *text;
        const char *said;
    } refusals[] = {
        {&BlacklistForm::idNommer, "750101500908", "ID nommer se aantal syfers is verkeerd!"},
        {&BlacklistForm::idNommer, "75010150090871", "ID nommer se aantal syfers is verkeerd!"},
        {&BlacklistForm::van, "", "Persoon se van is nie ingevul nie - stel eers reg"},
        {&BlacklistForm::vollename, "", "Persoon se naam is nie ingevul nie - stel eers reg"},
        {&BlacklistForm::rede, "",
         "Rede vir plasing op Swartlys is nie ingevul nie - stel eers reg"},
        {&BlacklistForm::kontak, "", "Kontak persoon is nie ingevul nie - stel eers reg"},
        {&BlacklistForm::idNommer, "7501015009087", "Die betrokke persoon is reeds gelys"},
    };
    const QStringList before = rows();
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.said);
        fillSoundly(form);
        // A wrong ID number is said before an empty surname.
        (form.*c.box)->setText(QString::fromUtf8(c.text));
        if (c.box == &BlacklistForm::idNommer && (form.*c.box)->text().size() != 13)
            form.van->clear();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.plaasButton->click();
        EXPECT_EQ(fixture.prompt.texts().last(), QString::fromUtf8(c.said));
        EXPECT_EQ(rows(), before);
        EXPECT_FALSE(form.adreslyn1->text().isEmpty());
    }

    fillSoundly(form);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.plaasButton->click();

    EXPECT_EQ(fixture.prompt.texts().last(),
              "Plaas bogenoemde persoon op die SWARTLYS - is u seker?");
    EXPECT_EQ(rows().last(),
              "ABCDEFGHIJK-!|Adams|John Peter|Diefstal van gereedskap|Posbus 12|Ceres|Wes-Kaap|"
              "6835|2026-12-14|Boland Vrugte|Jan Smit|0218701234|0218701235|0825550000|"
              "lone@boland.co.za");
    for (QLineEdit *box : {form.idNommer, form.van, form.vollename, form.rede, form.adreslyn1,
                           form.adreslyn2, form.adreslyn3, form.poskode})
        EXPECT_TRUE(box->text().isEmpty()) << box->text().toStdString();
    EXPECT_EQ(QStringList({form.firmaNaam->text(), form.kontak->text(), form.selfoon->text()}),
              QStringList({"Boland Vrugte", "Jan Smit", "0825550000"}));
}

TEST_F(BlacklistFormTest, NothingIsListedWhenTheQuestionIsAnsweredNo)
{
    BlacklistForm form(session, opener);
    fillSoundly(form);
    fixture.prompt.queueAnswer(Answer::No);
    form.plaasButton->click();
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Plaas bogenoemde persoon op die SWARTLYS - is u seker?"});
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(BlacklistFormTest, CheckSaysWhetherTheExactIdIsListed)
{
    addRow(ListedRow);
    BlacklistForm form(session, opener);
    const std::pair<const char *, const char *> cases[] = {
        {"7501015009087", "Persoon is gelys"},
        {"7501015009088", "Persoon is nie gelys nie"},
    };
    for (const auto &[id, result] : cases) {
        form.toetsID->setText(id);
        form.checkButton->click();
        EXPECT_EQ(form.uitslag->text(), result) << id;
    }
}

TEST_F(BlacklistFormTest, TheListPageEditsAndDeletesRowsOfTheWholeList)
{
    addTwoRows();
    BlacklistForm form(session, opener);
    QAbstractItemModel *grid = form.grid->model();
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles.append(grid->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles, QStringList({"IDNommer", "Van", "Vollename", "Rede", "Adreslyn1", "Adreslyn2",
                                   "Adreslyn3", "Poskode", "DatumGelys", "LysMaatskappy", "Kontak",
                                   "Telefoon", "Faksimilie", "Selfoon", "Epos"}));
    ASSERT_EQ(grid->rowCount(), 2);

    form.navigator->button(NavigatorButton::Last)->click();
    EXPECT_TRUE(grid->setData(grid->index(1, 3), "Bedrog", Qt::EditRole));
    form.navigator->button(NavigatorButton::Post)->click();
    form.navigator->button(NavigatorButton::First)->click();
    form.navigator->button(NavigatorButton::Delete)->click();

    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows().first().startsWith("8001015009087|Zoë|Anna Marie|Bedrog|"));
}

TEST_F(BlacklistFormTest, UitgangPostsTheCompanyDetailsAndTheFormShowsItsPages)
{
    addTwoRows();
    BlacklistForm form(session, opener);
    EXPECT_EQ(form.windowTitle(), "FormSwartlys");
    EXPECT_EQ(form.datum->date(), QDate(2026, 12, 14));
    form.resize(900, 560);
    EXPECT_TRUE(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath("blacklist_form.png")));

    form.telefoon->setText("0219999999");
    form.uitgangButton->click();

    auto company = fixture.openTable(QStringLiteral("Firma"), DatabaseKind::ProgramFolder);
    EXPECT_EQ(company->field("Telefoon").asString(), "0219999999");
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
} // namespace velder
