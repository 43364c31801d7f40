// The pay-data files, built line by line over the pay sheet and its employees.
#include "payslips/reports/pay_data_exports.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payslips/print/print_selection.h"
#include "payslips/print/text_line_pieces.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>

namespace velder {

namespace {

// Builds the text lines of one export and hands the written file to a program. payDataLines()
// starts with the headings from titleLines(), adds one rowLine() for each selected pay-sheet row
// with the matching employee record, and closes the ETI list with its count and total, which
// gather in a Walk on the way. The headings and the values come from two separate switches, so a
// column added, dropped or moved in one needs the same change in the other.
constexpr int AccountNameWidth = 20;

// Field names of the employee record, in the order of the evaluation headings in titleLines(). Two
// differ in wording: "Geestes" stands under "Geestes toestand" and "Betroubaar" under
// "Betroubaarheid".
const char *const EvaluationScores[] = {"Bekwaamheid", "Kwaliteit", "Werktempo", "Netheid",
                                        "Teenwoordig", "Gedrag",    "Houding",   "Lojaliteit",
                                        "Fisiek",      "Geestes",   "Betroubaar"};

// One row's values as texts: numbers with ".", dates as `dateLocale` writes them.
class RowText {
public:
    explicit RowText(const QLocale &dateLocale) : dateLocale_(dateLocale) {}

