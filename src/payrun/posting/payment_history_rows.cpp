// The rules of the payment-history rows of one paid pay sheet.
#include "payrun/posting/payment_history_rows.h"

#include "core/account_roles.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

// Turns the values of one pay sheet into history rows, and fetches those values from the table.
// paySheetLinesFrom builds a PaySheetLinesReader, whose constructor looks up the fields, and read
// copies the current row into a PaySheetLines. paymentHistoryRows works on that copy alone and
// touches no table. The age is not read here: it stays 0 until the caller sets it, which has to
// happen before paymentHistoryRows chooses the code of the employer's medical row.
const QString MedicalCode = QStringLiteral("3810");
constexpr int SeniorAge = 65;

HistoryRow earningRow(const PaySheetLines &sheet, int line)
{
    HistoryRow row;
    row.Rekening = line + 1;
    row.Beskrywing = sheet.descriptions[line];
    row.Hoev = sheet.Hoev[line];
    row.Tarief = sheet.Tarief[line];
    row.Krediet = sheet.lineAmounts[line];
    row.Kode = sheet.earningCodes[line];
    row.Ind = sheet.Ind[line];
    return row;
}

// A deduction is a debit of the history and a credit of the debt account; a
// negative one the other way round.
HistoryRow deductionRow(const PaySheetLines &sheet, int line)
{
    const Money amount = sheet.Bedrag[line];
    HistoryRow row;
    row.Rekening = deductionAccount(line);
    row.Beskrywing = sheet.deductionDescriptions[line];
    row.Hoev = 1;
    // Tarief keeps the sign of the amount, while the debit or credit below is made positive. A
    // Bedrag of 150.00 gives Debiet 150.00 and a debt Krediet of 150.00; -150.00 gives Krediet
    // 150.00 and a debt Debiet of 150.00, with Tarief -150.00.
    row.Tarief = amount;
    row.Kode = sheet.deductionCodes[line];
    row.Klaringno = sheet.fundNumbers[line];
    if (amount.isNegative()) {
        row.Krediet = -amount;
        row.debt = DebtEntry{-amount, Money()};
    } else {
        row.Debiet = amount;
        row.debt = DebtEntry{Money(), amount};
    }
    return row;
}

// Rate and debit are separate parameters because the tax credit row has a rate of zero beside a
// real debit. Ind, Klaringno and debt stay unset on these rows.
HistoryRow employerRow(int account, const QString &description, const QString &code, Money rate,
                       Money debit)
{
    HistoryRow row;
    row.Rekening = account;
    row.Beskrywing = description;
    row.Hoev = 1;
    row.Tarief = rate;
    row.Debiet = debit;
    row.Kode = code;
    return row;
}

} // namespace

std::vector<HistoryRow> paymentHistoryRows(const PaySheetLines &sheet)
{
    std::vector<HistoryRow> rows;
    // The last earning line coded as the employer's medical contribution
    // gives the employer's medical contribution, zero included.
    Money medical;
    for (int line = 0; line < 10; ++line) {
        if (sheet.earningCodes[line] == MedicalCode)
            medical = sheet.lineAmounts[line];
        if (!sheet.lineAmounts[line].isZero())
            rows.push_back(earningRow(sheet, line));
    }
    // Only zero is left out, so negative deductions get their row too; the employer amounts below
    // must be above zero.
    for (int line = 0; line < 10; ++line)
        if (!sheet.Bedrag[line].isZero())
            rows.push_back(deductionRow(sheet, line));
    const Money zero;
    if (sheet.SDLAmount > zero)
        rows.push_back(employerRow(AccountRole::EmployerSdl,
                                   QStringLiteral("Employer SDL contribution"),
                                   QStringLiteral("4142"), sheet.SDLAmount, sheet.SDLAmount));
    // The age limit is inclusive: 65 gives code 4493, 64 gives 4474. An age the caller left at 0
    // also gives 4474.
    if (medical > zero)
        rows.push_back(
            employerRow(AccountRole::EmployerMedical, QStringLiteral("Employer med contribution"),
                        sheet.age >= SeniorAge ? QStringLiteral("4493") : QStringLiteral("4474"),
                        medical, medical));
    if (sheet.Medcapped > zero)
        rows.push_back(employerRow(AccountRole::MedicalTaxCredit,
                                   QStringLiteral("Medical Tax Credit"), QStringLiteral("4116"),
                                   zero, sheet.Medcapped));
    return rows;
}

