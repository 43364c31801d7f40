// The run of the format upgrade over the data root and its payroll folders.
#include "payrolls/upgrade/format_upgrade.h"

#include "core/copy_file_blocks.h"
#include "core/session.h"
#include "data/day_table_rows.h"
#include "data/week_setup_rows.h"
#include "payrolls/create/create_payroll.h"
#include "payrolls/month_map_rows.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/payroll_table_names.h"
#include "payrolls/upgrade/foreign_schema.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/paye_reference_text.h"
#include "payrolls/upgrade/upgrade_progress.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/account_template.h"
#include "setup/reference/eti_month_template.h"
#include "setup/reference/sars_codes.h"
#include "setup/reference/seed_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace velder {

namespace {

const QString ResetFile = QStringLiteral("reset.ini");
const QString UpgradeSection = QStringLiteral("UPGRADE");
const QByteArray MarkerText = QByteArrayLiteral("Velder Lone");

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
        : session_(session), progress_(progress)
    {}

    UpgradeOutcome run(const QList<FormatStep> &steps)
    {
        QList<Payroll> payrolls = listPayrolls(steps);
        int dataRootHad = dataRootStepsHad(steps);
        for (int i = 0; i < steps.size(); ++i) {
            if (dataRootHad == i && upgradeDataRoot(steps[i]))
                ++dataRootHad;
            QList<Payroll *> due;
            for (Payroll &payroll : payrolls)
                if (!payroll.failed && payroll.stepsHad == i)
                    due.append(&payroll);
            if (!due.isEmpty())
                upgradeFolders(steps[i], due);
        }
        trimDataRootCompany();
        outcome_.sameFileSystem = onSameFileSystem(session_.programFolder, session_.dataRoot);
        return outcome_;
    }

private:
    QList<Payroll> listPayrolls(const QList<FormatStep> &steps)
    {
        QList<Payroll> payrolls;
        for (const QString &name : payrollFolders(session_.dataRoot)) {
            if (isReservedFolderName(name))
                continue;
            const QString folder = QDir(session_.dataRoot).filePath(name);
            payrolls.append({name, folder, stepsHad(session_.databases, folder, steps)});
        }
        return payrolls;
    }

    void upgradeFolders(const FormatStep &step, const QList<Payroll *> &due)
    {
        progress_.beginStep(int(due.size()));
        for (Payroll *payroll : due) {
            progress_.beginFolder(QDir::toNativeSeparators(payroll->folder));
            const StepTarget target{session_.databases, session_.dataRoot, payroll->folder,
                                    progress_};
            payroll->failed = !inOneTransaction(target, payroll->name, step.key, [&] {
                // what an earlier build's restore kept of an archive runs not
                // at the step's writes
                dropViewsAndTriggers(session_.databases, payroll->folder);
                runStepOnPayroll(step, target);
                recordFormat(session_.databases, payroll->folder, step.key);
            });
            if (payroll->failed)
                continue;
            ++payroll->stepsHad;
            noteUpgraded(payroll->name, step.key);
            leaveMarkers(step, payroll->folder);
        }
        progress_.endStep();
    }

    // The markers are for people and older programs: the recorded format is
    // what counts.  Each is the data root's file where it has one (an older
    // installation shipped them) and otherwise written afresh; one that cannot
    // be written is passed over.
    void leaveMarkers(const FormatStep &step, const QString &folder)
    {
        for (const QString &marker : step.markers) {
            const QString target = findCaseInsensitive(folder, marker);
            const QString shipped = findCaseInsensitive(session_.dataRoot, marker);
            try {
                if (QFileInfo(shipped).isFile()) {
                    copyFileBlocks(shipped, target, CopyVariant::quiet());
                    continue;
                }
            } catch (const Error &) {
            }
            QFile file(target);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(MarkerText);
        }
    }

