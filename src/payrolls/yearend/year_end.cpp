// The year end's questions, name checks and closing messages around the
// making of the new payroll.
#include "payrolls/yearend/year_end.h"

#include "core/scoped_open.h"
#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "data/recordrules/employee_rules.h"
#include "payrolls/create/create_payroll.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/databases.h"
#include "platform/db/table/field.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/payroll_tax_year.h"

#include <QLocale>
#include <algorithm>

namespace velder {

namespace {

// Full stop, comma, space, slash, backslash, hyphen, double quote, semicolon, colon.
const QString SpecialCharacters = QStringLiteral("., /\\-\";:");

bool saysYes(Session &session, const QString &question)
{
    return askDefaultNo(session.prompt, question, QuestionKind::Warning) == Answer::Yes;
}

QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// The company record takes the dates of its current period, when the period
// table has it; its dates are then the new payroll's first period.
FirstPeriod takeFirstPeriod(DataModule &data)
{
    Table &company = data.company;
    Table &periods = data.periods;
    const ScopedOpen companyOpen(company);
    const ScopedOpen periodsOpen(periods);
    company.first();
    if (periods.locate({QStringLiteral("Periodenr")}, {company.field("Periode").asInteger()})) {
        company.edit();
        company.field("BPerDatum").setDate(periods.field("Begindatum").asDate());
        company.field("EPerDatum").setDate(periods.field("Einddatum").asDate());
        company.post();
    }
    Session &session = data.session();
    return {company.field("BPerDatum").asDate(), company.field("EPerDatum").asDate(),
            storedPaySheetStamp(session.databases, session.payrollFolder)};
}

// Once the payroll is held: false after saying so where another computer
// moved the period on or restored the payroll since the dates were shown
// (a payroll without pay sheets holds no stamp: its dates tell).
bool periodStillStands(Session &session, DataModule &data, const FirstPeriod &shown)
{
    session.databases.requireFileInPlace(session.payrollFolder);
    const FirstPeriod now = takeFirstPeriod(data);
    const bool sameStamp = sameStoredValue(now.stamp, shown.stamp);
    if (sameStamp && now.begin == shown.begin && now.end == shown.end)
        return true;
    session.prompt.error(
        QStringLiteral("Another computer %1 meanwhile; the year end did not start. Start it again "
                       "for the period now current.")
            .arg(sameStamp ? QStringLiteral("changed the current period")
                           : stampedChangeDone(now.stamp)));
    return false;
}

// Why the next tax year's payroll cannot start with the period: it ends in
// the tax year this payroll holds (or before), and the new payroll's tax year
// is its first period's, so the closing year's period would be paid and
// claimed in a payroll of the wrong year; nothing when it may.
std::optional<QString> periodOfTheClosingYear(Session &session, const FirstPeriod &period)
{
    const std::optional<int> year = payrollTaxYear(session.databases, session.payrollFolder);
    if (!year || !period.end.isValid() || taxYearFor(period.end, 0) > *year)
        return std::nullopt;
    return QStringLiteral("The current period, %1, ends in tax year %2, and this payroll holds "
                          "tax year %3: the next tax year's payroll cannot start with it. Update "
                          "the period first, until the next tax year's first period is current, "
                          "and run the Year End again.")
        .arg(periodDaysText(period.begin, period.end))
        .arg(taxYearFor(period.end, 0))
        .arg(*year);
}

// Why the new name is refused, or nothing; the name is checked as typed.
std::optional<QString> nameProblem(const QString &name, bool eng)
{
    if (name.isEmpty())
        return pick(eng,
                    QStringLiteral("Vul eers die naam van die firma in vir die volgende jaar. "),
                    QStringLiteral("The company name for the new year is not completed. "));
    if (name.size() > PayrollNameLength)
        return QStringLiteral("The company name is too long - 8 characters max.");
    if (std::any_of(name.begin(), name.end(),
                    [](QChar c) { return SpecialCharacters.contains(c); }))
        return QStringLiteral("The company name is incorrect. Do not include special characters.");
    return std::nullopt;
}

// Letters and digits only, so that the name stays one folder of the data
// root, no entry of the data root in any case, and no folder the upgrade passes by.
bool canBecomeFolder(const QString &dataRoot, const QString &name)
{
    return std::all_of(name.begin(), name.end(), isPayrollNameCharacter) &&
           !dataRootHas(dataRoot, name) && !isReservedFolderName(name);
}

void sayDone(Session &session, const QString &newName)
{
    session.prompt.inform(QStringLiteral("Year End Done - In the future you must work on ") +
                          newName);
    session.prompt.inform(
        QStringLiteral("You can now clear balances on payslips and transactions of debt accounts "
                       "- See \"Wages/Special functions/Consol/Accounts page/Remove and "
                       "Consolidate button\" - TO BE DONE ON ") +
        newName + QStringLiteral(" .You are currently in ") + session.payrollName + u'.');
}

} // namespace

std::optional<FirstPeriod> confirmYearEnd(Session &session, DataModule &data,
                                          const QString &newName)
{
    if (!saysYes(session, QStringLiteral("Proceed with year end?")))
        return std::nullopt;
    const FirstPeriod period = takeFirstPeriod(data);
    if (const auto closing = periodOfTheClosingYear(session, period)) {
        session.prompt.error(*closing);
        return std::nullopt;
    }
    if (!saysYes(session, QStringLiteral("Your next pay period will be from ") +
                              shortDate(period.begin) + QStringLiteral(" to ") +
                              shortDate(period.end) +
                              QStringLiteral(". If not so, first correct or update the last "
                                             "period. Proceed with Year End?")))
        return std::nullopt;
    if (const auto problem = nameProblem(newName, session.english)) {
        session.prompt.inform(*problem);
        return std::nullopt;
    }
    if (!saysYes(session,
                 QStringLiteral("LAST WARNING - Year End procedure will start - are you sure?")))
        return std::nullopt;
    return period;
}

QStringList performYearEnd(Session &session, DataModule &data, const QString &newName,
                           const FirstPeriod &period)
{
    const QString errorFile = findCaseInsensitive(session.payrollFolder, ErrorListName);
    QStringList errors;
    const auto hold = holdOpenPayroll(session);
    if (!hold)
        return errors;
    try {
        if (!periodStillStands(session, data, period))
            return errors;
        writeAnsiLines(errorFile, errors);
        if (!canBecomeFolder(session.dataRoot, newName)) {
            session.prompt.error(InvalidNewName);
            return errors;
        }
        buildNewTaxYear(session, data, newName, period, [&](const QString &path) {
            errors.append(path);
            writeAnsiLines(errorFile, errors);
        });
    } catch (const Error &error) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Die jaareinde is nie voltooi nie: "),
                                  QStringLiteral("The year end did not complete: ")) +
                             error.message());
        return errors;
    }
    sayDone(session, newName);
    return errors;
}

} // namespace velder
