// The posting of the tax differences.
#include "payrun/taxadjust/tax_difference_posting.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/posting/post_period.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

// Stored as the reference fields hold it: its first ten characters.
const QString Reference = QStringLiteral("BELASTING AANGEPAS");

bool differencesConfirmed(Prompt &prompt, bool eng)
{
    for (const QString &question :
         {pick(eng, QStringLiteral("Pos net BELASTING BEREKEN vir die gemerk BETAAL?"),
               QStringLiteral("Post only TAX CALCULATED for those marked BETAAL?")),
          pick(
              eng,
              QStringLiteral("Die HUIDIGE betaalperiode moet gestel wees op die laaste periode wat "
                             "gepos is - Is dit reg?"),
              QStringLiteral("The CURRENT pay period must be set to the last period that was "
                             "posted - Is that right?"))})
        if (askDefaultNo(prompt, question, QuestionKind::Warning) != Answer::Yes)
            return false;
    return true;
}

struct PostingPeriod {
    int period = 0;
    QDate end;
};

PostingPeriod postingPeriod(DataModule &data, const QString &folder)
{
    Query company(data.session().databases);
    company.setDatabaseFolder(folder);
    company.setSql(QStringLiteral("SELECT Periode, EPerDatum FROM {db}.FIRMA LIMIT 1"));
    company.open();
    if (company.eof())
        return {};
    return {company.value(QStringLiteral("Periode")).toInt(),
            QDate::fromString(company.value(QStringLiteral("EPerDatum")).toString(), Qt::ISODate)};
}

void writeDifferences(DataModule &data, const QString &folder)
{
    Session &session = data.session();
    const PostingPeriod company = postingPeriod(data, folder);
    Query sheets(session.databases);
    sheets.setDatabaseFolder(folder);
    sheets.setSql(QStringLiteral("SELECT Nommer, Bedrag1, ABeskr1, Kode11 FROM {db}.BSTAAT "
                                 "WHERE Betaal = :paid AND Bedrag1 <> 0 ORDER BY Nommer"));
    sheets.bind(QStringLiteral(":paid"), QStringLiteral("Betaal"));
    sheets.open();
    RowInserter history(session.databases, folder, QStringLiteral("Trsaksie"),
                        {"Periode", "Klok", "Rekening", "Verwysing", "Datum", "Bygewerk", "Tarief",
                         "Hoev", "Beskrywing", "Kode", "Debiet", "Krediet"});
    RowInserter debts(
        session.databases, folder, QStringLiteral("SKULD2"),
        {"Klok", "Rekening", "Verw", "Datum", "Besonderhede", "Bygewerk", "Debiet", "Krediet"});
    for (sheets.first(); !sheets.eof(); sheets.next()) {
        const int nommer = sheets.value(QStringLiteral("Nommer")).toInt();
        const Money difference =
            Money::fromUnits(sheets.value(QStringLiteral("Bedrag1")).toLongLong());
        const Money deducted = difference.isNegative() ? Money() : difference;
        const Money refunded = difference.isNegative() ? -difference : Money();
        history.insert({company.period, nommer, AccountRole::Paye, Reference, company.end,
                        session.Gebruiker, QVariant::fromValue(difference), 1.0,
                        sheets.value(QStringLiteral("ABeskr1")),
                        sheets.value(QStringLiteral("Kode11")), QVariant::fromValue(deducted),
                        QVariant::fromValue(refunded)});
        debts.insert({nommer, AccountRole::Paye, Reference, company.end,
                      QStringLiteral("Betaling/Aftrekking"), session.Gebruiker,
                      QVariant::fromValue(refunded), QVariant::fromValue(deducted)});
    }
}

} // namespace

bool postTaxDifferences(DataModule &data)
{
    Session &session = data.session();
    if (!mayPostAtLevel(session) || !differencesConfirmed(session.prompt, session.english))
        return false;
    const QString folder = data.paySheet.databaseFolder();
    {
        Transaction transaction(session.databases);
        writeDifferences(data, folder);
        transaction.commit();
    }
    for (Table *view : {&data.transactions, &data.reportTransactions, &data.debtPayments})
        if (view->isActive() && view->state() == DatasetState::Browse)
            view->refresh();
    session.prompt.inform(QStringLiteral("Done!"));
    return true;
}

} // namespace velder
