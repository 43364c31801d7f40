// Copying the open payroll into a new payroll folder.
#include "payrolls/create/duplicate_payroll.h"

#include "core/copy_file_blocks.h"
#include "core/program_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

const QString NameTaken = QStringLiteral("The name of the new payroll already exists");
const QString AreYouSure =
    QStringLiteral("Make Duplicate Payroll for the IRP5 Reconciliation - are you sure?");

// Raised when files did not arrive whole, so that the copy is removed.
struct IncompleteCopy {};

bool askYes(Prompt &prompt, const QString &question)
{
    return prompt.ask(question, QuestionKind::Information, Buttons::YesNo) == Answer::Yes;
}

bool arrivedWhole(const QString &source, const QString &target)
{
    const QFileInfo copy(target);
    return copy.exists() && copy.size() == QFileInfo(source).size();
}

class PayrollCopy {
public:
    PayrollCopy(Session &session, Progress &list)
        : session_(session), list_(list),
          variant_(CopyVariant::reporting(session.prompt,
                                          ProgramSettings(session.programFolder).supportPhone(),
                                          session.english))
    {}

    // Copies the payroll folder's entries that do not begin with "." into `target`.
    void copyPayroll(const QString &source, const QString &target)
    {
        for (const QFileInfo &entry : entries(source)) {
            const QString name = entry.fileName();
            const QString copy = QDir(target).filePath(name);
            if (name.compare(Databases::FileName, Qt::CaseInsensitive) == 0) {
                list_.setLabel(name);
                session_.databases.snapshot(source, copy);
            } else if (!name.startsWith(Databases::FileName, Qt::CaseInsensitive)) {
                // The database's journal is no part of it: the snapshot is whole.
                copyEntry(entry, copy);
            }
        }
        if (session_.databases.connection().server())
            copyServerTables(source, target);
    }

    int failures() const { return failures_; }

private:
    // On a server the payroll's tables are no file of its folder: a snapshot
    // of them moves onto the server as the copy's, when its folder is first reached.
    void copyServerTables(const QString &source, const QString &target)
    {
        list_.setLabel(Databases::FileName);
        session_.databases.snapshot(source, QDir(target).filePath(Databases::FileName));
        const HeldDatabase moved(session_.databases, target);
    }

    static QFileInfoList entries(const QString &folder)
    {
        QFileInfoList shown;
        for (const QFileInfo &entry : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                 QDir::Unsorted))
            if (!entry.fileName().startsWith(u'.'))
                shown.append(entry);
        return shown;
    }

    void copyEntry(const QFileInfo &entry, const QString &copy)
    {
        list_.setLabel(entry.fileName());
        if (!entry.isDir()) {
            copyFileBlocks(entry.filePath(), copy, variant_);
            if (!arrivedWhole(entry.filePath(), copy))
                ++failures_;
            return;
        }
        if (!QDir().mkdir(copy))
            throw Error(QStringLiteral("The folder %1 could not be made.").arg(copy));
        for (const QFileInfo &inner : entries(entry.filePath()))
            copyEntry(inner, QDir(copy).filePath(inner.fileName()));
    }

    Session &session_;
    Progress &list_;
    CopyVariant variant_;
    int failures_ = 0;
};

} // namespace

QString duplicatePayrollName(const QString &stelsel, Irp5Month month)
{
    return stelsel +
           (month == Irp5Month::August ? QStringLiteral("_IRP5AUG") : QStringLiteral("_IRP5FEB"));
}

DuplicateResult duplicatePayroll(Session &session, DataModule &data, Irp5Month month)
{
    Prompt &prompt = session.prompt;
    const QString name = duplicatePayrollName(session.payrollName, month);
    if (dataRootHas(session.dataRoot, name)) {
        prompt.error(NameTaken);
        return DuplicateResult::NameTaken;
    }
    data.closeAll();
    DuplicateResult result = DuplicateResult::Failed;
    const auto list = prompt.progress();
    PayrollCopy copy(session, *list);
    try {
        buildOutOfSight(session.databases, session.dataRoot, name, NameTaken,
                        [&](const QString &folder) {
                            copy.copyPayroll(session.payrollFolder, folder);
                            if (copy.failures() > 0)
                                throw IncompleteCopy();
                        });
        prompt.inform(QStringLiteral("Close this payroll and open ") +
                      QDir(session.dataRoot).filePath(name) +
                      QStringLiteral(" just created to run the IRP5 reconciliation!"));
        result = DuplicateResult::Made;
    } catch (const IncompleteCopy &) {
        prompt.error(QStringLiteral("The duplicate payroll is incomplete: %1 file(s) could not be "
                                    "copied. It has been removed.")
                         .arg(copy.failures()));
    } catch (const Error &) {
        prompt.error(QStringLiteral("Incorrect source path or destination path"));
    }
    data.company.setDatabaseFolder(session.payrollFolder);
    data.company.open();
    return result;
}

DuplicateResult confirmDuplicatePayroll(Session &session, DataModule &data, Irp5Month month)
{
    if (!askYes(session.prompt, AreYouSure))
        return DuplicateResult::Declined;
    const DuplicateResult result = duplicatePayroll(session, data, month);
    if (result != DuplicateResult::NameTaken)
        session.exitPayroll = true;
    return result;
}

bool runDuplicatePayroll(Session &session, DataModule &data)
{
    Prompt &prompt = session.prompt;
    if (!askYes(prompt, AreYouSure))
        return false;
    if (askYes(prompt, QStringLiteral("Make Duplicate Payroll for End of August?")))
        return duplicatePayroll(session, data, Irp5Month::August) == DuplicateResult::Made;
    if (askYes(prompt, QStringLiteral("Make Duplicate Payroll for End of February?")))
        return duplicatePayroll(session, data, Irp5Month::February) == DuplicateResult::Made;
    return false;
}

} // namespace velder
