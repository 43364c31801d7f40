// The certificate's layout: a heading, the employer, the employee, the
// benefits and the deductions, each a list of captions and values.
#include "returns/namibia/namibian_certificate.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"

#include <memory>

namespace velder {

namespace {

// Lays out one landscape page for each pay-sheet row, with a centred heading, employer and
// employee on the left, and benefits and deductions on the right. namibianCertificates walks its
// own cursor over the pay sheet and looks up the employee and the code row by number. The add
// functions then write through a Column, which keeps the next free height. Amounts are printed as
// stored, with no arithmetic here, so the processing run has to come first. Measures are in
// millimetres.
constexpr double PageWidthMm = 277;
constexpr double LineMm = 4.5;
constexpr double CaptionMm = 62;
constexpr double ValueMm = 70;

const TextStyle Heading{12, true, false, Qt::AlignHCenter};
const TextStyle Section{9, true};
const TextStyle Plain{8};
const TextStyle Amount{8, false, false, Qt::AlignRight};

// Captions and values written down one column of the page.
class Column {
public:
    // The block is held by reference, so a Column must not outlive it. Each call to section or
    // line moves top_ down, which makes the order of calls the order on the page.
    Column(LayoutBlock &block, double left, double top) : block_(block), left_(left), top_(top) {}

