// The employee's letters on the pay sheet's "Admin" page: the corners of the
// paper turn them, a new letter is stored only once something is typed, and
// "Druk Brief" prints the letter on the company's letterhead.  Employee 1
// (the first row) has the letters "REF-1" and "REF-2", employee 2 "REF-9".
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheettools/pay_sheet_letters_gui.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PaySheetLettersTest : public PaySheetFormFixture {
protected:
    PaySheetLettersTest()
    {
        auto letters = payroll.fixture.openTable("Briewe");
        const std::tuple<int, const char *, const char *, const char *> rows[] = {
            {1, "REF-1", "Bevordering", "U word bevorder tot voorman."},
            {1, "REF-2", "Waarskuwing", "Dit is u eerste skriftelike waarskuwing."},
            {2, "REF-9", "Verlof", "U verlof is goedgekeur."}};
        for (const auto &[employee, reference, subject, text] : rows) {
            letters->append();
            letters->field("No").setInteger(employee);
            letters->field("Verwysing").setString(QString::fromLatin1(reference));
            letters->field("Opskrif").setString(QString::fromLatin1(subject));
            letters->field("Datum").setDate(QDate(2025, 3, 14));
            letters->field("Brief").setString(QString::fromLatin1(text));
            letters->post();
        }
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("FirmaNaam").setString("Toetsplaas Boerdery");
        company->field("Adreslyn1").setString("Posbus 12");
        company->field("Telefoon").setString("021 555 0101");
        company->field("Faks").setString("021 555 0102");
        company->post();
    }

    LettersPage &showLetters()
    {
        PaySheetForm &shown = openForm();
        shown.showFunctionPage(QStringLiteral("Admin"));
        shown.functionPanel->findChild<QTabWidget *>("Admin")->setCurrentWidget(shown.letters);
        return *shown.letters;
    }

    QLineEdit *field(const char *name)
    {
        return form->letters->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    int storedLetters(int employee)
    {
        auto letters = payroll.fixture.openTable("Briewe");
        int count = 0;
        for (letters->first(); !letters->eof(); letters->next())
            count += letters->field("No").asInteger() == employee ? 1 : 0;
        return count;
    }
};

TEST_F(PaySheetLettersTest, TheCornersTurnTheLettersAndOnlyATypedNewLetterIsStored)
{
    LettersPage &letters = showLetters();
    EXPECT_EQ(field("Verwysing")->text(), "REF-1");
    const struct {
        QPoint at;
        const char *shown; // the reference shown afterwards
        Qt::CursorShape cursor;
    } clicks[] = {
        {{10, 340}, "REF-1", Qt::PointingHandCursor}, // on the first letter: nothing
        {{400, 340}, "REF-1", Qt::ArrowCursor},       // outside the corners: nothing
        {{720, 350}, "REF-2", Qt::PointingHandCursor},
        {{720, 350}, "", Qt::PointingHandCursor},     // past the last: a new empty letter
        {{735, 360}, "", Qt::PointingHandCursor},     // still that one
        {{10, 340}, "REF-2", Qt::PointingHandCursor}, // the untouched new letter is dropped
    };
    for (const auto &each : clicks) {
        QMouseEvent move(QEvent::MouseMove, each.at, letters.paper->mapToGlobal(each.at),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(letters.paper, &move);
        EXPECT_EQ(letters.paper->cursor().shape(), each.cursor) << each.at.x();
        QTest::mouseClick(letters.paper, Qt::LeftButton, {}, each.at);
        EXPECT_EQ(field("Verwysing")->text(), each.shown) << each.at.x() << "," << each.at.y();
    }
    EXPECT_EQ(storedLetters(1), 2);

    // A new letter typed on is stored for the employee shown when the page turns.
    QTest::mouseClick(letters.paper, Qt::LeftButton, {}, {720, 350});
    field("Verwysing")->setText("REF-3");
    letters.findChild<QPlainTextEdit *>("Brief")->setPlainText("Welkom by die span.");
    QTest::mouseClick(letters.paper, Qt::LeftButton, {}, {10, 340});
    EXPECT_EQ(field("Verwysing")->text(), "REF-2");
    EXPECT_EQ(storedLetters(1), 3);
    EXPECT_EQ(storedLetters(2), 1);

    // The letters follow the employee on the sheet.
    form->moveShown(&Table::next);
    EXPECT_EQ(field("Verwysing")->text(), "REF-9");

    const QDir folder(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(letters.grab().save(folder.filePath("pay_sheet_letters.png")));
}

TEST_F(PaySheetLettersTest, PrintLetterPutsTheLetterOnTheCompanysLetterhead)
{
    LettersPage &letters = showLetters();
    const QString pdf = QDir(payroll.fixture.root.path()).filePath("brief.pdf");
    letters.preview = [&pdf](const Report &letter) { writeReportPdf(letter, pdf); };
    letters.printLetter->click();
    const QString text = pdfText(pdf);
    for (const char *expected :
         {"Toetsplaas Boerdery", "Posbus 12", "Tel No: 021 555 0101", "Fax No: 021 555 0102",
          "Mr / Me Adams J", "Ref No: REF-1", "2025/03/14", "Bevordering",
          "U word bevorder tot voorman.", "Sincerely"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                  << text.toStdString();
    EXPECT_TRUE(pdfPageImage(pdf, 1).save(
        QDir(QCoreApplication::applicationDirPath()).filePath("pay_sheet_letter.png")));
}

} // namespace
} // namespace velder
