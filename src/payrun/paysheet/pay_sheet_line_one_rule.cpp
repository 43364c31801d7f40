// The pay sheet's rule of line 1, read again when its settings change.
#include "payrun/paysheet/pay_sheet_line_one_rule.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheet/pay_sheet_settings.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/line_one_pay.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace velder {

namespace {

// How the payroll pays line 1, and a period's hours where some employee's
// line 1 is a period's wage; none where the payroll never chose, which the
// rows then leave as they are.
std::optional<LineOneHours> readLeaveHoursRule(Session &session, DataModule &data)
{
    const double hoursPerDay = readLineOneHoursPerDay(session.payrollFolder);
    if (!chosenLineOnePay(session.payrollFolder))
        return std::nullopt;
    return readLineOneHours(data, hoursPerDay, [&session] {
        return readHoursPerPeriod(session.databases, session.payrollFolder, session.prompt);
    });
}

} // namespace

PaySheetLineOneRule::PaySheetLineOneRule(Session &session, DataModule &data)
    : session_(session), data_(data)
{
    data_.setLineOneRuleReader([this] { return now(); });
}

PaySheetLineOneRule::~PaySheetLineOneRule()
{
    data_.setLineOneRuleReader({});
}

// "RESET.INI" as it now stands (a few hundred bytes); nothing where it is
// missing.
QByteArray PaySheetLineOneRule::written() const
{
    QFile file(QDir(session_.payrollFolder).filePath(ResetFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PaySheetLineOneRule::takeSavedMeanwhile()
{
    const QByteArray written = this->written();
    if (written == read_)
        return;
    // A refusal leaves no rule rather than an old one.
    rule_.reset();
    read_.reset();
    rule_ = readLeaveHoursRule(session_, data_);
    read_ = written;
}

// "RESET.INI" is looked at once in a turn of the event loop: a walk over
// thousands of rows reads it once, the clerk's next action afresh.
std::optional<LineOneHours> PaySheetLineOneRule::now()
{
    if (lookedAtThisTurn_)
        return rule_;
    lookedAtThisTurn_ = true;
    QTimer::singleShot(0, &turn_, [this] { lookedAtThisTurn_ = false; });
    try {
        takeSavedMeanwhile();
    } catch (const Error &) {
        // said where the pay sheet becomes active; the rows count by no rule
    }
    return rule_;
}

} // namespace velder
