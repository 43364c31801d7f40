// Upgrading a payroll as soon as it is restored.
#include "payrolls/backup/restored_format.h"

#include "core/session.h"
#include "payrolls/upgrade/format_upgrade.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/missing_keys.h"
#include "payrolls/upgrade/upgrade_progress.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/error.h"

#include <QDir>

namespace velder {

namespace {

class UnseenUpgradeProgress : public UpgradeProgress {
public:
    void beginStep(int) override {}
    void beginFolder(const QString &) override {}
    void beginTable(const QString &, int) override {}
    void endTable() override {}
    void endStep() override {}
};

} // namespace

void upgradeRestoredPayroll(Session &session, const QString &payroll)
{
    UnseenUpgradeProgress progress;
    runFormatUpgrade(session, progress);
    const QString folder = QDir(session.dataRoot).filePath(payroll);
    makeMissingKeys(session, folder, payroll);
    if (stepsHad(session.databases, folder, formatSteps()) < formatSteps().size())
        throw Error(QStringLiteral("%1 was restored but is not at the present table format; its "
                                   "upgrade is tried again at the next start.")
                        .arg(payroll));
}

} // namespace velder
