// The walk over the pay sheet that copies account settings into its rows.
#include "setup/accounts/apply_to_payslips.h"

#include "platform/db/table.h"
#include "setup/accounts/accounts.h"

namespace velder {

QString paySheetField(LineSetting setting, int account)
{
    const bool earning = isEarningAccount(account);
    const int line = earning ? account : account - EarningAccountCount;
    switch (setting) {
    case LineSetting::Name:
        if (earning)
            return QStringLiteral("Beskr%1").arg(line);
        return line == 8 ? QStringLiteral("Abeskr8") : QStringLiteral("ABeskr%1").arg(line);
    case LineSetting::ResetMode:
        return earning ? QStringLiteral("Vas%1").arg(line) : QStringLiteral("A_Vas%1").arg(line);
    case LineSetting::Code:
        return QStringLiteral("Kode%1").arg(account, 2, 10, QLatin1Char('0'));
    case LineSetting::Indicator:
        return earning ? QStringLiteral("Ind%1").arg(line) : QString();
    }
    return QString();
}

namespace {

// Text (a name, a code) is cut to the field's width; anything else is a mode.
void setCopy(Field field, const QVariant &value)
{
    if (value.isNull())
        field.clear();
    else if (value.typeId() == QMetaType::QString)
        field.setString(value.toString());
    else
        field.setInteger(value.toLongLong());
}

} // namespace

void ApplyToPayslips(Table &paySheet, const LineCopies &copies, const std::function<void()> &step)
{
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (step)
            step();
        if (paySheet.field("Opstelling").asBool())
            continue;
        paySheet.edit();
        for (const LineCopy &copy : copies)
            setCopy(paySheet.field(copy.field), copy.value);
        paySheet.post();
    }
}

} // namespace velder
