// The tests and the four rows of a reconciled return.
#include "returns/recon/recon_post.h"

#include "core/session.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const Money MostDifference = Money::fromRands(10);

// What the boxes show: the amount to the cent.
Money shownPost(Money amount)
{
    return roundCents(amount);
}

// Tested in this order; the first that differs by more than 10.00 refuses.
const struct {
    Money ReconFigures::*first;
    Money ReconFigures::*second;
    const char *refusal;
} Tests[] = {
    {&ReconFigures::account12, &ReconFigures::coded4141,
     "UIF does not Reconcile. Reconcile First."},
    {&ReconFigures::coded4142, &ReconFigures::certificateSdl,
     "SDL does not Reconcile. Reconcile First."},
    {&ReconFigures::coded4101, &ReconFigures::certificatePaye,
     "PAYE does not Reconcile. Reconcile First."},
    {&ReconFigures::coded4118, &ReconFigures::certificateEti,
     "ETI does not Reconcile. Reconcile First."},
};

// Appended in this order.
const struct {
    const char *code;
    Money ReconFigures::*coded;
    Money ReconFigures::*certified;
} Rows[] = {
    {"UIF", &ReconFigures::coded4141, &ReconFigures::certificateUif},
    {"SDL", &ReconFigures::coded4142, &ReconFigures::certificateSdl},
    {"ETI", &ReconFigures::coded4118, &ReconFigures::certificateEti},
    {"PAYE", &ReconFigures::coded4101, &ReconFigures::certificatePaye},
};

Money distance(Money a, Money b)
{
    const Money difference = shownPost(a) - shownPost(b);
    return difference.isNegative() ? -difference : difference;
}

} // namespace

bool postReconciliation(Session &session, const ReconFigures &figures, const ReconPosting &posting)
{
    if (posting.returnName.isEmpty()) {
        session.prompt.inform(QStringLiteral("Please select a Return First."));
        return false;
    }
    for (const auto &test : Tests)
        if (distance(figures.*test.first, figures.*test.second) > MostDifference) {
            session.prompt.inform(QString::fromLatin1(test.refusal));
            return false;
        }
    Table details(session.databases, ReconDetailTable, DatabaseKind::ProgramFolder);
    details.setDatabaseFolder(session.databases.programFolder());
    details.open();
    Transaction transaction(session.databases);
    for (const auto &row : Rows) {
        details.append();
        details.field("FinYear").setString(QString::number(posting.finYear));
        details.field("Return").setString(posting.returnName);
        details.field("Code").setString(QString::fromLatin1(row.code));
        details.field("CodedAmount").setMoney(shownPost(figures.*row.coded));
        details.field("CertAmount").setMoney(shownPost(figures.*row.certified));
        details.field("Payroll").setString(posting.payroll);
        details.field("DateStamp").setDateTime(posting.stamp);
        details.post();
    }
    transaction.commit();
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
