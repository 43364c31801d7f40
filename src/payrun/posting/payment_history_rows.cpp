// The rules of the payment-history rows of one paid pay sheet.
#include "payrun/posting/payment_history_rows.h"

#include "core/account_roles.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

const QString MedicalCode = QStringLiteral("3810");
constexpr int SeniorAge = 65;

HistoryRow earningRow(const PaySheetLines &sheet, int line)
{
    HistoryRow row;
    row.Rekening = line + 1;
    row.Beskrywing = sheet.Beskr[line];
    row.Hoev = sheet.Hoev[line];
    row.Tarief = sheet.Tarief[line];
    row.Krediet = sheet.Bedr[line];
    row.Kode = sheet.EarningKode[line];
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
    row.Beskrywing = sheet.ABeskr[line];
    row.Hoev = 1;
    row.Tarief = amount;
    row.Kode = sheet.DeductionKode[line];
    row.Klaringno = sheet.Klaring[line];
    if (amount.isNegative()) {
        row.Krediet = -amount;
        row.debt = DebtEntry{-amount, Money()};
    } else {
        row.Debiet = amount;
        row.debt = DebtEntry{Money(), amount};
    }
    return row;
}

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
        if (sheet.EarningKode[line] == MedicalCode)
            medical = sheet.Bedr[line];
        if (!sheet.Bedr[line].isZero())
            rows.push_back(earningRow(sheet, line));
    }
    for (int line = 0; line < 10; ++line)
        if (!sheet.Bedrag[line].isZero())
            rows.push_back(deductionRow(sheet, line));
    const Money zero;
    if (sheet.SDLAmount > zero)
        rows.push_back(employerRow(AccountRole::EmployerSdl,
                                   QStringLiteral("Employer SDL contribution"),
                                   QStringLiteral("4142"), sheet.SDLAmount, sheet.SDLAmount));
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
    static const QStringList fields = [] {
        const PaySheetLineFields &names = paySheetLineFields();
        QStringList all{"Nommer", "SDLAmount", "Medcapped"};
        for (const auto *line :
             {&names.Hoev, &names.Tarief, &names.Beskr, &names.EarningKode, &names.Ind,
              &names.Bedrag, &names.ABeskr, &names.Kode, &names.Klaring})
            all.append(QStringList(line->begin(), line->end()));
        return all;
    }();
    return fields;
}

PaySheetLinesReader::PaySheetLinesReader(Table &paySheet)
    : Nommer_(paySheet.field(QStringLiteral("Nommer"))),
      SDLAmount_(paySheet.field(QStringLiteral("SDLAmount"))),
      Medcapped_(paySheet.field(QStringLiteral("Medcapped"))),
      Hoev_(fieldsNamed(paySheet, paySheetLineFields().Hoev)),
      Tarief_(fieldsNamed(paySheet, paySheetLineFields().Tarief)),
      Beskr_(fieldsNamed(paySheet, paySheetLineFields().Beskr)),
      EarningKode_(fieldsNamed(paySheet, paySheetLineFields().EarningKode)),
      Ind_(fieldsNamed(paySheet, paySheetLineFields().Ind)),
      Bedrag_(fieldsNamed(paySheet, paySheetLineFields().Bedrag)),
      ABeskr_(fieldsNamed(paySheet, paySheetLineFields().ABeskr)),
      DeductionKode_(fieldsNamed(paySheet, paySheetLineFields().Kode)),
      Klaring_(fieldsNamed(paySheet, paySheetLineFields().Klaring))
{}

PaySheetLines PaySheetLinesReader::read(const std::array<Money, 10> &lineAmounts) const
{
    PaySheetLines sheet;
    sheet.Nommer = int(Nommer_.asInteger());
    for (int i = 0; i < 10; ++i) {
        sheet.Hoev[i] = Hoev_[i].asFloat();
        sheet.Tarief[i] = Tarief_[i].asMoney();
        sheet.Beskr[i] = Beskr_[i].asString();
        sheet.EarningKode[i] = EarningKode_[i].asString();
        sheet.Ind[i] = Ind_[i].asString();
        sheet.Bedrag[i] = Bedrag_[i].asMoney();
        sheet.ABeskr[i] = ABeskr_[i].asString();
        sheet.DeductionKode[i] = DeductionKode_[i].asString();
        sheet.Klaring[i] = Klaring_[i].asString();
    }
    sheet.Bedr = lineAmounts;
    sheet.SDLAmount = SDLAmount_.asMoney();
    sheet.Medcapped = Medcapped_.asMoney();
    return sheet;
}

PaySheetLines paySheetLinesFrom(Table &paySheet, const std::array<Money, 10> &lineAmounts)
{
    return PaySheetLinesReader(paySheet).read(lineAmounts);
}

} // namespace velder
