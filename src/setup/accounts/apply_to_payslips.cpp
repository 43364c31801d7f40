// The walk over the pay sheet that copies account settings into its rows.
#include "setup/accounts/apply_to_payslips.h"

#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/table.h"
#include "setup/accounts/accounts.h"

namespace velder {

QString paySheetField(LineSetting setting, int account)
{
    const PaySheetLineFields &names = paySheetLineFields();
    const bool earning = isEarningAccount(account);
    const int line = (earning ? account : account - EarningAccountCount) - 1;
    switch (setting) {
    case LineSetting::Name:
        return earning ? names.descriptions[line] : names.deductionDescriptions[line];
    case LineSetting::ResetMode:
        return earning ? names.resetModes[line] : names.deductionResetModes[line];
    case LineSetting::Code:
        return earning ? names.earningCodes[line] : names.Kode[line];
    case LineSetting::Indicator:
        return earning ? names.Ind[line] : QString();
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

void applyToPayslips(Table &paySheet, const LineCopies &copies, const std::function<void()> &step)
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