    void section(const QString &caption)
    {
        // Half a line of space goes above each section title, so a section takes 2.25 + 4.5 = 6.75
        // mm in all.
        top_ += LineMm / 2;
        block_.add(
            LayoutItem::textItem({left_, top_, CaptionMm + ValueMm, LineMm}, caption, Section));
        top_ += LineMm;
    }
    void line(const QString &caption, const QString &value, const TextStyle &style = Plain)
    {
        // The caption keeps the Plain style; the style argument changes the value alone, for
        // instance to set amounts to the right. A line at 21 mm leaves the next one at 25.5 mm.
        block_.add(LayoutItem::textItem({left_, top_, CaptionMm, LineMm}, caption, Plain));
        block_.add(LayoutItem::textItem({left_ + CaptionMm, top_, ValueMm, LineMm}, value, style));
        top_ += LineMm;
    }

private:
    LayoutBlock &block_;
    double left_;
    double top_;
};

QString text(Table &table, const char *field)
{
    return table.field(QString::fromLatin1(field)).asString();
}

QString amount(Table &codes, const char *field)
{
    // Two decimals are printed for every amount, so an income code already cut to whole dollars
    // still ends in .00.
    return codes.field(QString::fromLatin1(field)).asMoney().toString(2);
}

QString dateText(Table &table, const char *field)
{
    // An invalid date gives an empty string in Qt, so an open end of service prints as a blank
    // value.
    return table.field(QString::fromLatin1(field)).asDate().toString(QStringLiteral("yyyy/MM/dd"));
}

void addHeading(LayoutBlock &block, Table &company)
{
    const QStringList lines = {QStringLiteral("REPUBLIC OF NAMIBIA - MINISTRY OF FINANCE"),
                               QStringLiteral("EMPLOYEE'S TAX CERTIFICATE"),
                               QStringLiteral("YEAR OF ASSESSMENT ") +
                                   text(company, "Belastingjaar")};
    // The three lines start at 0, 6 and 12 mm and end at 18, which leaves room for the rule at 19
    // and the columns from 21.
    for (int i = 0; i < lines.size(); ++i)
        block.add(LayoutItem::textItem({0, i * 6.0, PageWidthMm, 6}, lines[i], Heading));
    block.add(LayoutItem::ruleItem(0, 19, PageWidthMm));
}

void addEmployee(Column &column, Table &company, Table &employee)
{
    column.section(QStringLiteral("  EMPLOYER DETAILS"));
    column.line(QStringLiteral("Registered name of Employer"), text(company, "FirmaNaam"));
    column.line(QStringLiteral("Employers Firm Identification No"), text(company, "LBSnommer"));
    column.section(QStringLiteral("  EMPLOYEE DETAILS"));
    column.line(QStringLiteral("INCOME TAX REF."), text(employee, "Belasting nr"));
    column.line(QStringLiteral("SURNAME AND INITIALS"), text(employee, "Van & voorletters"));
    column.line(QStringLiteral("INITIALS SPOUS"), text(employee, "Naasbestaande"));
    column.line(QStringLiteral("IDENTITY NO"), text(employee, "ID nommer"));
    column.line(QStringLiteral("POSTAL ADDRESS"), text(employee, "Posadreslyn1"));
    // Empty address lines are still written, so the captions below stay at the same height on
    // every page.
    for (const char *line : {"Posadreslyn2", "Posadreslyn3", "Posadreslyn4"})
        column.line(QString(), text(employee, line));
    column.line(QStringLiteral("RESIDENTIAL ADDRESS"),
                text(employee, "ResStreetnr") + u' ' + text(employee, "ResStreet"));
    for (const char *line : {"ResSuburb", "ResCity"})
        column.line(QString(), text(employee, line));
    // For an employee whose kind was set by the processing run, these are the dates it clamped to
    // the financial year and stored in the master.
    column.line(QStringLiteral("DATE EMPLOYED FROM"), dateText(employee, "Datum indiens"));
    column.line(QStringLiteral("TO"), dateText(employee, "Datum ontslag"));
}

void addBenefits(Column &column, Table &codes, MedicalAidLines medicalAid)
{
    column.section(QStringLiteral("BENEFITS AND REMUNERATION"));
    // A null field prints the caption with an empty value, as for "Other Income". The medicalAid
    // flag marks a row that appears only in the layout with medical aid.
    struct Benefit {
        const char *caption;
        const char *field;
        bool medicalAid = false;
    };
    const Benefit benefits[] = {{" Salary, wages", "C3601"},
                                {" Commision", "C3606"},
                                {" Tax value free Housing", "C3805"},
                                {" Tax value of housing allowance", "C3602"},
                                {" Mortage bond subsisies", "C3603"},
                                {" Entertainment Allowance", "C3604"},
                                {" Vehicle subsidies", "C3605"},
                                {" Tax value of company vehicles", "C3816"},
                                {" Travelling Allowance", "C3701"},
                                {" Other Allowance", "C3713"},
                                {" Other Income", nullptr},
                                {" Provident Fund Refund", "C3607"},
                                {" Medical Aid Contributions", "C3810", true},
                                {" GROSS REMUNERATION", "T3699"}};
    // Leaving out the medical-aid row does not change the gross, because T3699 is printed as
    // stored and includes C3810 in both layouts.
    for (const Benefit &benefit : benefits)
        if (!benefit.medicalAid || medicalAid == MedicalAidLines::With)
            column.line(QString::fromLatin1(benefit.caption),
                        benefit.field ? amount(codes, benefit.field) : QString(), Amount);
}

void addDeductions(Column &column, Table &codes, MedicalAidLines medicalAid)
{
    column.section(QStringLiteral("DEDUCTION"));
    struct Fund {
        const char *name;
        const char *number;
        const char *yearly;
        const char *code;
    };
    const Fund funds[] = {
        {"Pension Fund Name", "Registration No", "Annual Contribution", "4472"},
        {"Provident Fund Name", "Registration No", "Annual Contribution", "4473"},
        {"Retirement Fund Name", "Registration No", "Annual Contribution", "4475"},
        {"Assurance Co Name", "Study No", "Annual Premium", "4474"}};
    // Each fund takes three lines from fields that share its code: for 4472 these are N4472, R4472
    // and D4472. The first two are typed on the page and the third comes from the processing run.
    for (const Fund &fund : funds) {
        const QString code = QString::fromLatin1(fund.code);
        column.line(QString::fromLatin1(fund.name), codes.field(u'N' + code).asString());
        column.line(QString::fromLatin1(fund.number), codes.field(u'R' + code).asString());
        column.line(QString::fromLatin1(fund.yearly),
                    codes.field(u'D' + code).asMoney().toString(2), Amount);
    }
    // This total already contains PAYE and the medical-aid deduction, so the lines after it show
    // parts of it and are not to be added on.
    column.line(QStringLiteral("TOTAL DEDUCTIONS"), amount(codes, "T4497"), Amount);
    column.line(QStringLiteral("PAYE DEDUCTED"), amount(codes, "D4101"), Amount);
    if (medicalAid == MedicalAidLines::With)
        column.line(QStringLiteral("Medical Aid Deductions"), amount(codes, "D4005"), Amount);
}

// A view of its own over `view`'s table, on `index`.
Table &openCursor(std::unique_ptr<Table> &cursor, DataModule &data, const Table &view,
                  const QString &index)
{
    // A separate cursor lets the loop and the lookups move without disturbing the record the user
    // has on screen. The caller's unique_ptr owns the table, and the returned reference is good
    // only as long as that pointer holds it.
    cursor = std::make_unique<Table>(data.session().databases, view.definition());
    cursor->setDatabaseFolder(view.databaseFolder());
    cursor->setIndexName(index);
    cursor->open();
    return *cursor;
}

} // namespace

PositionedDocument namibianCertificates(DataModule &data, MedicalAidLines medicalAid)
{
    const QString name = medicalAid == MedicalAidLines::With ? QStringLiteral("FR_NamIrp5MA")
                                                             : QStringLiteral("FR_NamIrp5");
    PositionedLayout layout{name, A4Landscape, 10, 190, {}};
    // The company table is used directly and not through a cursor of its own; its first record
    // supplies the employer details for all pages.
    const ScopedOpen company(data.company);
    data.company.first();
    std::unique_ptr<Table> sheetCursor, employeeCursor, codeCursor;
    // The index gives the order of the pages here; for the other two cursors it is the key that
    // findKey searches, so each must be an index on the employee number.
    Table &sheets = openCursor(sheetCursor, data, data.paySheet, QStringLiteral("Numeries"));
    Table &employees =
        openCursor(employeeCursor, data, data.employees, QStringLiteral("SNumeries"));
    Table &codes = openCursor(codeCursor, data, data.namibianCodes, QStringLiteral("namorder"));
    for (sheets.first(); !sheets.eof(); sheets.next()) {
        const qint64 number = sheets.field(QStringLiteral("Nommer")).asInteger();
        // A failed lookup does not drop the page: the heading is still printed and the column
        // without a record stays empty.
        const bool hasEmployee = employees.findKey({number});
        const bool hasCodes = codes.findKey({number});
        LayoutBlock &block = layout.addBlock();
        addHeading(block, data.company);
        Column left(block, 0, 21);
        if (hasEmployee)
            addEmployee(left, data.company, employees);
        // The right column starts at 277 / 2 + 4 = 142.5 mm, 10.5 mm clear of the left one, which
        // ends at 132. It ends at 274.5, inside the page width. With medical aid its lines reach
        // down to 165 mm.
        Column right(block, PageWidthMm / 2 + 4, 21);
        if (hasCodes) {
            addBenefits(right, codes, medicalAid);
            addDeductions(right, codes, medicalAid);
        }
    }
    return {QStringLiteral("Namibia IRP5"), {layout}};
}

} // namespace velder
