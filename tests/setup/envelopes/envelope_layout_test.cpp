// The envelope layout dialog: the posted employees offered, and the choice
// stored however the dialog closes, a reversed range as chosen.
#include "setup/envelopes/envelope_layout_dialog.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(EnvelopeLayout, ChoiceIsStoredByOkAndByTheCloseBox)
{
    PayrollFixture fixture;
    auto posted = fixture.openTable("Bstaat1");
    for (const auto &[number, name] : {std::pair{3, "Sipho"}, {1, "Anna"}, {3, "Sipho"}}) {
        posted->append();
        posted->field("Nommer").setInteger(number);
        posted->field("Naam").setString(name);
        posted->post();
    }
    for (bool byOk : {true, false}) {
        {
            EnvelopeLayoutDialog form(*fixture.session, *fixture.data);
            ASSERT_EQ(form.from->count(), 2);
            EXPECT_EQ(form.from->itemText(0), "1  Anna");
            form.layoutList->setCurrentText(byOk ? "A4 Loonstaat" : "2Koeverte op A4");
            form.from->setCurrentIndex(1);
            form.to->setCurrentIndex(0);
            if (byOk) {
                form.okButton->click();
            } else {
                form.show();
                form.close();
            }
        }
        auto company = fixture.openTable("FIRMA");
        EXPECT_EQ(company->field("Koevert").asString(), byOk ? "A4 Loonstaat" : "2Koeverte op A4");
        EXPECT_EQ(company->field("BKlok").asInteger(), 3);
        EXPECT_EQ(company->field("EKlok").asInteger(), 1);
    }
}

// The dialog says what it is for and what its list holds, in either language.
TEST(EnvelopeLayout, TitleAndLayoutLabelInTheProgramsLanguage)
{
    PayrollFixture fixture;
    for (const auto &[eng, title, label] : {std::tuple{false, "Vorige betaalstrokies", "Uitleg"},
                                            std::tuple{true, "Old payslips", "Layout"}}) {
        fixture.session->english = eng;
        EnvelopeLayoutDialog form(*fixture.session, *fixture.data);
        EXPECT_EQ(form.windowTitle(), title);
        const auto *rows = static_cast<QFormLayout *>(form.layout());
        const auto *caption = qobject_cast<QLabel *>(rows->labelForField(form.layoutList));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), label);
    }
}

// In English the list names the layouts in English; the company record keeps
// the stored name the payslips are printed by.
TEST(EnvelopeLayout, EnglishListStoresTheLayoutsOwnName)
{
    PayrollFixture fixture;
    fixture.session->english = true;
    {
        EnvelopeLayoutDialog form(*fixture.session, *fixture.data);
        QStringList shown;
        for (int item = 0; item < form.layoutList->count(); ++item)
            shown.append(form.layoutList->itemText(item));
        EXPECT_EQ(shown, QStringList({"A5 Pay envelope", "A4 Pay envelope", "A4 Wage sheet",
                                      "A4 Pay sheet", "2 Envelopes on A4"}));
        form.layoutList->setCurrentText("A4 Wage sheet");
        form.okButton->click();
    }
    auto company = fixture.openTable("FIRMA");
    EXPECT_EQ(company->field("Koevert").asString(), "A4 Loonstaat");
    EnvelopeLayoutDialog again(*fixture.session, *fixture.data);
    EXPECT_EQ(again.layoutList->currentText(), "A4 Wage sheet");
}

} // namespace
} // namespace velder
