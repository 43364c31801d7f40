// Reading one text envelope.
#include "payslips/print/textenvelopes/text_envelope_values.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "payslips/print/payslip_sources.h"
#include "payslips/print/print_options.h"
#include "payslips/print/textenvelopes/text_envelope_lines.h"
#include "setup/accounts/apply_to_payslips.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QLocale>

namespace velder {

namespace {

// Gathers what a text envelope prints for the employee on the pay sheet's current row. values()
// lets the payslip sources follow that row, reads the texts through them, has the amounts worked
// out by calculatePaySheet, and adds the hours and the company record. The source holds the data
// module by reference and keeps its helpers from one envelope to the next, so the module must
// outlive it. The caller moves the pay sheet between calls.
const char *const Days[] = {"M", "T", "W", "Th", "F", "S", "Su"};

// A date that was not filled in prints as nothing; others follow the default locale's short
// format.
QString shortDate(const Field &field)
{
    return field.isNull() ? QString() : QLocale().toString(field.asDate(), QLocale::ShortFormat);
}

// Earnings amounts and totals come from the calculated figures; quantities, rates, deductions and
// balances are read from the row as stored.
void readLines(const PayslipSources &sheet, const PaySheetFigures &figures,
               TextEnvelopeValues &values)
{
    for (int k = 1; k <= 10; ++k) {
        const int i = k - 1;
        values.earningDescriptions[i] = sheet.sheet(paySheetField(LineSetting::Name, k));
        values.quantities[i] = sheet.sheetFloat(QStringLiteral("Hoev%1").arg(k));
        values.rates[i] = sheet.sheetMoney(QStringLiteral("Tarief%1").arg(k));
        values.earnings[i] = figures.lineAmounts[i];
        values.deductionDescriptions[i] = sheet.sheet(paySheetField(LineSetting::Name, 10 + k));
        values.deductions[i] = sheet.sheetMoney(QStringLiteral("Bedrag%1").arg(k));
        values.balances[i] = sheet.sheetMoney(deductionBalanceField(k));
    }
    values.totalEarnings = figures.totalEarnings;
    values.totalDeductions = figures.totalDeductions;
    values.cashEarnings = figures.Kontver;
    values.net = figures.Netto;
    // Without a rounded net the envelope shows a zero amount.
    values.roundedNet = figures.roundedNet.value_or(Money());
}

// The day fields are named by week and day, such as "2Th" for Thursday of week 2. The order of
// Days fixes the columns of the printed grid, Monday first.
void readHours(const PayslipSources &sheet, TextEnvelopeValues &values)
{
    values.leaveBalance = sheet.sheetFloat(QStringLiteral("Verlofbal"));
    values.hoursWorked = sheet.sheetFloat(QStringLiteral("UreGewerk"));
    for (int week = 1; week <= 5; ++week)
        for (int day = 0; day < 7; ++day)
            values.days[week - 1][day] =
                sheet.sheetFloat(QString::number(week) + QString::fromLatin1(Days[day]));
}

// Moves the company table to its first record, so the caller must not rely on its position
// afterwards.
void readCompany(Table &company, TextEnvelopeValues &values)
{
    company.first();
    const auto text = [&](const char *field) { return company.field(field).asString(); };
    values.companyName = text("FirmaNaam");
    values.periodStart = shortDate(company.field("BPerDatum"));
    values.periodEnd = shortDate(company.field("EPerDatum"));
    values.spacing = int(company.field("Ryhoogte").asInteger());
    values.uifReference = text("WVFNommer");
    values.contact = text("Vraesteller");
    values.telephone = text("Telefoon");
    values.addressLine1 = text("Adreslyn1");
    values.addressLine2 = text("Adreslyn2");
    values.postalCode = text("Poskode");
}

} // namespace

TextEnvelopeSource::TextEnvelopeSource(DataModule &data)
    : data_(data), sources_(std::make_unique<PayslipSources>(data))
{}

// Defined here, where the helper classes are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
TextEnvelopeSource::~TextEnvelopeSource() = default;

TextEnvelopeValues TextEnvelopeSource::values()
{
    Table &paySheet = data_.paySheet;
    // This has to come before the reads below, which are meant for the row the pay sheet now
    // stands on.
    sources_->followPaySheet();
    const PayslipSources &sheet = *sources_;
    TextEnvelopeValues values;
    values.number = QString::number(sheet.number());
    values.name = sheet.sheet(QStringLiteral("Naam"));
    values.workTeam = sheet.sheet(QStringLiteral("Werkspan"));
    values.message = sheet.sheet(QStringLiteral("Koevert_boodskap"));
    values.jobTitle = sheet.employee(QStringLiteral("Posbenaming"));
    values.idNumber = sheet.employee(QStringLiteral("ID nommer"));
    readLines(sheet, calculatePaySheet(paySheetRowFrom(paySheet), paySheetContextFrom(data_)),
              values);
    readHours(sheet, values);
    readCompany(data_.company, values);
    // Only the net line of its customer prints a day rate.
    if (values.companyName == QStringView(DayRateCompany)) {
        // The ordinary weeks are set up at the first day rate and kept for the envelopes after it;
        // other companies' runs do without them.
        if (!weeks_)
            weeks_ = std::make_unique<OrdinaryWeeks>(data_);
        // None where the payroll never chose how line 1 is paid: the Act's day stands.
        if (const double day = weeks_->of(sheet.number()).day; day > 0)
            values.ordinaryDayHours = day;
    }
    return values;
}

// The settings are read again at each call. Leave stays unset, so the net line shows it when
// balances are printed.
TextEnvelopeOptions TextEnvelopeSource::options() const
{
    const Session &session = data_.session();
    return {session.english, readTextPrintSettings(session.payrollFolder).textBalances,
            std::nullopt};
}

} // namespace velder