const QStringList &paySheetLinesFields()
{
    // Built on the first call and kept for later ones. A field that PaySheetLinesReader comes to
    // look up has to be added here as well, or this list no longer matches what is read.
    static const QStringList fields = [] {
        const PaySheetLineFields &names = paySheetLineFields();
        QStringList all{"Nommer", "SDLAmount", "Medcapped"};
        for (const auto *line :
             {&names.Hoev, &names.Tarief, &names.descriptions, &names.earningCodes, &names.Ind,
              &names.Bedrag, &names.deductionDescriptions, &names.Kode, &names.fundNumbers})
            all.append(QStringList(line->begin(), line->end()));
        return all;
    }();
    return fields;
}

// All name lookups happen here, so read can be called row after row without searching for a field
// again.
PaySheetLinesReader::PaySheetLinesReader(Table &paySheet)
    : numberField(paySheet.field(QStringLiteral("Nommer"))),
      sdlAmountField(paySheet.field(QStringLiteral("SDLAmount"))),
      medicalCappedField(paySheet.field(QStringLiteral("Medcapped"))),
      quantityFields(fieldsNamed(paySheet, paySheetLineFields().Hoev)),
      rateFields(fieldsNamed(paySheet, paySheetLineFields().Tarief)),
      descriptionFields(fieldsNamed(paySheet, paySheetLineFields().descriptions)),
      earningCodeFields(fieldsNamed(paySheet, paySheetLineFields().earningCodes)),
      indicatorFields(fieldsNamed(paySheet, paySheetLineFields().Ind)),
      amountFields(fieldsNamed(paySheet, paySheetLineFields().Bedrag)),
      deductionDescriptionFields(fieldsNamed(paySheet, paySheetLineFields().deductionDescriptions)),
      deductionCodeFields(fieldsNamed(paySheet, paySheetLineFields().Kode)),
      fundNumberFields(fieldsNamed(paySheet, paySheetLineFields().fundNumbers))
{}

// `lineAmounts` must belong to the row the table stands on: nothing here checks that the amounts
// and the fields come from the same pay sheet.
PaySheetLines PaySheetLinesReader::read(const std::array<Money, 10> &lineAmounts) const
{
    PaySheetLines sheet;
    sheet.Nommer = int(numberField.asInteger());
    for (int i = 0; i < 10; ++i) {
        sheet.Hoev[i] = quantityFields[i].asFloat();
        sheet.Tarief[i] = rateFields[i].asMoney();
        sheet.descriptions[i] = descriptionFields[i].asString();
        sheet.earningCodes[i] = earningCodeFields[i].asString();
        sheet.Ind[i] = indicatorFields[i].asString();
        sheet.Bedrag[i] = amountFields[i].asMoney();
        sheet.deductionDescriptions[i] = deductionDescriptionFields[i].asString();
        sheet.deductionCodes[i] = deductionCodeFields[i].asString();
        sheet.fundNumbers[i] = fundNumberFields[i].asString();
    }
    sheet.lineAmounts = lineAmounts;
    sheet.SDLAmount = sdlAmountField.asMoney();
    sheet.Medcapped = medicalCappedField.asMoney();
    return sheet;
}

PaySheetLines paySheetLinesFrom(Table &paySheet, const std::array<Money, 10> &lineAmounts)
{
    return PaySheetLinesReader(paySheet).read(lineAmounts);
}

} // namespace velder
