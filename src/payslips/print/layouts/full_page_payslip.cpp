// Layout 1, the full-page payslip (`FR_A4Paysheet`, `FR_PDFPayslip`):
// positions in millimetres from the top of the block, 190 mm wide.
#include "payslips/print/layouts/payslip_blocks.h"

#include "payslips/print/payslip_sources.h"

namespace velder {

namespace {

constexpr double Width = 190;
constexpr double FullLine = 5;

const TextStyle Plain{9};
const TextStyle FullBold{10, true};
const TextStyle Heading{12, true};
const TextStyle Right{9, false, false, Qt::AlignRight};
const TextStyle Centred{9, false, false, Qt::AlignHCenter};

void fullText(LayoutBlock &block, double left, double top, double width, const QString &value,
              const TextStyle &style = Plain, bool visible = true)
{
    block.add(LayoutItem::textItem({left, top, width, FullLine}, value, style), visible);
}

void addTitleAndCompany(LayoutBlock &block, const PayslipSources &sources)
{
    fullText(block, 0, 0, 34, QStringLiteral("PAYSHEET"), {12, true, true, Qt::AlignHCenter});
    fullText(block, 36, 0, 117, sources.sheet(QStringLiteral("Naam")), FullBold);
    fullText(block, 155, 0, 14, sources.sheet(QStringLiteral("Alfanommer")),
             {10, true, false, Qt::AlignHCenter});
    fullText(block, 172, 0, 18, sources.sheet(QStringLiteral("Nommer")),
             {10, true, false, Qt::AlignHCenter});
    block.add(LayoutItem::pictureItem({0, 8, 35, 36}, sources.companyLogo()));
    fullText(block, 35, 8, 68, sources.company(QStringLiteral("FirmaNaam")), Heading);
    const QString lines[] = {
        sources.company(QStringLiteral("MaatskappyNo")),
        sources.company(QStringLiteral("Adreslyn1")) + QLatin1Char(' ') +
            sources.company(QStringLiteral("Adreslyn2")),
        sources.company(QStringLiteral("Adreslyn3")),
        sources.company(QStringLiteral("Adreslyn4")),
        QStringLiteral("Personnel Manager : ") + sources.company(QStringLiteral("Vraesteller")),
        QStringLiteral("UIF Number ") + sources.company(QStringLiteral("WVFNommer"))};
    double top = 14;
    for (const QString &line : lines) {
        fullText(block, 35, top, 68, line);
        top += FullLine;
    }
    fullText(block, 103, 8, 47, sources.sheet(QStringLiteral("Werkspan")),
             {11, true, false, Qt::AlignHCenter});
    fullText(block, 103, 14, 47,
             QStringLiteral("Postal code : ") + sources.company(QStringLiteral("Poskode")));
    fullText(block, 103, 19, 47,
             QStringLiteral("Tel : ") + sources.company(QStringLiteral("Telefoon")));
    block.add(LayoutItem::pictureItem({155, 8, 35, 36},
                                      sources.employeePicture(QStringLiteral("FotoKlein"))));
    block.add(LayoutItem::frameItem({50, 44, 90, 16}));
    fullText(block, 50, 49, 90, QStringLiteral("AFFIX HERE"), {18, false, false, Qt::AlignHCenter});
}

// A label with its value beside it in one of the three detail columns.
void detail(LayoutBlock &block, int column, double top, const QString &label, const QString &value,
            bool visible = true)
{
    const double left = column * 63.0;
    fullText(block, left, top, 30, label, Plain, visible);
    fullText(block, left + 30, top, 33, value, Plain, visible);
}

void addDetails(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules,
                bool pdf)
{
    const IdentityLine identity = identityLine(sources, FullPageIdentity);
    detail(block, 0, 60, QStringLiteral("Job description :"),
           sources.employee(QStringLiteral("Posbenaming")));
    detail(block, 1, 60, QStringLiteral("Tax no :"),
           sources.employee(QStringLiteral("Belasting nr")));
    fullText(block, 126, 60, 64, QStringLiteral("PAYMENT METHOD"), FullBold);
    detail(block, 0, 65, QStringLiteral("Pay period from :"),
           sources.company(QStringLiteral("BPerDatum")));
    detail(block, 1, 65, identity.label, identity.value);
    fullText(block, 126, 65, 64, sources.sheet(QStringLiteral("Betaalmetode")));
    detail(block, 0, 70, QStringLiteral("to :"), sources.company(QStringLiteral("EPerDatum")));
    detail(block, 1, 70, QStringLiteral("Available leave:"),
           sources.sheet(QStringLiteral("Verlofbal")), pdf || !rules.options.hideAvailableLeave);
    fullText(block, 126, 70, 64, sources.employee(QStringLiteral("Taknommer")));
    detail(block, 0, 75, QStringLiteral("Hours worked :"),
           sources.sheet(QStringLiteral("UreGewerk")));
    detail(block, 1, 75, QStringLiteral("Employment Date:"),
           sources.employee(QStringLiteral("Datum indiens")),
           pdf || !rules.options.hideEmploymentDate);
    fullText(block, 126, 75, 64, sources.employee(QStringLiteral("Bankrekeningnr")));
}

void addEarnings(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    fullText(block, 5, 83, 65, QStringLiteral("EARNINGS"), Heading);
    fullText(block, 87, 83, 27, QStringLiteral("AMOUNT"), {12, true, false, Qt::AlignRight});
    fullText(block, 116, 83, 28, QStringLiteral("TARIFF"), {12, true, false, Qt::AlignRight});
    fullText(block, 146, 83, 28, QStringLiteral("TOT-SUB"), {12, true, false, Qt::AlignRight});
    fullText(block, 177, 83, 11, QStringLiteral("N"), {12, true, false, Qt::AlignHCenter});
    for (int k = 1; k <= 10; ++k) {
        const double top = 91 + (k - 1) * FullLine;
        fullText(block, 5, top, 65, sources.sheet(QStringLiteral("Beskr%1").arg(k)));
        fullText(block, 87, top, 27, sources.sheet(QStringLiteral("Hoev%1").arg(k)), Right);
        fullText(block, 116, top, 28, sources.sheet(QStringLiteral("Tarief%1").arg(k)), Right);
        fullText(block, 146, top, 28, sources.sheet(QStringLiteral("Bedr%1").arg(k)), Right);
        fullText(block, 177, top, 11, rules.markers[k - 1], Centred);
    }
    fullText(block, 0, 143, 50, QStringLiteral("TAXABLE AMOUNT"), Heading);
    fullText(block, 50, 143, 40, moneyText(sources.sheetMoney(QStringLiteral("BelasbareBedr"))),
             Heading);
    fullText(block, 100, 143, 45, QStringLiteral("TOTAL PACKAGE"), Heading);
    fullText(block, 146, 143, 28, sources.sheet(QStringLiteral("TotVerd")),
             {12, true, false, Qt::AlignRight});
    fullText(block, 0, 152, 100, QStringLiteral("AMOUNT PAYABLE BEFORE DEDUCTIONS"), FullBold);
    fullText(block, 146, 152, 28, sources.sheet(QStringLiteral("Kontver")),
             {10, true, false, Qt::AlignRight});
}

void addDeductions(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    const TextStyle headingRight{12, true, false, Qt::AlignRight};
    fullText(block, 1, 161, 80, QStringLiteral("DEDUCTIONS"), Heading);
    fullText(block, 101, 161, 42, QStringLiteral("AMOUNT"), headingRight);
    fullText(block, 146, 161, 42, QStringLiteral("BALANCE"), headingRight,
             printsAnyBalance(rules.balances));
    for (int k = 1; k <= 10; ++k) {
        const double top = 172 + (k - 1) * FullLine;
        fullText(block, 1, top, 80, sources.sheet(QStringLiteral("ABeskr%1").arg(k)));
        fullText(block, 101, top, 42, sources.sheet(QStringLiteral("Bedrag%1").arg(k)), Right);
        fullText(block, 146, top, 42, deductionBalanceText(sources, k), Right,
                 rules.balances[k - 1]);
    }
    const std::pair<double, const char *> totals[] = {
        {224, "TOTAL DEDUCTIONS"}, {234, "NET CALCULATED"}, {240, "NET PAYABLE"}};
    const QString fields[] = {QStringLiteral("TotAft"), QStringLiteral("Netto"),
                              QStringLiteral("NKleing")};
    for (int i = 0; i < 3; ++i) {
        fullText(block, 1, totals[i].first, 80, QString::fromLatin1(totals[i].second), FullBold);
        fullText(block, 101, totals[i].first, 42, sources.sheet(fields[i]),
                 {10, true, false, Qt::AlignRight});
    }
}

void addReceipt(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    fullText(block, 0, 246, Width, sources.sheet(QStringLiteral("Koevert_boodskap")));
    fullText(block, 0, 251, Width, QStringLiteral("ACKNOWLEDGEMENT OF RECEIPT"),
             {10, true, false, Qt::AlignHCenter});
    fullText(block, 5, 256, 20, sources.sheet(QStringLiteral("Nommer")));
    fullText(block, 25, 256, 100, sources.sheet(QStringLiteral("Naam")));
    fullText(block, 146, 256, 28, sources.sheet(QStringLiteral("NKleing")), Right);
    fullText(block, 5, 265, 80, QStringLiteral("DATE : ") + printedDate(rules.printDate));
    fullText(block, 100, 265, 80, QStringLiteral("SIGNATURE"));
    block.add(LayoutItem::ruleItem(125, 269, 60));
    fullText(block, 5, 271, 120, QStringLiteral("APPROVAL : IMMEDIATE HEAD"));
}

} // namespace

void addFullPageBlock(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules,
                      bool pdf)
{
    if (!pdf)
        block.add(LayoutItem::frameItem({0, 0, Width, 277}));
    addTitleAndCompany(block, sources);
    addDetails(block, sources, rules, pdf);
    addEarnings(block, sources, rules);
    addDeductions(block, sources, rules);
    addReceipt(block, sources, rules);
}

} // namespace velder
