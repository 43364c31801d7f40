// The memo, the "False"/"True" list, read-only displays and pictures of the
// bound editors, and moving the table without dropping what was typed.
#include "platform/forms/editors/field_editors_gui.h"
#include "support/payroll_fixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class FieldDisplayEditorsTest : public ::testing::Test {
protected:
    FieldDisplayEditorsTest() { employees.open(); }

    std::unique_ptr<Table> stored(int number)
    {
        auto table = fixture.openTable(QStringLiteral("AANSTEL"));
        table->locate({QStringLiteral("Nommer")}, {number});
        return table;
    }

    PayrollFixture fixture;
    Table &employees = fixture.data->employees; // with its calculated fields
    QWidget form;
};

TEST_F(FieldDisplayEditorsTest, MemoFlagsAndDisplaysShowAndPost)
{
    employees.edit();
    employees.field("Werksure").setFloat(45);
    employees.field("Uurtarief").setString(QStringLiteral("50.00"));
    employees.field("Voordele").setString(QStringLiteral("Huis\nKos"));
    employees.field("Equity").setBool(true);
    employees.post();

    FieldEditors editors(employees, fixture.prompt);
    QPlainTextEdit *benefits = editors.memo(QStringLiteral("Voordele"), &form);
    QComboBox *equity = editors.booleanList(QStringLiteral("Equity"), &form);
    QComboBox *disabled = editors.booleanList(QStringLiteral("Disabled"), &form);
    QLabel *salary = editors.display(QStringLiteral("Tot"), &form);
    QLabel *hours = editors.display(QStringLiteral("Werksure"), &form, [](const Field &value) {
        return QString::number(value.asFloat(), 'f', 1);
    });
    EXPECT_EQ(benefits->toPlainText(), "Huis\nKos");
    EXPECT_EQ(equity->currentText(), "True");
    EXPECT_EQ(disabled->currentIndex(), -1); // never set
    EXPECT_EQ(salary->text(), "2250.00");
    EXPECT_EQ(hours->text(), "45.0");
    EXPECT_FALSE(editors.modified());

    benefits->setPlainText(QStringLiteral("Huis"));
    equity->setCurrentText(QStringLiteral("False"));
    disabled->setCurrentText(QStringLiteral("True"));
    editors.post();

    const auto after = stored(1);
    EXPECT_EQ(after->field("Voordele").asString(), "Huis");
    EXPECT_FALSE(after->field("Equity").asBool());
    EXPECT_TRUE(after->field("Disabled").asBool());
    EXPECT_EQ(after->field("Werksure").asFloat(), 45);
}

TEST_F(FieldDisplayEditorsTest, PictureShowsTheStoredImage)
{
    FieldEditors editors(employees, fixture.prompt);
    QLabel *photo = editors.picture(QStringLiteral("FotoKlein"), &form);
    photo->resize(40, 40);
    EXPECT_TRUE(photo->pixmap().isNull());

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    employees.edit();
    employees.field("FotoKlein").setBytes(bytes);
    employees.post();
    editors.read();
    EXPECT_FALSE(photo->pixmap().isNull());
    EXPECT_FALSE(editors.modified());
}

TEST_F(FieldDisplayEditorsTest, MovingPostsWhatWasTypedAndShowsTheNewRecord)
{
    FieldEditors editors(employees, fixture.prompt);
    QLineEdit *surname = editors.lineEdit(QStringLiteral("Handelsnaam"), &form);
    QLabel *number = editors.display(QStringLiteral("Nommer"), &form);
    surname->setText(QStringLiteral("Adams"));

    editors.moveWith([this] { employees.next(); });

    EXPECT_EQ(number->text(), "2");
    EXPECT_EQ(surname->text(), "");
    EXPECT_EQ(stored(1)->field("Handelsnaam").asString(), "Adams");
}

} // namespace
} // namespace velder