    // How many steps the data root's own company table has had: its recorded
    // format, or for a data root from before formats were recorded there, the
    // unbroken run of keys its "reset.ini" [UPGRADE] notes.
    int dataRootStepsHad(const QList<FormatStep> &steps)
    {
        if (hasRecordedFormat(session_.databases, session_.dataRoot))
            return stepsHad(session_.databases, session_.dataRoot, steps);
        const IniFile reset(QDir(session_.dataRoot).filePath(ResetFile));
        int had = 0;
        while (had < steps.size() && reset.readInteger(UpgradeSection, steps[had].key, 0) != 0)
            ++had;
        return had;
    }

    // The data root takes its own work once (its company table's
    // restructures, its templates), recorded like a payroll's format;
    // "reset.ini" [UPGRADE] is noted too, as a courtesy.  False when the step
    // failed (the person has been told).
    bool upgradeDataRoot(const FormatStep &step)
    {
        const StepTarget target{session_.databases, session_.dataRoot, session_.dataRoot,
                                progress_};
        if (!inOneTransaction(target, QDir::toNativeSeparators(session_.dataRoot), step.key, [&] {
                runStepOnDataRoot(step, target);
                recordFormat(session_.databases, session_.dataRoot, step.key);
            }))
            return false;
        try {
            IniFile(QDir(session_.dataRoot).filePath(ResetFile))
                .writeInteger(UpgradeSection, step.key, 1);
        } catch (const Error &) {
        }
        return true;
    }

    // One statement, so the cut is whole or not at all.
    void trimDataRootCompany()
    {
        try {
            if (session_.databases.tableExists(session_.dataRoot, CompanyTable))
                keepFirstRow(session_.databases, session_.dataRoot, CompanyTable);
        } catch (const Error &error) {
            session_.prompt.error(error.message());
        }
    }

    template <typename Work>
    bool inOneTransaction(const StepTarget &target, const QString &what, const QString &key,
                          Work work)
    {
        try {
            // on a server, not under another computer's step that needs the payroll to itself
            const PayrollHold hold(session_.databases, target.folder);
            const HeldDatabase folder(session_.databases, target.folder);
            const HeldDatabase templates(session_.databases, target.dataRoot);
            Transaction transaction(session_.databases);
            work();
            transaction.commit();
            return true;
        } catch (const Error &error) {
            session_.prompt.error(failureText(session_.english, what, key, error.message()));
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
    UpgradeOutcome outcome_;
};

} // namespace

UpgradeOutcome runFormatUpgrade(Session &session, UpgradeProgress &progress,
                                const QList<FormatStep> &steps)
{
    return FormatUpgrade(session, progress).run(steps);
}

void seedTemplates(Session &session)
{
    Databases &databases = session.databases;
    databases.createRegisteredTables(session.dataRoot, DatabaseKind::DataRoot);
    seedAccountTemplate(databases, session.dataRoot);
    seedEtiMonths(databases, session.dataRoot, DatabaseKind::DataRoot);
    seedSarsCodes(databases, session.dataRoot, DatabaseKind::DataRoot);
    seedMonthMapTemplate(databases, session.dataRoot);
    seedEmptyTable(databases, session.dataRoot, QStringLiteral("BSure"), DatabaseKind::DataRoot,
                   appendStandardDayRows);
    seedEmptyTable(databases, session.dataRoot, QStringLiteral("UreOpstel"), DatabaseKind::DataRoot,
                   appendWeekSetupRows);
    databases.createRegisteredTables(session.programFolder, DatabaseKind::ProgramFolder);
    seedSarsCodes(databases, session.programFolder, DatabaseKind::ProgramFolder);
    // The new-payroll wizard's record has no recorded format: its PAYE
    // reference is made text once it is seen to be a number.
    storeNumericPayeReferenceAsText(databases, session.programFolder, TemplateCompanyTable);
}

UpgradeOutcome upgradeAtFirstShow(Session &session, UpgradeProgress &progress)
{
    seedTemplates(session);
    return runFormatUpgrade(session, progress);
}

bool onSameFileSystem(const QString &first, const QString &second)
{
    const QStorageInfo a(first);
    const QStorageInfo b(second);
    return a.isValid() && b.isValid() && a == b;
}

} // namespace velder
