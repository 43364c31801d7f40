// The envelopes' selection, their breakdown and the company's totals.
#include "payslips/cash_breakdown.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"

namespace velder {

const std::array<Denomination, DenominationCount> Denominations = {{
    {"R200", "R200", 20000},
    {"R100", "R100", 10000},
    {"R50", "R50", 5000},
    {"R20", "R20", 2000},
    {"R10", "R10", 1000},
    {"R5", "R5", 500},
    {"R2", "R2", 200},
    {"R1", "R1", 100},
    {"50c", "C50", 50},
    {"20c", "C20", 20},
    {"10c", "C10", 10},
    {"5c", "C5", 5},
    {"2c", "C2", 2},
    {"1c", "C1", 1},
}};

namespace {

// The largest denominations the company may choose.
constexpr int ChoosableLargest = 5;

// The company's ranges that say who gets an envelope.
struct EnvelopeRanges {
    QString fromTeam, toTeam;
    qint64 fromNumber = 0, toNumber = 0;
};

EnvelopeRanges rangesOf(Table &company)
{
    return {company.field("BWspan").asString(), company.field("EWspan").asString(),
            company.field("BKlok").asInteger(), company.field("EKlok").asInteger()};
}

// Cash-paid, paid this period and within both ranges; texts compare exactly.
bool getsEnvelope(Table &paySheet, const EnvelopeRanges &ranges)
{
    const QString team = paySheet.field("Werkspan").asString();
    const qint64 number = paySheet.field("Nommer").asInteger();
    return paySheet.field("Betaalmetode").asString() == u"Kontantuitbetaling" &&
           QString::compare(team, ranges.fromTeam, Qt::CaseSensitive) >= 0 &&
           QString::compare(team, ranges.toTeam, Qt::CaseSensitive) <= 0 &&
           number >= ranges.fromNumber && number <= ranges.toNumber &&
           paySheet.field("Betaal").asString() == u"Betaal";
}

void addEnvelope(Table &envelopes, Money amount, const std::array<int, DenominationCount> &counts)
{
    envelopes.append();
    envelopes.field("Bedrag").setMoney(amount);
    for (int i = 0; i < DenominationCount; ++i)
        envelopes.field(QString::fromLatin1(Denominations[i].envelopeField)).setFloat(counts[i]);
    envelopes.post();
}

void writeCompanyTotals(Table &company, const CashBreakdown &breakdown)
{
    company.first();
    company.edit();
    for (int i = 0; i < DenominationCount; ++i)
        company.field(QString::fromLatin1(Denominations[i].caption))
            .setFloat(double(breakdown.counts[i]) * double(Denominations[i].cents) / 100);
    company.field("Kleingeldtotaal").setMoney(breakdown.total);
    company.post();
}

} // namespace

int largestDenomination(const QString &kleingeldGrootste)
{
    for (int i = 0; i < ChoosableLargest; ++i)
        if (kleingeldGrootste == QLatin1String(Denominations[i].caption))
            return i;
    return 0;
}

std::array<int, DenominationCount> breakDown(Money amount, int largest)
{
    std::array<int, DenominationCount> counts{};
    Money remainder = amount;
    for (int i = largest; i < DenominationCount; ++i) {
        const Money face = Money::fromCents(Denominations[i].cents);
        counts[i] = countWhole(roundCents(remainder), face);
        remainder -= face * counts[i];
    }
    return counts;
}

CashBreakdown breakDownCash(DataModule &data)
{
    Table &paySheet = data.paySheet;
    Table &envelopes = data.envelopeChange;
    Table &company = data.company;
    // the company first: the pay sheet's rounded net pay follows its rounding
    ScopedOpen companyOpen(company);
    ScopedOpen paySheetOpen(paySheet);
    ScopedOpen envelopesOpen(envelopes);
    company.first();
    const EnvelopeRanges ranges = rangesOf(company);
    const int largest = largestDenomination(company.field("Kleingeld_grootste").asString());
    CashBreakdown breakdown;
    Transaction transaction(data.session().databases);
    envelopes.emptyTable();
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!getsEnvelope(paySheet, ranges))
            continue;
        const Money amount = roundCents(paySheet.field("NKleing").asMoney());
        const std::array<int, DenominationCount> counts = breakDown(amount, largest);
        addEnvelope(envelopes, amount, counts);
        for (int i = 0; i < DenominationCount; ++i)
            breakdown.counts[i] += counts[i];
        breakdown.total += amount;
    }
    writeCompanyTotals(company, breakdown);
    transaction.commit();
    return breakdown;
}

} // namespace velder
