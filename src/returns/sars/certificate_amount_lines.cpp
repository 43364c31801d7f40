// A certificate record's amount lines and ETI months.
#include "returns/sars/certificate_amount_lines.h"

#include "employees/eti_age.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/sars_record.h"

#include <QDate>
#include <algorithm>

namespace velder {

namespace {

enum class AmountKind { Rands, Cents, NotWritten };

const struct {
    int first;
    int last;
    AmountKind kind;
} CodeRanges[] = {
    {3601, 3699, AmountKind::Rands}, {3701, 3999, AmountKind::Rands},
    {4001, 4030, AmountKind::Rands}, {4472, 4582, AmountKind::Rands},
    {4101, 4149, AmountKind::Cents},
};

AmountKind kindOf(int code)
{
    for (const auto &range : CodeRanges)
        if (code >= range.first && code <= range.last)
            return range.kind;
    return AmountKind::NotWritten;
}

constexpr int MedicalContributions = 4005;
constexpr int Site = 4101;
constexpr int Paye = 4102;
constexpr int MedicalCredit = 4116;

using AmountLines = std::vector<std::pair<int, Money>>;

// Which tax codes stand with a zero amount, and under which condition.
bool writesZero(int code, const AmountLineRules &rules)
{
    return code == 4115 || code == 4120 || (code == 4141 && rules.uifReference) ||
           (code == 4142 && rules.sdlReference) ||
           (code == MedicalCredit && rules.creditBesideContributions);
}

bool standsAtAll(int code, const AmountLineRules &rules)
{
    return (code != 4141 || rules.uifReference) && (code != 4142 || rules.sdlReference);
}

void addAmountField(SarsRecord &record, int code, const QString &text, Money amount)
{
    record.addField(QString::number(code) + QLatin1Char(',') + text);
    record.addAmount(amount);
}

void writeAmountLine(int code, Money amount, const AmountLineRules &rules, SarsRecord &record)
{
    const Money cents = roundCents(amount);
    switch (kindOf(code)) {
    case AmountKind::Rands:
        if (cents > Money()) {
            const QString rands = cents.toString(0); // the whole rands, cents left off
            addAmountField(record, code, rands, Money::fromRands(rands.toLongLong()));
        }
        break;
    case AmountKind::Cents:
        if (!standsAtAll(code, rules) || cents.isNegative())
            break;
        if (cents > Money() || writesZero(code, rules))
            addAmountField(record, code, cents.toString(2), cents);
        break;
    case AmountKind::NotWritten:
        break;
    }
}

// The code's line, made with a zero amount before the first higher code where
// there is none.
Money &lineOf(AmountLines &lines, int code)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [code](const auto &line) { return line.first == code; });
    if (found != lines.end())
        return found->second;
    const auto after = std::find_if(lines.begin(), lines.end(),
                                    [code](const auto &line) { return line.first > code; });
    return lines.emplace(after, code, Money())->second;
}

// 4101's amount moved onto the 4102 line (a 4102 line made where there is none).
AmountLines withoutSite(const std::vector<CertificateLine> &lines)
{
    AmountLines merged;
    Money site;
    bool hasSite = false;
    for (const CertificateLine &line : lines) {
        const int code = line.code.trimmed().toInt();
        if (code == Site) {
            site += line.amount;
            hasSite = true;
        } else {
            merged.emplace_back(code, line.amount);
        }
    }
    if (hasSite)
        lineOf(merged, Paye) += site;
    return merged;
}

// A 4116 line beside the 4005 the record writes, and none without it; the
// credit taken off.
Money creditBesideContributions(AmountLines &lines)
{
    const bool contributions = std::any_of(lines.begin(), lines.end(), [](const auto &line) {
        return line.first == MedicalContributions && roundCents(line.second) > Money();
    });
    if (contributions) {
        lineOf(lines, MedicalCredit);
        return Money();
    }
    Money credit;
    std::erase_if(lines, [&credit](const auto &line) {
        if (line.first != MedicalCredit)
            return false;
        credit += line.second;
        return true;
    });
    return credit;
}

int etiIndicator(const EtiMonth &month, QDate birth)
{
    if (month.eti <= Money())
        return 0;
    const QDate monthEnd = etiCalendarMonthEnd(month.month, month.periodEnd);
    const bool qualifies = etiMonthQualifies(birth, monthEnd, month.startDate, month.disqualified);
    if (qualifies && month.monthNumber <= 12)
        return 1;
    if (qualifies && month.monthNumber >= 13 && month.monthNumber <= 24)
        return 2;
    return 4;
}

Money minimumWage(const QString &text, const std::optional<Money> &amount)
{
    if (!amount)
        throw Error(QStringLiteral("Minimum Wage pm is not an amount: \"%1\"").arg(text));
    return *amount;
}

} // namespace

Money writeAmountLines(const std::vector<CertificateLine> &lines, const AmountLineRules &rules,
                       SarsRecord &record)
{
    AmountLines written = withoutSite(lines);
    const Money creditLeftOff =
        rules.creditBesideContributions ? creditBesideContributions(written) : Money();
    for (const auto &[code, amount] : written)
        writeAmountLine(code, amount, rules, record);
    return creditLeftOff;
}

void writeEtiLines(const std::vector<EtiMonth> &months, const EtiRules &rules, QDate birth,
                   ErrorLog &log, const FieldContext &who, SarsRecord &record)
{
    const QString minimumText = rules.minimumWage.trimmed();
    // Read once for the months; only a month that needs it refuses a text that is no amount.
    const std::optional<Money> minimum = Money::parse(minimumText);
    for (const EtiMonth &month : months) {
        if (rules.augustReturn && (month.month < 3 || month.month > 8))
            continue;
        record.addField(
            codeAndNumber(log, who, 2, QStringLiteral("7006"),
                          QString::number(month.month).rightJustified(2, QLatin1Char('0')), true));
        const int indicator = etiIndicator(month, birth);
        record.addField(
            codeAndNumber(log, who, 2, QStringLiteral("7005"), QString::number(indicator), true));
        const bool counts = indicator != 0;
        if (month.hours >= 0)
            record.addField(QStringLiteral("7007,") +
                            QString::number(counts ? std::min(month.hours, 160.0) : 0.0, 'f', 4));
        const Money gross = counts ? roundCents(month.gross) : Money();
        if (month.gross >= Money())
            addAmountField(record, 7002, gross.toString(2), gross);
        if (month.minimum >= Money()) {
            if (counts)
                addAmountField(record, 7003, minimumText, minimumWage(minimumText, minimum));
            else
                addAmountField(record, 7003, QStringLiteral("0.00"), Money());
        }
        if (month.gross >= Money())
            addAmountField(record, 7008, gross.toString(2), gross);
        if (month.eti >= Money()) {
            const Money eti = roundCents(month.eti);
            addAmountField(record, 7004, eti.toString(2), eti);
        }
    }
}

} // namespace velder
