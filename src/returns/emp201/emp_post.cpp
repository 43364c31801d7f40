// The EMP Post dialog's rows, one period after another.
#include "returns/emp201/emp_post.h"

#include "core/session.h"
#include "payrolls/declaration_rows.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Turns posted pay periods into EMP201 declaration rows. postPeriodsToEmp checks the choices, then
// moves the period table to each highlighted number in turn. declarationOf reads whatever record
// is current, so the findKey call has to come before it.
PeriodDeclaration declarationOf(Table &periods, const QString &payroll, const QString &month,
                                const QString &finYear)
{
    const auto amount = [&periods](const char *field) {
        return periods.field(QLatin1String(field)).asMoney();
    };
    PeriodDeclaration declaration;
    declaration.payroll = payroll;
    declaration.finYear = finYear;
    declaration.month = month;
    declaration.period = int(periods.field("Periodenr").asInteger());
    declaration.begin = periods.field("Begindatum").asDate();
    declaration.end = periods.field("Einddatum").asDate();
    declaration.lines = {{QStringLiteral("UIF"), amount("PayableUIF")},
                         {QStringLiteral("SDL"), amount("PayableSDL")},
                         {QStringLiteral("PAYE"), amount("PAYE")}};
    return declaration;
}

} // namespace

bool postPeriodsToEmp(Session &session, Table &periods, const QList<int> &highlighted,
                      const QString &month, int finYear)
{
    if (month.isEmpty()) {
        session.prompt.warn(QStringLiteral("Please select a month first."));
        return false;
    }
    if (highlighted.isEmpty()) {
        session.prompt.warn(QStringLiteral("Make sure the selected rows are highlighted."));
        return false;
    }
    // Taken once, before the loop, so that each period of this run is given the same time.
    const QDateTime stamp = session.now();
    {
        Transaction transaction(session.databases);
        for (const int period : highlighted) {
            // A missing period throws past commit(). With 3, 4 and 5 highlighted and 5 gone, the
            // rows of 3 and 4 are not committed either.
            if (!periods.findKey({period}))
                throw Error(QStringLiteral("Period %1 is no longer there.").arg(period));
            appendDeclarationRows(
                session.databases,
                declarationOf(periods, session.payrollName, month, QString::number(finYear)),
                stamp);
        }
        transaction.commit();
    }
    // Stands outside the block, so the transaction object is already gone while the message waits
    // for an answer.
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
