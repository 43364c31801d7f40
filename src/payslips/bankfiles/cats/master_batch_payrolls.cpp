// The list of the master batch's payrolls and the removal of one payroll's records.
#include "payslips/bankfiles/cats/master_batch_payrolls.h"

#include "payslips/bankfiles/cats/cats_records.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"

#include <algorithm>

namespace velder {

namespace {

// Keeps the list of payrolls in a batch as numbered keys in the settings, and takes one payroll's
// detail records out of the batch lines. The records carry no mark of their payroll, so they are
// found by position: the record counts in the list, taken in order, say which stretch belongs to
// whom.
const QString PayrollsSection = QStringLiteral("OORPLASING STELSELS");

// Places count from 0 and keys from 1, so place 0 gives "Folder1".
QString numberedKey(const char *name, qsizetype place)
{
    return QString::fromLatin1(name) + QString::number(place + 1);
}

bool isDetail(const QString &line)
{
    return line.startsWith(QStringLiteral("SD"));
}

} // namespace

// The first missing or empty folder ends the list, so the numbers must run without a gap: with no
// "Folder2", a "Folder3" is not read.
QList<BatchPayroll> readBatchPayrolls(const IniFile &settings)
{
    QList<BatchPayroll> payrolls;
    for (qsizetype place = 0;; ++place) {
        const QString folder = settings.readString(PayrollsSection, numberedKey("Folder", place));
        if (folder.isEmpty())
            return payrolls;
        payrolls.append({folder, settings.readString(PayrollsSection, numberedKey("Name", place)),
                         settings.readInteger(PayrollsSection, numberedKey("Records", place), 0)});
    }
}

void writeBatchPayrolls(IniFile &settings, const QList<BatchPayroll> &payrolls)
{
    // Without this, going from three payrolls to two would leave "Folder3" behind, and the next
    // read would list it again.
    settings.eraseSection(PayrollsSection);
    for (qsizetype place = 0; place < payrolls.size(); ++place) {
        const BatchPayroll &payroll = payrolls[place];
        settings.writeString(PayrollsSection, numberedKey("Folder", place), payroll.folder);
        settings.writeString(PayrollsSection, numberedKey("Name", place), payroll.name);
        settings.writeString(PayrollsSection, numberedKey("Records", place),
                             QString::number(payroll.records));
    }
}

// Ignores case, so a folder typed in another case is still the same payroll. Gives -1 when it is
// not listed.
qsizetype findBatchPayroll(const QList<BatchPayroll> &payrolls, const QString &folder)
{
    for (qsizetype place = 0; place < payrolls.size(); ++place)
        if (payrolls[place].folder.compare(folder, Qt::CaseInsensitive) == 0)
            return place;
    return -1;
}

QString batchPayrollNames(const QList<BatchPayroll> &payrolls)
{
    QStringList names;
    for (const BatchPayroll &payroll : payrolls)
        names.append(payroll.name);
    return names.join(QStringLiteral(", "));
}

// The index must be a valid place in the list. With 10 details and payrolls of 3 and 4 records,
// removing the second gives first = 10 - 7 + 3 = 6 and last = 10, so the details at 6 to 9,
// counted from 0, go and the other six are renumbered 1 to 6.
BatchWithout batchWithout(const QStringList &lines, const QList<BatchPayroll> &payrolls,
                          qsizetype index)
{
    const qsizetype details = std::count_if(lines.begin(), lines.end(), isDetail);
    qsizetype listed = 0;
    for (const BatchPayroll &payroll : payrolls)
        listed += payroll.records;
    // Keeps first from going below zero, where the wrong records would be taken out.
    if (listed > details)
        throw Error(QStringLiteral("\"BankTransfer.txt\" holds fewer transfers than its payrolls "
                                   "%1 have put in; create the master file again.")
                        .arg(batchPayrollNames(payrolls)));
    // Details that no listed payroll accounts for are taken to stand before the listed ones, and
    // they are kept.
    qsizetype first = details - listed;
    for (qsizetype place = 0; place < index; ++place)
        first += payrolls[place].records;
    const qsizetype last = first + payrolls[index].records;

    BatchWithout without;
    qsizetype detail = 0;
    qint64 sequence = 0;
    for (const QString &line : lines) {
        if (!isDetail(line)) {
            without.lines.append(line);
        } else if (detail >= first && detail < last) {
            ++without.records;
            without.amount += catsDetailAmount(line);
        } else {
            without.lines.append(renumberedCatsDetail(line, ++sequence));
        }
        // Advances for removed and kept details alike, as it is the place in the old file;
        // sequence counts the kept ones only.
        detail += isDetail(line) ? 1 : 0;
    }
    return without;
}

} // namespace velder
