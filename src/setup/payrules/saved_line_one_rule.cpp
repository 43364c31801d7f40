// A rule of line 1 read again when the payroll's settings change.
#include "setup/payrules/saved_line_one_rule.h"

#include "platform/error.h"
#include "setup/payroll_settings_files.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <utility>

namespace velder {

SavedLineOneRule::SavedLineOneRule(DataModule &data, LineOneRuleFor use, QString payrollFolder,
                                   std::function<std::optional<LineOneHours>()> read)
    : data_(data), use_(use), payrollFolder_(std::move(payrollFolder)), read_(std::move(read))
{
    replaced_ = data_.setLineOneRuleReader(use_, [this] { return now(); });
}

SavedLineOneRule::~SavedLineOneRule()
{
    data_.setLineOneRuleReader(use_, std::move(replaced_));
}

// "RESET.INI" as it now stands (a few hundred bytes); nothing where it is
// missing.
QByteArray SavedLineOneRule::written() const
{
    QFile file(QDir(payrollFolder_).filePath(ResetFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SavedLineOneRule::takeSavedMeanwhile()
{
    const QByteArray written = this->written();
    if (written == readFile_)
        return;
    // A refusal leaves no rule rather than an old one.
    rule_.reset();
    readFile_.reset();
    rule_ = read_();
    readFile_ = written;
}

// "RESET.INI" is looked at once in a turn of the event loop: a walk over
// thousands of rows reads it once, the clerk's next action afresh.
std::optional<LineOneHours> SavedLineOneRule::now()
{
    if (lookedAtThisTurn_)
        return rule_;
    lookedAtThisTurn_ = true;
    QTimer::singleShot(0, &turn_, [this] { lookedAtThisTurn_ = false; });
    try {
        takeSavedMeanwhile();
    } catch (const Error &) {
        // said where the window shows or the step runs; nothing is priced
    }
    return rule_;
}

} // namespace velder
