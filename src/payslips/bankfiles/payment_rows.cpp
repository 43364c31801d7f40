// Reading the pay-sheet rows of a payment file.
#include "payslips/bankfiles/payment_rows.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/money/rounding.h"

namespace velder {

const QString BankTransferMethod = QStringLiteral("Bankoorplasing");

bool IsPaidByMethod(const QString &rowMethod, Money roundedNet, const QString &betaal,
                    const QString &method)
{
    return rowMethod == method && roundedNet >= Money::fromCents(1) &&
           betaal == QStringLiteral("Betaal");
}

QString PaymentRow::who() const
{
    return QStringLiteral("Employee %1 %2").arg(number).arg(surnameAndInitials.trimmed());
}

QList<PaymentRow> paymentRows(Session &session, TFormdata &data, const QString &method)
{
    // NKleing follows the company's cash rounding, which needs the company record.
    ScopedOpen company(data.Tablemagt);
    ScopedOpen open(data.Table16);
    Table &paySheet = data.Table16;
    Table master(session.databases, data.Table12.definition());
    master.setDatabaseFolder(data.Table12.databaseFolder());
    master.open();
    QList<PaymentRow> rows;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const Money net = paySheet.field("NKleing").asMoney();
        if (!IsPaidByMethod(paySheet.field("Betaalmetode").asString(), net,
                            paySheet.field("Betaal").asString(), method))
            continue;
        PaymentRow row;
        row.number = paySheet.field("Nommer").asInteger();
        row.amount = RoundCents(net);
        if (master.findKey({row.number})) {
            row.surnameAndInitials = master.field("Van & voorletters").asString();
            row.accountNumber = master.field("Bankrekeningnr").asString();
            row.branchCode = master.field("Taknommer").asString();
        }
        rows.append(row);
    }
    paySheet.first();
    return rows;
}

CompanyBank companyBank(TFormdata &data)
{
    ScopedOpen open(data.Tablemagt);
    data.Tablemagt.first();
    return {data.Tablemagt.field("FirmaNaam").asString(),
            data.Tablemagt.field("Bankrek").asString(), data.Tablemagt.field("Banktak").asString()};
}

} // namespace velder
