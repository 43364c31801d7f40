// The reconciliation's passes over the payment history, the certificates
// and the ETI rows, each a bound query.
#include "returns/recon/reconciliation.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include <QList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <optional>

namespace velder {

namespace {

constexpr int BannerWidth = 74;
constexpr int BannerLead = 29;
constexpr int Months = 12;
const QString Dash = QStringLiteral("-");

// An amount of the history, debit less credit, as SQL over alias `h`.
const QString HistoryAmount = QStringLiteral("(coalesce(h.Debiet, 0) - coalesce(h.Krediet, 0))");

Money moneyOf(const QVariant &value)
{
    return Money::fromUnits(value.toLongLong());
}

Query payrollQuery(Session &session, const QString &sql)
{
    Query query(session.databases);
    query.setDatabaseFolder(session.payrollFolder);
    query.setSql(sql);
    return query;
}

// The accounts the reconciliation sums, as its queries name them.
void bindReconciledAccounts(Query &query)
{
    query.bind(QStringLiteral("paye"), AccountRole::Paye);
    query.bind(QStringLiteral("uif"), AccountRole::Uif);
    query.bind(QStringLiteral("sdl"), AccountRole::EmployerSdl);
    query.bind(QStringLiteral("eti"), AccountRole::Eti);
}

struct PeriodSpan {
    int first = 0;
    int last = 0;
};

// A range no period lies in.
constexpr PeriodSpan NoPeriods{1, 0};

// The eight totals of one month row, by field.
const char *const TotalFields[] = {"Rek11Tot", "Tot4101", "Rek12Tot", "Tot4141",
                                   "Rek21Tot", "Tot4142", "Rek24Tot", "Tot4118"};
using MonthTotals = std::array<Money, std::size(TotalFields)>;
enum Total { Rek11, Tot4101, Rek12, Tot4141, Rek21, Tot4142, Rek24, Tot4118 };

// PAYE counts as coded under 4101 and under 4102, which account 11 carries
// since SITE was discontinued.
MonthTotals historyTotals(Session &session, PeriodSpan span)
{
    Query totals = payrollQuery(
        session, QStringLiteral("SELECT "
                                "sum(CASE WHEN h.Rekening = :paye THEN %1 END) AS Rek11Tot, "
                                "sum(CASE WHEN h.Kode IN ('4101', '4102') THEN %1 END) AS Tot4101, "
                                "sum(CASE WHEN h.Rekening = :uif THEN %1 END) AS Rek12Tot, "
                                "sum(CASE WHEN h.Kode = '4141' THEN %1 END) AS Tot4141, "
                                "sum(CASE WHEN h.Rekening = :sdl THEN %1 END) AS Rek21Tot, "
                                "sum(CASE WHEN h.Kode = '4142' THEN %1 END) AS Tot4142, "
                                "sum(CASE WHEN h.Rekening = :eti THEN %1 END) AS Rek24Tot, "
                                "sum(CASE WHEN h.Kode = '4118' THEN %1 END) AS Tot4118 "
                                "FROM {db}.Trsaksie AS h "
                                "WHERE h.Periode >= :first AND h.Periode <= :last")
                     .arg(HistoryAmount));
    bindReconciledAccounts(totals);
    totals.bind(QStringLiteral("first"), span.first);
    totals.bind(QStringLiteral("last"), span.last);
    totals.open();
    MonthTotals read;
    for (std::size_t total = 0; total < read.size(); ++total)
        read[total] = moneyOf(totals.value(QString::fromLatin1(TotalFields[total])));
    return read;
}

int lastPeriod(Session &session)
{
    Query last =
        payrollQuery(session, QStringLiteral("SELECT max(Periodenr) AS last FROM {db}.PERIODES"));
    last.open();
    return last.value(QStringLiteral("last")).toInt();
}

// The ETI months' ranges by calendar month (1 = January); a month without a
// row spans 0..0.
std::array<PeriodSpan, Months + 1> etiSpans(Session &session)
{
    std::array<PeriodSpan, Months + 1> spans{};
    Query months = payrollQuery(
        session, QStringLiteral("SELECT Nommer, BPer, EPer FROM {db}.ETIMaand ORDER BY rowid"));
    months.open();
    for (months.first(); !months.eof(); months.next()) {
        const int month = months.value(QStringLiteral("Nommer")).toInt();
        if (month < 1 || month > Months) {
            session.prompt.warn(
                QStringLiteral("The ETI month numbered %1 is not a month from 1 to 12; its row "
                               "is left out of the reconciliation.")
                    .arg(months.value(QStringLiteral("Nommer")).toString()));
            continue;
        }
        spans[month] = {months.value(QStringLiteral("BPer")).toInt(),
                        months.value(QStringLiteral("EPer")).toInt()};
    }
    return spans;
}

// Row 1 of the map is March (calendar month 3), row 11 January, row 12
// February; later rows keep February's.
int calendarMonthOfRow(int row)
{
    const int month = (std::min(row, Months - 1) + 2) % Months + 1;
    return month;
}

std::optional<int> periodOf(Table &monthMap, const char *field)
{
    const Field value = monthMap.field(QString::fromLatin1(field));
    return value.isNull() ? std::nullopt : std::optional<int>(int(value.asInteger()));
}

// Each month row's range of periods.  An empty end stands for the last
// period.  A month with neither end set is not reached yet: only one such
// month (the first after the last month set, else the first) stands for the
// last period, and only while no month set holds it, so that a posted last
// period counts once.  The other months not reached count nothing.
QList<PeriodSpan> monthSpans(Table &monthMap, int last)
{
    QList<PeriodSpan> spans;
    QList<int> unreached;
    int lastSet = -1;
    bool lastCounted = false;
    for (monthMap.first(); !monthMap.eof(); monthMap.next()) {
        const std::optional<int> start = periodOf(monthMap, "StartPer");
        const std::optional<int> end = periodOf(monthMap, "EndPer");
        if (!start && !end) {
            unreached.append(int(spans.size()));
            spans.append(NoPeriods);
            continue;
        }
        lastSet = int(spans.size());
        spans.append({start.value_or(last), end.value_or(last)});
        lastCounted = lastCounted || (spans.back().first <= last && last <= spans.back().last);
    }
    if (lastCounted || unreached.isEmpty())
        return spans;
    const auto next = std::find_if(unreached.cbegin(), unreached.cend(),
                                   [lastSet](int row) { return row > lastSet; });
    spans[next == unreached.cend() ? unreached.front() : *next] = {last, last};
    return spans;
}

void writeMonthTotals(Session &session, Table &monthMap, ReconFigures &figures,
                      const std::function<void()> &step)
{
    const QList<PeriodSpan> months = monthSpans(monthMap, lastPeriod(session));
    const auto spans = etiSpans(session);
    MonthTotals grand{};
    Transaction transaction(session.databases);
    int row = 0;
    for (monthMap.first(); !monthMap.eof(); monthMap.next(), ++row) {
        MonthTotals totals = historyTotals(session, months[row]);
        const MonthTotals eti = historyTotals(session, spans[calendarMonthOfRow(row)]);
        totals[Rek24] = eti[Rek24];
        totals[Tot4118] = eti[Tot4118];
        monthMap.edit();
        for (std::size_t total = 0; total < totals.size(); ++total) {
            monthMap.field(QString::fromLatin1(TotalFields[total])).setMoney(totals[total]);
            grand[total] = grand[total] + totals[total];
        }
        monthMap.post();
        if (step) {
            step();
            step();
        }
    }
    transaction.commit();
    figures.account11 = grand[Rek11];
    figures.coded4101 = grand[Tot4101];
    figures.account21 = grand[Rek21];
    figures.coded4142 = grand[Tot4142];
    figures.account12 = grand[Rek12];
    figures.coded4141 = grand[Tot4141];
    figures.account24 = grand[Rek24];
    figures.coded4118 = grand[Tot4118];
}

void readCertificates(Session &session, ReconFigures &figures, const std::function<void()> &step)
{
    Query certificates = payrollQuery(
        session,
        QStringLiteral("SELECT "
                       "sum(CASE WHEN t.Kode IN ('4101', '4102') THEN t.Bedrag END) AS paye, "
                       "sum(CASE WHEN t.Kode = '4141' THEN t.Bedrag END) AS uif, "
                       "sum(CASE WHEN t.Kode = '4142' THEN t.Bedrag END) AS sdl "
                       "FROM {db}.BSTAAT AS s JOIN {db}.Tax AS t ON t.Nommer = s.Nommer"));
    certificates.open();
    figures.certificatePaye = moneyOf(certificates.value(QStringLiteral("paye")));
    figures.certificateUif = moneyOf(certificates.value(QStringLiteral("uif")));
    figures.certificateSdl = moneyOf(certificates.value(QStringLiteral("sdl")));

    Query eti = payrollQuery(session,
                             QStringLiteral("SELECT sum(%1) AS eti FROM {db}.BSTAAT AS s "
                                            "JOIN {db}.ETIReport AS e ON e.No = s.Nommer "
                                            "JOIN {db}.Trsaksie AS h ON h.Klok = s.Nommer "
                                            "AND h.Periode >= e.StartPer AND h.Periode <= e.EndPer "
                                            "WHERE h.Kode = '4118'")
                                 .arg(HistoryAmount));
    eti.open();
    figures.certificateEti = moneyOf(eti.value(QStringLiteral("eti")));

    Query sheets =
        payrollQuery(session, QStringLiteral("SELECT count(*) AS rows FROM {db}.BSTAAT"));
    sheets.open();
    figures.certificates = sheets.value(QStringLiteral("rows")).toInt();
    for (int walk = 0; step && walk < 2 * figures.certificates; ++walk)
        step();
}

QString banner(const QString &caption)
{
    return (Dash.repeated(BannerLead) + caption).leftJustified(BannerWidth, u'-');
}

// One section of the list: the account's history rows of employees who are
// not on the pay sheet.
struct Section {
    const char *name;
    int account;
    Money listedFrom; // smaller amounts count but are not listed
    const char *difference;
    std::function<Money(const ReconFigures &, Money listed)> differenceOf;
    int emptyLinesAfter;
};

Money shown(Money amount)
{
    return roundCents(amount);
}

void listSection(Session &session, const Section &section, ReconFigures &figures,
                 const std::function<void()> &step)
{
    const QString name = QString::fromLatin1(section.name);
    QStringList &lines = figures.notReflected;
    lines.append(banner(name));
    lines.append(QStringLiteral("%1 not reflected on IRP Certificates are listed below").arg(name));
    Query rows = payrollQuery(
        session, QStringLiteral("SELECT h.Klok AS employee, %1 AS amount FROM {db}.Trsaksie AS h "
                                "WHERE h.Rekening = :account AND NOT EXISTS (SELECT 1 FROM "
                                "{db}.BSTAAT AS s WHERE s.Nommer = h.Klok) "
                                "ORDER BY h.Klok, h.Rekening, h.Periode, h.rowid")
                     .arg(HistoryAmount));
    rows.bind(QStringLiteral("account"), section.account);
    rows.open();
    Money total;
    for (rows.first(); !rows.eof(); rows.next()) {
        const Money amount = moneyOf(rows.value(QStringLiteral("amount")));
        total = total + amount;
        if (amount >= section.listedFrom)
            lines.append(rows.value(QStringLiteral("employee")).toString() +
                         QStringLiteral(" = R") + boxText(amount));
        if (step)
            step();
    }
    lines.append(QStringLiteral("Totaal hierbo gelys het geen betaalleggers = : R") +
                 boxText(total));
    lines.append(QString::fromLatin1(section.difference) +
                 boxText(section.differenceOf(figures, total)));
    lines.append(banner(name + QStringLiteral(" END")));
    for (int line = 0; line < section.emptyLinesAfter; ++line)
        lines.append(QString());
}

// The UIF certificates carry the employer's share as well as the
// employees' on account 12.
const Section Sections[] = {
    {"PAYE", AccountRole::Paye, Money::min(), "Verskil tussen Rekening 11 en die op sertifikate = ",
     [](const ReconFigures &f, Money listed) {
         return shown(f.account11) - shown(f.certificatePaye) - listed;
     },
     3},
    {"UIF", AccountRole::Uif, Money::min(), "Verskil tussen Rekening 12 en die op sertifikate = ",
     [](const ReconFigures &f, Money listed) {
         return (shown(f.account12) - listed) * 2 - shown(f.certificateUif);
     },
     3},
    {"SDL", AccountRole::EmployerSdl, Money::min(),
     "Verskil tussen Rekening 21 en die op sertifikate = ",
     [](const ReconFigures &f, Money listed) {
         return shown(f.account21) - shown(f.certificateSdl) - listed;
     },
     6},
    {"ETI", AccountRole::Eti, Money::fromCents(1),
     "Verskil tussen Rekening 24 en die op sertifikate = ",
     [](const ReconFigures &f, Money listed) {
         return shown(f.account24) - shown(f.certificateEti) - listed;
     },
     3},
};

} // namespace

QString boxText(Money amount)
{
    return roundCents(amount).toString(2).rightJustified(14);
}

QString countBoxText(int count)
{
    return QString::number(count).rightJustified(14);
}

ReconFigures reconcile(Session &session, Table &monthMap, const std::function<void()> &step)
{
    ReconFigures figures;
    writeMonthTotals(session, monthMap, figures, step);
    readCertificates(session, figures, step);
    for (const Section &section : Sections)
        listSection(session, section, figures, step);
    return figures;
}

int reconciliationSteps(Session &session, int monthRows)
{
    Query counts = payrollQuery(
        session, QStringLiteral("SELECT (SELECT count(*) FROM {db}.BSTAAT) AS sheets, "
                                "(SELECT count(*) FROM {db}.Trsaksie "
                                "WHERE Rekening IN (:paye, :uif, :sdl, :eti)) AS history"));
    bindReconciledAccounts(counts);
    counts.open();
    return 2 * monthRows + 2 * counts.value(QStringLiteral("sheets")).toInt() +
           counts.value(QStringLiteral("history")).toInt();
}

} // namespace velder