    RowText &operator<<(const SpreadsheetValue &value)
    {
        fields_.append(spreadsheetValueText(
            value, std::holds_alternative<QDate>(value) ? dateLocale_ : QLocale::c()));
        return *this;
    }
    QString line() const { return commaLine(fields_); }

private:
    // Kept as a reference, so the locale must outlive the row.
    const QLocale &dateLocale_;
    QStringList fields_;
};

QString flagText(bool set)
{
    return set ? QStringLiteral("True") : QStringLiteral("False");
}

// The names the clerk gave, as column headings: text, never formulas.
QStringList accountNames(Session &session, int first)
{
    // The name is cut to AccountNameWidth before spreadsheetText() treats it, so whatever that
    // adds is not cut off. The wages call this twice, from account 1 and from the one after
    // LastEarning, and both blocks get EarningAccountCount names.
    QStringList names;
    for (int account = first; account < first + EarningAccountCount; ++account)
        names.append(spreadsheetText(session.account(account).name.left(AccountNameWidth)));
    return names;
}

QStringList itemNames(const std::array<QString, 10> &names)
{
    QStringList headings;
    for (const QString &name : names)
        headings.append(spreadsheetText(name));
    return headings;
}

// The issued flags of items 1..10: `first`1 .. `rest`9 and `rest`0.
void addFlags(RowText &row, Table &master, const QString &first, const QString &rest)
{
    // The first flag has a prefix of its own because the clothing fields differ in case:
    // "BKlere1", then "Bklere2".
    row << flagText(master.field(first + u'1').asBool());
    // `item % 10` leaves 2 to 9 as they are and turns 10 into 0, so the last column reads
    // "Bklere0" or "Tool0".
    for (int item = 2; item <= 10; ++item)
        row << flagText(master.field(rest + QString::number(item % 10)).asBool());
}

// What one pass over the pay sheet gathers; the ETI figures stay at zero for the other four files.
struct Walk {
    QStringList lines;
    int etiCount = 0;
    Money etiTotal;
};

QStringList titleLines(DataModule &data, PayDataExport file, const IssuedItemNames &names,
                       const QLocale &dateLocale)
{
    Table &company = data.company;
    company.first();
    const auto periodLine = [&](const QString &title) {
        return commaLine({title, QStringLiteral("Vanaf datum:"),
                          spreadsheetValueText(company.field("BPerDatum").asDate(), dateLocale),
                          QStringLiteral("Tot datum:"),
                          spreadsheetValueText(company.field("EPerDatum").asDate(), dateLocale)});
    };
    Session &session = data.session();
    switch (file) {
    case PayDataExport::Wages:
        return {
            periodLine(QStringLiteral("Lone en Salarisse")),
            commaLine(QStringList{QStringLiteral("Nommer"), QStringLiteral("Naam")} +
                      accountNames(session, 1) +
                      QStringList{QStringLiteral("Bruto"), QStringLiteral("Kontantverdienste")} +
                      accountNames(session, AccountRole::LastEarning + 1) +
                      QStringList{QStringLiteral("Netto Kontant"), QStringLiteral("Ure gewerk")})};
    case PayDataExport::EtiList:
        // Already joined with commas; passed through commaLine() as one text it would be quoted
        // into a single field.
        return {periodLine(QStringLiteral("ETI verslag")),
                QStringLiteral("Number,Name,Acc1,Acc2,Acc3,Acc4,Acc5,Acc6,Acc7,Acc8,Acc9,Acc10,"
                               "Total,ETI amount,DOB,Age,DateEnrolled,Post,ETICandidate")};
    case PayDataExport::Clothing:
        return {
            commaLine(QStringList{QStringLiteral("Nommer"), QStringLiteral("Naam"),
                                  QStringLiteral("Oorpakgrootte"), QStringLiteral("Skoengrootte")} +
                      itemNames(names.clothing))};
    case PayDataExport::Tools:
        return {commaLine(QStringList{QStringLiteral("Nommer"), QStringLiteral("Naam")} +
                          itemNames(names.tools))};
    case PayDataExport::Evaluation:
        // The third column carries the competence score.
        return {QStringLiteral("Nommer,Naam,Bekwaamheid,Kwaliteit,Werktempo,Netheid,Teenwoordig,"
                               "Gedrag,Houding,Lojaliteit,Fisiek,Geestes toestand,Betroubaarheid")};
    }
    // Reached only by a value outside the enum.
    return {};
}

// The line of the pay sheet's current row; `master` is on his employee record.
QString rowLine(PayDataExport file, Table &paySheet, Table &master, const QLocale &dateLocale,
                Walk &walk)
{
    const PaySheetLineFields &lines = paySheetLineFields();
    RowText row(dateLocale);
    row << paySheet.field("Nommer").asInteger() << paySheet.field("Naam").asString();
    switch (file) {
    case PayDataExport::Wages:
        // These amounts stand under the names from account 1 on, and the `Bedrag` ones below under
        // the names after LastEarning.
        for (const QString &field : lines.lineAmounts)
            row << paySheet.field(field).asMoney();
        row << paySheet.field("TotVerd").asMoney() << paySheet.field("Kontver").asMoney();
        for (const QString &field : lines.Bedrag)
            row << paySheet.field(field).asMoney();
        row << paySheet.field("NKleing").asMoney() << paySheet.field("UreGewerk").asFloat();
        break;
    case PayDataExport::EtiList: {
        for (const QString &field : lines.lineAmounts)
            row << paySheet.field(field).asMoney();
        const Money eti = paySheet.field("ETI").asMoney();
        row << paySheet.field("TotVerd").asMoney() << eti << master.field("Geboortedatum").asDate()
            << master.field("Ouderdom1").asFloat() << master.field("Datum indiens").asDate()
            << master.field("Posbenaming").asString()
            << flagText(master.field("ETICandidate").asBool());
        // Only an amount above zero counts, though the row is written either way: ETI of 500, 0
        // and 250 gives a count of 2 and a total of 750.
        if (eti > Money()) {
            ++walk.etiCount;
            walk.etiTotal += eti;
        }
        break;
    }
    case PayDataExport::Clothing:
        row << master.field("Oorpakgrootte").asString() << master.field("Skoengrootte").asString();
        addFlags(row, master, QStringLiteral("BKlere"), QStringLiteral("Bklere"));
        break;
    case PayDataExport::Tools:
        addFlags(row, master, QStringLiteral("Tool"), QStringLiteral("Tool"));
        break;
    case PayDataExport::Evaluation:
        for (const char *score : EvaluationScores)
            row << master.field(QString::fromLatin1(score)).asInteger();
        break;
    }
    return row.line();
}

// For these two payDataLines() adds the condition on `Betaal`; the other three files take unpaid
// rows too.
bool paidOnly(PayDataExport file)
{
    return file == PayDataExport::Wages || file == PayDataExport::EtiList;
}

} // namespace

QString payDataFileName(PayDataExport file)
{
    switch (file) {
    case PayDataExport::Wages:
        return QStringLiteral("Lone.csv");
    case PayDataExport::EtiList:
        return QStringLiteral("LoneETI.csv");
    case PayDataExport::Clothing:
        return QStringLiteral("Klerasie.csv");
    case PayDataExport::Tools:
        return QStringLiteral("Tools.csv");
    case PayDataExport::Evaluation:
        return QStringLiteral("Evaluasie.csv");
    }
    return {};
}

QStringList payDataLines(DataModule &data, PayDataExport file, const IssuedItemNames &names,
                         const QLocale &dateLocale)
{
    ScopedOpen masterOpen(data.employees);
    Walk walk;
    walk.lines = titleLines(data, file, names, dateLocale);
    const PrintRanges ranges = printRanges(data);
    Filter selection = rangeSelection(ranges);
    if (paidOnly(file))
        selection.andWhere(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal"));
    Table &master = data.employees;
    withPaySheetSelection(data, selection, [&] {
        // There is no first() here: the loop relies on withPaySheetSelection() to start it on the
        // first selected row.
        for (Table &paySheet = data.paySheet; !paySheet.eof(); paySheet.next()) {
            // The master follows the pay sheet while it is open; found here otherwise.
            const qint64 number = paySheet.field("Nommer").asInteger();
            // isEmpty() comes before the field is read, and locate() runs only when the master is
            // not yet on this number.
            const bool found =
                (!master.isEmpty() && master.field("Nommer").asInteger() == number) ||
                master.locate({QStringLiteral("Nommer")}, {number});
            // One missing record ends the whole export. exportPayData() writes only after all
            // lines are built, so no half-filled file results and an older one stays as it was.
            if (!found)
                throw Error(QStringLiteral("%1: employee %2 has no employee record.")
                                .arg(payDataFileName(file))
                                .arg(number));
            walk.lines.append(rowLine(file, paySheet, master, dateLocale, walk));
        }
    });
    // Two lines, a heading and its values, written even when no employee has ETI; the count is
    // then 0.
    if (file == PayDataExport::EtiList)
        walk.lines.append(
            {QStringLiteral("Number of ETI employee,Total Amount"),
             QStringLiteral("%1,R %2").arg(walk.etiCount).arg(fixedAmount(walk.etiTotal, 12))});
    return walk.lines;
}

void exportPayData(Session &session, DataModule &data, DocumentOpener &opener, PayDataExport file,
                   const IssuedItemNames &names)
{
    const QString path = QDir(session.payrollFolder).filePath(payDataFileName(file));
    writeAnsiLines(path, payDataLines(data, file, names));
    // By now the file is written, so this error means only that it was not opened; the file stays
    // in the payroll folder.
    if (!opener.open(path))
        throw Error(notOpenedText(path));
}

} // namespace velder
