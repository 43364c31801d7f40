// The run of the format upgrade over the data root and its payroll folders.
#include "payrolls/format_upgrade.h"

#include "platform/db/databases.h"
#include "platform/db/held_database.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"
#include "core/copy_file_blocks.h"
#include "payrolls/format_version.h"
#include "payrolls/payroll_folders.h"
#include "core/program_settings.h"
#include "core/session.h"
#include "payrolls/upgrade_progress.h"

#include <QDir>
#include <QStorageInfo>

namespace velder {

namespace {

const QString ResetFile = QStringLiteral("reset.ini");
const QString UpgradeSection = QStringLiteral("UPGRADE");
const QString CompanyTable = QStringLiteral("FIRMA");

QString failureText(bool eng, const QString &what, const QString &key, const QString &error)
{
    return pick(eng,
                QStringLiteral("Die opgradering van %1 na tabelformaat %2 het misluk: %3\n"
                               "%1 behou sy vorige formaat; die opgradering word by die "
                               "volgende begin weer probeer.")
                    .arg(what, key, error),
                QStringLiteral("The upgrade of %1 to table format %2 failed: %3\n"
                               "%1 keeps its previous format; the upgrade is tried again at the "
                               "next start.")
                    .arg(what, key, error));
}

struct Payroll {
    QString name;
    QString folder;
    int stepsHad = 0;
    bool failed = false;
};

class FormatUpgrade {
public:
    FormatUpgrade(Session &session, UpgradeProgress &progress)
        : session_(session), progress_(progress),
          markerCopy_(CopyVariant::reporting(session.prompt,
                                             ProgramSettings(session.ProgramFolder).supportPhone()))
    {}

    UpgradeOutcome run(const QList<FormatStep> &steps)
    {
        QList<Payroll> payrolls = listPayrolls(steps);
        for (int i = 0; i < steps.size(); ++i) {
            noteForDataRoot(steps[i]);
            QList<Payroll *> due;
            for (Payroll &payroll : payrolls)
                if (!payroll.failed && payroll.stepsHad == i)
                    due.append(&payroll);
            if (!due.isEmpty())
                upgradeFolders(steps[i], due);
        }
        trimDataRootCompany();
        outcome_.sameFileSystem = onSameFileSystem(session_.ProgramFolder, session_.DataRoot);
        return outcome_;
    }

private:
    QList<Payroll> listPayrolls(const QList<FormatStep> &steps)
    {
        QList<Payroll> payrolls;
        for (const QString &name : payrollFolders(session_.DataRoot)) {
            if (isReservedFolderName(name))
                continue;
            const QString folder = QDir(session_.DataRoot).filePath(name);
            payrolls.append({name, folder, stepsHad(session_.databases, folder, steps)});
        }
        return payrolls;
    }

    void upgradeFolders(const FormatStep &step, const QList<Payroll *> &due)
    {
        progress_.beginStep(int(due.size()));
        for (Payroll *payroll : due) {
            progress_.beginFolder(QDir::toNativeSeparators(payroll->folder));
            const StepTarget target{session_.databases, session_.DataRoot, payroll->folder,
                                    progress_};
            payroll->failed = !inOneTransaction(target, payroll->name, step.key, [&] {
                step.work(target);
                recordFormat(session_.databases, payroll->folder, step.key);
            });
            if (payroll->failed)
                continue;
            ++payroll->stepsHad;
            noteUpgraded(payroll->name, step.key);
            for (const QString &marker : step.markers)
                CopyFileBlocks(findCaseInsensitive(session_.DataRoot, marker),
                               findCaseInsensitive(payroll->folder, marker), markerCopy_);
        }
        progress_.endStep();
    }

    // The data root's own company table takes its restructures once, as its
    // "reset.ini" notes.
    void noteForDataRoot(const FormatStep &step)
    {
        IniFile reset(QDir(session_.DataRoot).filePath(ResetFile));
        if (reset.readInteger(UpgradeSection, step.key, 0) != 0)
            return;
        if (step.dataRootCompany) {
            const StepTarget target{session_.databases, session_.DataRoot, session_.DataRoot,
                                    progress_};
            if (!inOneTransaction(target, QDir::toNativeSeparators(session_.DataRoot), step.key,
                                  [&] { restructureTable(target, *step.dataRootCompany); }))
                return;
        }
        reset.writeInteger(UpgradeSection, step.key, 1);
    }

    // One statement, so the cut is whole or not at all.
    void trimDataRootCompany()
    {
        try {
            if (session_.databases.tableExists(session_.DataRoot, CompanyTable))
                keepFirstRow(session_.databases, session_.DataRoot, CompanyTable);
        } catch (const Error &error) {
            session_.prompt.error(error.message());
        }
    }

    template <typename Work>
    bool inOneTransaction(const StepTarget &target, const QString &what, const QString &key,
                          Work work)
    {
        try {
            const HeldDatabase folder(session_.databases, target.folder);
            const HeldDatabase templates(session_.databases, target.dataRoot);
            Transaction transaction(session_.databases);
            work();
            transaction.commit();
            return true;
        } catch (const Error &error) {
            session_.prompt.error(failureText(session_.Eng, what, key, error.message()));
            return false;
        }
    }

    void noteUpgraded(const QString &name, const QString &key)
    {
        for (UpgradedPayroll &payroll : outcome_.upgraded) {
            if (payroll.name == name) {
                payroll.steps.append(key);
                return;
            }
        }
        outcome_.upgraded.append({name, {key}});
    }

    Session &session_;
    UpgradeProgress &progress_;
    const CopyVariant markerCopy_;
    UpgradeOutcome outcome_;
};

} // namespace

UpgradeOutcome runFormatUpgrade(Session &session, UpgradeProgress &progress,
                                const QList<FormatStep> &steps)
{
    return FormatUpgrade(session, progress).run(steps);
}

bool onSameFileSystem(const QString &first, const QString &second)
{
    const QStorageInfo a(first);
    const QStorageInfo b(second);
    return a.isValid() && b.isValid() && a == b;
}

} // namespace velder
