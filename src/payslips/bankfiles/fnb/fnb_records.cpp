// The FNB record tables.
#include "payslips/bankfiles/fnb/fnb_records.h"

#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_file_writer.h"
#include "platform/error.h"

#include <QDate>

namespace velder {

namespace {

// Builds the lines of the three FNB files from tables of fields, each giving a first position, a
// width, a routine and the literal text or the name of a value. fnbLines gathers the named values
// in one map, checks the company's account and then picks the layouts for the kind of file;
// detailLines adds the values of each payment to its own copy of the map. FnbBoxes::faults holds
// the rules for the typed values and has to be asked beforehand, since fnbLines does not call it.
constexpr FieldLayout TransmissionHeaderFields[] = {
    {1, 14, Routine::Literal, "021001        "},
    {15, 4, Routine::Verbatim, "user code"},
    {19, 4, Routine::Literal, "0021"},
    {23, 6, Routine::Verbatim, "creation date"},
    {29, 6, Routine::Verbatim, "last action date"},
    {35, 22, Routine::Literal, "000118000180MAGTAPE   "},
    {57, 124, Routine::Blanks},
};

// The last action date stands twice, at 13 and at 25, with the first action date between them.
constexpr FieldLayout UserHeaderFields[] = {
    {1, 2, Routine::Literal, "04"},
    {3, 4, Routine::Verbatim, "user code"},
    {7, 6, Routine::Verbatim, "creation date"},
    {13, 6, Routine::Verbatim, "last action date"},
    {19, 6, Routine::Verbatim, "first action date"},
    {25, 6, Routine::Verbatim, "last action date"},
    {31, 6, Routine::Literal, "000001"},
    {37, 4, Routine::Verbatim, "generation number"},
    {41, 10, Routine::Verbatim, "type of service"},
    {51, 130, Routine::Blanks},
};

// Positions 1 to 70 and 131 to 180: the PACS and Enterprise detail records alike.
constexpr FieldLayout FnbDetailStart[] = {
    {1, 2, Routine::Literal, "10"},
    {3, 6, Routine::Digits, "company branch code"},
    {9, 11, Routine::Digits, "company account number"},
    {20, 4, Routine::Verbatim, "user code"},
    {24, 6, Routine::Number, "sequence number"},
    {30, 6, Routine::Digits, "branch code"},
    {36, 11, Routine::Digits, "account number"},
    {47, 1, Routine::Literal, "1"},
    {48, 11, Routine::CentsBlankFilled, "amount"},
    {59, 6, Routine::Verbatim, "first action date"},
    {65, 2, Routine::Verbatim, "entry class"},
    {67, 4, Routine::Literal, "0000"},
};

// Starts at 131, so whatever is joined before it must fill the record up to position 130.
constexpr FieldLayout FnbDetailEnd[] = {
    {131, 20, Routine::Zeros},
    {151, 16, Routine::Blanks},
    {167, 2, Routine::Literal, "21"},
    {169, 12, Routine::Blanks},
};

// The employee's name goes in twice, in a field of 10 at 91 and in one of 30 at 101.
constexpr FieldLayout PacsDetailMiddle[] = {
    {71, 10, Routine::Text, "company name"},
    {81, 10, Routine::Text, "own reference"},
    {91, 10, Routine::Text, "name"},
    {101, 30, Routine::Text, "name"},
};

// Fills the same 60 positions as the PACS middle, 71 to 130: 30 + 15 + 15. Changing one width
// means changing another, or the shared end no longer meets it.
constexpr FieldLayout EnterpriseDetailMiddle[] = {
    {71, 30, Routine::Text, "recipient reference"},
    {101, 15, Routine::Text, "name"},
    {116, 15, Routine::Blanks},
};

// The parts must be joined in order of position, since each field carries its own absolute place
// in the record.
constexpr auto PacsDetailFields = joined(FnbDetailStart, PacsDetailMiddle, FnbDetailEnd);
constexpr auto EnterpriseDetailFields =
    joined(FnbDetailStart, EnterpriseDetailMiddle, FnbDetailEnd);

// The company's branch and account stand here twice: at 3 and 9 as in a detail record, and again
// at 30 and 36, where a detail has the employee's. The amount is the total of all details.
constexpr FieldLayout PacsContraFields[] = {
    {1, 2, Routine::Literal, "12"},
    {3, 6, Routine::Digits, "company branch code"},
    {9, 11, Routine::Digits, "company account number"},
    {20, 4, Routine::Verbatim, "user code"},
    {24, 6, Routine::Number, "contra sequence number"},
    {30, 6, Routine::Digits, "company branch code"},
    {36, 11, Routine::Digits, "company account number"},
    {47, 1, Routine::Literal, "1"},
    {48, 11, Routine::CentsBlankFilled, "total"},
    {59, 6, Routine::Verbatim, "first action date"},
    {65, 2, Routine::Literal, "10"},
    {67, 4, Routine::Literal, "0000"},
    {71, 10, Routine::Text, "company name"},
    {81, 6, Routine::Literal, "CONTRA"},
    {87, 14, Routine::Blanks},
    {101, 30, Routine::Text, "company name"},
    {131, 50, Routine::Blanks},
};

// The total is written twice, at 49 and at 61. The hash total is taken verbatim, so fnbHashTotal
// must deliver exactly the 12 characters of the field.
constexpr FieldLayout PacsUserTrailerFields[] = {
    {1, 2, Routine::Literal, "92"},
    {3, 4, Routine::Verbatim, "user code"},
    {7, 6, Routine::Literal, "000001"},
    {13, 6, Routine::Number, "contra sequence number"},
    {19, 6, Routine::Verbatim, "first action date"},
    {25, 6, Routine::Verbatim, "last action date"},
    {31, 6, Routine::Literal, "000001"},
    {37, 6, Routine::Number, "pay-sheet rows"},
    {43, 6, Routine::Literal, "000001"},
    {49, 12, Routine::CentsBlankFilled, "total"},
    {61, 12, Routine::CentsBlankFilled, "total"},
    {73, 12, Routine::Verbatim, "hash total"},
    {85, 96, Routine::Blanks},
};

// Repeats positions 1 to 56 of the transmission header, except that it opens with "94" instead of
// "02". A change to one of those fields belongs in both tables.
constexpr FieldLayout TransmissionTrailerFields[] = {
    {1, 14, Routine::Literal, "941001        "},
    {15, 4, Routine::Verbatim, "user code"},
    {19, 4, Routine::Literal, "0021"},
    {23, 6, Routine::Verbatim, "creation date"},
    {29, 6, Routine::Verbatim, "last action date"},
    {35, 22, Routine::Literal, "000118000180MAGTAPE   "},
    {57, 6, Routine::Literal, "000003"},
    {63, 6, Routine::Number, "record count"},
    {69, 6, Routine::Literal, "000004"},
    {75, 106, Routine::Blanks},
};

// The creation date is the only typed value here; the rest is filled with zeros.
constexpr FieldLayout AcbUserHeaderFields[] = {
    {1, 2, Routine::Literal, "04"},
    {3, 16, Routine::Zeros},
    {19, 6, Routine::Verbatim, "creation date"},
    {25, 156, Routine::Zeros},
};

// The sequence number is 10 wide and takes positions 20 to 29, which the offline-capture detail
// divides between the user code and a 6-digit number. Unused stretches are zeros, not blanks.
constexpr FieldLayout AcbDetailFields[] = {
    {1, 2, Routine::Literal, "10"},
    {3, 6, Routine::Digits, "company branch code"},
    {9, 11, Routine::Digits, "company account number"},
    {20, 10, Routine::Number, "sequence number"},
    {30, 6, Routine::Digits, "branch code"},
    {36, 11, Routine::Digits, "account number"},
    {47, 1, Routine::Verbatim, "account type"},
    {48, 11, Routine::Cents, "amount"},
    {59, 12, Routine::Zeros},
    {71, 20, Routine::Text, "recipient reference"},
    {91, 10, Routine::Zeros},
    {101, 15, Routine::Text, "name"},
    {116, 65, Routine::Zeros},
};

constexpr FieldLayout AcbTrailerFields[] = {
    {1, 2, Routine::Literal, "92"},
    {3, 70, Routine::Zeros},
    {73, 12, Routine::CentsBlankFilled, "total"},
    {85, 96, Routine::Zeros},
};

// The first two characters come from the caller, so one layout serves each record that holds
// nothing but its kind.
constexpr FieldLayout ZeroFilledFields[] = {
    {1, 2, Routine::Verbatim, "record kind"},
    {3, 178, Routine::Zeros},
};

// A real date written yymmdd, in this century.
bool isDate(const QString &text)
{
    // The pattern comes first because toInt would also accept a sign or a leading blank. QDate
    // then tests the calendar: "240229" passes, while "230229" fails because 2023 has no 29
    // February.
    return matchesWhole(text, QStringLiteral("[0-9]{6}")) &&
           QDate(2000 + text.left(2).toInt(), text.mid(2, 2).toInt(), text.right(2).toInt())
               .isValid();
}

QString zeroFilled(const char *kind)
{
    return buildRecord(ZeroFilledRecord,
                       {{QStringLiteral("record kind"), QString::fromLatin1(kind)}});
}

// The values every record of the offline-capture files may take.
RecordValues sheetValues(const FnbBoxes &boxes, const CompanyBank &company)
{
    // The keys must be spelled exactly as the value names in the field tables. The account type is
    // the first character of the entry class, which for an ACB file is the whole of it. Both
    // references are put in capitals here, so the layouts get them ready; the company name is left
    // as it is.
    return {{QStringLiteral("user code"), boxes.userCode},
            {QStringLiteral("creation date"), boxes.creationDate},
            {QStringLiteral("first action date"), boxes.firstActionDate},
            {QStringLiteral("last action date"), boxes.lastActionDate},
            {QStringLiteral("generation number"), boxes.generation},
            {QStringLiteral("type of service"), boxes.typeOfService},
            {QStringLiteral("entry class"), boxes.entryClass},
            {QStringLiteral("account type"), boxes.entryClass.left(1)},
            {QStringLiteral("own reference"), boxes.ownReference.toUpper()},
            {QStringLiteral("recipient reference"), boxes.recipientReference.toUpper()},
            {QStringLiteral("company branch code"), company.branchCode},
            {QStringLiteral("company account number"), company.accountNumber},
            {QStringLiteral("company name"), company.name}};
}

// Takes the values by copy, so what is set for a payment does not reach the caller's map. Each
// turn overwrites the same five entries, which keeps one employee's data out of the next record.
// No rows give no lines.
QStringList detailLines(const RecordLayout &layout, RecordValues values,
                        const QList<PaymentRow> &rows)
{
    QStringList lines;
    for (const PaymentRow &row : rows) {
        values[QStringLiteral("sequence number")] = row.position;
        values[QStringLiteral("branch code")] = row.branchCode;
        values[QStringLiteral("account number")] = row.accountNumber;
        values[QStringLiteral("amount")] = row.amount;
        values[QStringLiteral("name")] = row.surnameAndInitials;
        // Passing who() along lets an error about a field name the employee it belongs to.
        lines.append(buildRecordFor(row.who(), layout, values));
    }
    return lines;
}

Money totalOf(const QList<PaymentRow> &rows)
{
    Money total;
    for (const PaymentRow &row : rows)
        total += row.amount;
    return total;
}

// The company's account is in every detail record and is what the contra debits.
void checkCompanyAccount(const CompanyBank &company)
{
    // The widths are read from the PACS detail for all three kinds. That holds because the
    // Enterprise detail shares its start and the ACB detail gives the branch 6 and the account 11
    // places too.
    checkCompanyAccountNumber(company, fieldNamed(PacsDetail, "company account number").width);
    checkCompanyBranchCode(company, fieldNamed(PacsDetail, "company branch code").width);
}

} // namespace

// In each of these layouts the last field must end at position 180. The transmission header, for
// instance, ends with 124 blanks from 57, and 57 + 124 - 1 = 180.
const RecordLayout FnbTransmissionHeader{"transmission header", 180, TransmissionHeaderFields};
const RecordLayout FnbUserHeader{"user header", 180, UserHeaderFields};
const RecordLayout PacsDetail{"detail", 180, PacsDetailFields};
const RecordLayout PacsContra{"contra", 180, PacsContraFields};
const RecordLayout PacsUserTrailer{"user trailer", 180, PacsUserTrailerFields};
const RecordLayout FnbTransmissionTrailer{"transmission trailer", 180, TransmissionTrailerFields};
const RecordLayout EnterpriseDetail{"detail", 180, EnterpriseDetailFields};
const RecordLayout AcbUserHeader{"user header", 180, AcbUserHeaderFields};
const RecordLayout AcbDetail{"detail", 180, AcbDetailFields};
const RecordLayout AcbTrailer{"trailer", 180, AcbTrailerFields};
const RecordLayout ZeroFilledRecord{"fixed", 180, ZeroFilledFields};

// The trailing blanks belong to the values: the user header takes the service verbatim into a
// field of 10, and faults compares the box with these texts blanks and all.
const QStringList FnbServices{QStringLiteral("SAMEDAY   "), QStringLiteral("ONE_DAY   "),
                              QStringLiteral("TWO_DAY   "), QStringLiteral("FIVE_DAY  "),
                              QStringLiteral("REAL_TIME "), QStringLiteral("CORP_SSV  ")};

// Gathers the faults instead of stopping at the first, so the person can mend them in one go.
// Which boxes are checked depends on the kind.
QStringList FnbBoxes::faults(FnbFileKind kind) const
{
    QStringList faults;
    if (fileName.isEmpty())
        faults.append(QStringLiteral("Filename is not completed. Please complete"));
    const auto check = [&faults](bool sound, const QString &fault) {
        if (!sound)
            faults.append(fault);
    };
    check(isDate(creationDate),
          QStringLiteral("The creation date \"%1\" is no date written yymmdd.").arg(creationDate));
    if (kind == FnbFileKind::Acb) {
        check(matchesWhole(entryClass, QStringLiteral("[0-9]")),
              QStringLiteral("The account type \"%1\" must be one digit.").arg(entryClass));
        // The ACB records take no user code, action date, generation number or service, so those
        // boxes may stay empty for this kind.
        return faults;
    }
    // The code must fill its field exactly, since the layouts take it verbatim into 4 positions.
    check(userCode.size() == 4,
          QStringLiteral("The user code \"%1\" must be 4 characters.").arg(userCode));
    check(isDate(firstActionDate),
          QStringLiteral("The first action date \"%1\" is no date written yymmdd.")
              .arg(firstActionDate));
    check(isDate(lastActionDate),
          QStringLiteral("The last action date \"%1\" is no date written yymmdd.")
              .arg(lastActionDate));
    check(matchesWhole(generation, QStringLiteral("[0-9]{4}|TEST")),
          QStringLiteral("The generation number \"%1\" must be four digits or TEST.")
              .arg(generation));
    check(matchesWhole(entryClass, QStringLiteral("[0-9]{2}")),
          QStringLiteral("The entry class \"%1\" must be two digits.").arg(entryClass));
    // An unchosen service is an empty text, which is not in the list and so fails here as well.
    check(FnbServices.contains(typeOfService), QStringLiteral("No type of service is chosen."));
    return faults;
}

// Adds the accounts as plain numbers, starting with the company's. Each is below 100 000 000 000,
// so a qint64 has room for tens of millions of them. Without rows the company's account alone
// makes the hash.
QString fnbHashTotal(const QList<PaymentRow> &rows, const CompanyBank &company)
{
    qint64 hash = digitsZeroPad(11, company.accountNumber).toLongLong();
    for (const PaymentRow &row : rows)
        hash += digitsZeroPad(11, row.accountNumber).toLongLong();
    // Accounts 62000000001 and 62000000002 add up to 124000000003; with "00" after it that is 14
    // characters, of which the last 12, "400000000300", remain. A short sum gets blanks in front:
    // 579 becomes "57900" after seven blanks.
    return fillAlignRight(QString::number(hash) + QStringLiteral("00"), 12, u' ');
}

QStringList fnbLines(FnbFileKind kind, const FnbBoxes &boxes, const QList<PaymentRow> &rows,
                     const FnbSheet &sheet)
{
    RecordValues values = sheetValues(boxes, sheet.company);
    values[QStringLiteral("total")] = totalOf(rows);
    // Details are numbered by their place on the pay sheet, so the contra takes the number after
    // its last row. A sheet of 10 rows gives contra number 11 and a record count of 15, however
    // many of the rows are paid.
    values[QStringLiteral("contra sequence number")] = sheet.rows + 1;
    values[QStringLiteral("pay-sheet rows")] = sheet.rows;
    // Both headers, a count for every pay-sheet row, the contra and both trailers.
    values[QStringLiteral("record count")] = sheet.rows + 5;
    // Done before any detail is built, because a company number that does not fit would otherwise
    // first come up while the record of some employee is being made.
    checkCompanyAccount(sheet.company);
    // The ACB file has its own user header, detail and trailer; the opening, contra and closing
    // records hold only their kind and zeros.
    if (kind == FnbFileKind::Acb)
        return QStringList{zeroFilled("02"), buildRecord(AcbUserHeader, values)} +
               detailLines(AcbDetail, values, rows) +
               QStringList{zeroFilled("12"), buildRecord(AcbTrailer, values), zeroFilled("94")};

    const QStringList headers{buildRecord(FnbTransmissionHeader, values),
                              buildRecord(FnbUserHeader, values)};
    // Shares both headers with PACS but closes with three zero-filled records, so neither the
    // totals nor the hash are written in this file.
    if (kind == FnbFileKind::Enterprise)
        return headers + detailLines(EnterpriseDetail, values, rows) +
               QStringList{zeroFilled("12"), zeroFilled("92"), zeroFilled("94")};

    // Set only here because the PACS user trailer is the one record that asks for it.
    values[QStringLiteral("hash total")] = fnbHashTotal(rows, sheet.company);
    return headers + detailLines(PacsDetail, values, rows) +
           QStringList{buildRecord(PacsContra, values), buildRecord(PacsUserTrailer, values),
                       buildRecord(FnbTransmissionTrailer, values)};
}

} // namespace velder
