// The Namibian tax certificate: one landscape page per pay-sheet row, with the
// employee's codes where he has a row of them; FR_NamIrp5 and, with the two
// medical-aid lines, FR_NamIrp5MA.
#include "platform/report/positioned_layout_gui.h"
#include "returns/namibia/namibian_certificate.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct CertificatePayroll {
    CertificatePayroll()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("FirmaNaam").setString(QStringLiteral("Kalahari Boerdery"));
        company->field("Belastingjaar").setFloat(2027);
        company->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(employee.number);
            paySheet->post();
        }
        // A Namibian tax number has 8 digits; this one begins with 0.
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {2});
        master->edit();
        master->field("Belasting nr").setString(QStringLiteral("01234567"));
        master->post();
        auto codes = fixture.openTable(QStringLiteral("NamKodes"));
        codes->append();
        codes->field("Empl").setInteger(2);
        codes->field("C3601").setMoney(rands("12345.60"));
        codes->field("C3810").setMoney(rands("811.00"));
        codes->field("T3699").setMoney(rands("13156.00"));
        codes->field("N4472").setString(QStringLiteral("Staatspensioen"));
        codes->field("D4101").setMoney(rands("1500.00"));
        codes->field("D4005").setMoney(rands("400.00"));
        codes->post();
    }

    PayrollFixture fixture;
};

TEST(NamibianCertificate, OneLandscapePagePerPaySheetRowWithTheEmployeesCodes)
{
    CertificatePayroll payroll;
    const struct {
        MedicalAidLines medicalAid;
        const char *name;
    } layouts[] = {{MedicalAidLines::Without, "FR_NamIrp5"},
                   {MedicalAidLines::With, "FR_NamIrp5MA"}};
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.name);
        const PositionedDocument document =
            namibianCertificates(*payroll.fixture.data, l.medicalAid);
        ASSERT_EQ(document.layouts.size(), 1);
        EXPECT_EQ(document.layouts[0].title, l.name);
        const QList<LayoutBlock> &blocks = document.layouts[0].blocks;
        ASSERT_EQ(blocks.size(), 3);
        EXPECT_TRUE(blocks[1].visibleTexts().contains("Botha P"));
        EXPECT_TRUE(blocks[1].visibleTexts().contains("12345.60"));
        EXPECT_TRUE(blocks[1].visibleTexts().contains("Staatspensioen"));
        EXPECT_TRUE(blocks[1].visibleTexts().contains("01234567"));
        EXPECT_FALSE(blocks[0].visibleTexts().contains("12345.60"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("namibia.pdf"));
        writePositionedPdf(document, path);
        EXPECT_EQ(pdfPageCount(path), 3);
        const QSizeF page = pdfPageSizeMm(path);
        EXPECT_NEAR(page.width(), 297, 1);
        EXPECT_NEAR(page.height(), 210, 1);
        const QString text = pdfText(path);
        for (const char *shown :
             {"REPUBLIC OF NAMIBIA - MINISTRY OF FINANCE", "EMPLOYEE'S TAX CERTIFICATE",
              "YEAR OF ASSESSMENT 2027", "EMPLOYER DETAILS", "Kalahari Boerdery",
              "EMPLOYEE DETAILS", "SURNAME AND INITIALS", "Botha P", "GROSS REMUNERATION",
              "13156.00", "PAYE DEDUCTED", "1500.00"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
        const bool medicalAid = l.medicalAid == MedicalAidLines::With;
        EXPECT_EQ(text.contains("Medical Aid Contributions"), medicalAid);
        EXPECT_EQ(text.contains("Medical Aid Deductions"), medicalAid);
        EXPECT_EQ(text.contains("811.00"), medicalAid);
    }
}

} // namespace
} // namespace velder
