// The ETI rows of the payment history.
#include "incentives/etiposting/eti_history_rows.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "incentives/etipreparation/eti_period_figures.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

// Books the change in an employee's ETI as a payment history row. etiDifference picks the column
// and a positive amount, and appendEtiHistoryRow writes them with the period, employee and wording
// it is given.
const QString EtiSarsCode = QStringLiteral("4118");

} // namespace

// Posted 500 and computed 620 give Debiet 120; posted 500 and computed 450 give Krediet 50. No
// difference gives Debiet 0, so a caller that wants no empty booking must test the amount.
EtiBooking etiDifference(Money posted, Money computed)
{
    const Money rise = roundCents(computed - posted);
    if (!rise.isNegative())
        return {"Debiet", rise};
    return {"Krediet", -rise};
}

void appendEtiHistoryRow(Session &session, Table &history, int period, int employee,
                         const EtiWording &wording, const EtiBooking &booking)
{
    history.append();
    history.field("Periode").setInteger(period);
    history.field("Klok").setInteger(employee);
    history.field("Rekening").setInteger(AccountRole::Eti);
    history.field("Datum").setDate(session.now().date());
    history.field("Verwysing").setString(wording.reference);
    history.field("Beskrywing").setString(wording.description);
    // The booking names its own column; the opposite one is not set here.
    history.field(booking.field).setMoney(booking.amount);
    history.field("Bygewerk").setString(session.Gebruiker);
    history.field("Kode").setString(EtiSarsCode);
    history.post();
}

} // namespace velder
