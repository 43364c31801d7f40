// The rebuild of the payment history from the posted pay sheets.
#include "payrun/history/history_rebuild.h"

#include "core/account_roles.h"
#include "core/builtin_logins.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/recordrules/employee_rules.h"
#include "payrun/pay_marks.h"
#include "payrun/posting/payment_history_rows.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <optional>

namespace velder {

namespace {

// The field holds its first ten characters.
const QString Rebuilt = QStringLiteral("Generated from posted paysheets");

QHash<int, QDate> periodEnds(Databases &databases, const QString &folder)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Periodenr, Einddatum FROM {db}.PERIODES"));
    query.open();
    QHash<int, QDate> ends;
    for (query.first(); !query.eof(); query.next())
        ends.insert(
            query.value(QStringLiteral("Periodenr")).toInt(),
            QDate::fromString(query.value(QStringLiteral("Einddatum")).toString(), Qt::ISODate));
    return ends;
}

// Each employee's age as the master works out `Ouderdom1`, by number.
QHash<int, int> employeeAges(DataModule &data, const QString &folder)
{
    const int companyYear = data.company.isActive() && !data.company.isEmpty()
                                ? int(data.company.field("Belastingjaar").asInteger())
                                : 0;
    const int taxYear = taxYearFor(data.session().now().date(), companyYear);
    Query query(data.session().databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Nommer, Geboortedatum FROM {db}.AANSTEL"));
    query.open();
    QHash<int, int> ages;
    for (query.first(); !query.eof(); query.next())
        ages.insert(
            query.value(QStringLiteral("Nommer")).toInt(),
            ageForTax(QDate::fromString(query.value(QStringLiteral("Geboortedatum")).toString(),
                                        Qt::ISODate),
                      taxYear));
    return ages;
}

PaySheetLines postedLines(Table &posted)
{
    std::array<Money, 10> amounts;
    for (int line = 0; line < EarningAccountCount; ++line)
        amounts[line] = posted.field(paySheetLineFields().lineAmounts[line]).asMoney();
    PaySheetLines sheet = paySheetLinesFrom(posted, amounts);
    sheet.Medcapped = Money(); // the medical tax credit is not rebuilt
    return sheet;
}

QVariant dateOrNull(const QHash<int, QDate> &ends, int period)
{
    const auto found = ends.constFind(period);
    return found == ends.constEnd() ? QVariant() : QVariant(*found);
}

} // namespace

const RebuildCommandTexts HistoryFormRebuild{
    QStringLiteral("Please submit authorization code:"),
    QStringLiteral("Code accepted and updating of this period wil commence."),
    QStringLiteral("The filtered period should have been deleted prior this operation to prevent "
                   "double entries - are you sure to proceed?"),
    QuestionKind::Confirmation,
    QStringLiteral("Update Complete."),
    false};

const RebuildCommandTexts PaySheetRebuild{
    QStringLiteral("Please submit authorization code"),
    QStringLiteral("Code accepted and updating of this period wil commence"),
    QStringLiteral("The selected period should have been deleted prior this operation to prevent "
                   "double entries - are you sure to proceed?"),
    QuestionKind::Information,
    QStringLiteral("Update complete"),
    true};

void rebuildPaymentHistory(DataModule &data, Table &posted, Progress &progress)
{
    Session &session = data.session();
    const QString folder = posted.databaseFolder();
    const QHash<int, QDate> ends = periodEnds(session.databases, folder);
    const QHash<int, int> ages = employeeAges(data, folder);
    RowInserter history{session.databases,
                        folder,
                        QStringLiteral("Trsaksie"),
                        {"Periode", "Klok", "Rekening", "Datum", "Verwysing", "Beskrywing", "Hoev",
                         "Tarief", "Debiet", "Krediet", "Bygewerk", "Kode", "Ind", "Klaringno"}};
    progress.setMaximum(posted.recordCount());
    Transaction transaction(session.databases);
    for (posted.first(); !posted.eof(); posted.next()) {
        progress.step();
        if (posted.field("Betaal").asString() != PaidMark)
            continue;
        const int period = int(posted.field("Periode").asInteger());
        PaySheetLines sheet = postedLines(posted);
        const std::optional<int> age = ages.contains(sheet.Nommer)
                                           ? std::optional<int>(ages.value(sheet.Nommer))
                                           : std::nullopt;
        sheet.age = age.value_or(0);
        for (const HistoryRow &row : paymentHistoryRows(sheet)) {
            // Without a master row the medical contribution's code is unknown.
            const QString code =
                row.Rekening == AccountRole::EmployerMedical && !age ? QString() : row.Kode;
            history.insert({period, sheet.Nommer, row.Rekening, dateOrNull(ends, period), Rebuilt,
                            row.Beskrywing, row.Hoev, QVariant::fromValue(row.Tarief),
                            QVariant::fromValue(row.Debiet), QVariant::fromValue(row.Krediet),
                            session.Gebruiker, code, row.Ind ? QVariant(*row.Ind) : QVariant(),
                            row.Klaringno ? QVariant(*row.Klaringno) : QVariant()});
        }
    }
    transaction.commit();
}

bool authorizationCodeTyped(Session &session, const QString &caption, const QString &prompt,
                            bool cancelIsWrongCode, const CodeBox &box)
{
    const auto typed =
        box ? box(caption, prompt) : session.prompt.inputText(caption, prompt, {}, true);
    if (!typed && !cancelIsWrongCode)
        return false;
    if (typed && BuiltinLogins(session.programFolder).isAuthorizationCode(*typed))
        return true;
    session.prompt.warn(QStringLiteral("Invalid code!"));
    return false;
}

bool runHistoryRebuild(DataModule &data, Table &posted, const RebuildCommandTexts &texts,
                       const RebuildScreen &screen)
{
    Session &session = data.session();
    if (!authorizationCodeTyped(session, QStringLiteral("Authorization Code"), texts.codePrompt,
                                texts.cancelIsWrongCode, screen.codeBox))
        return false;
    session.prompt.inform(texts.accepted);
    if (askDefaultNo(session.prompt, texts.question, texts.questionKind) != Answer::Yes)
        return false;
    {
        const auto progress =
            screen.progress ? screen.progress() : session.prompt.progress(screen.progressLabel);
        rebuildPaymentHistory(data, posted, *progress);
    }
    session.prompt.inform(texts.complete);
    return true;
}

} // namespace velder
