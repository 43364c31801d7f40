// Which payrolls the open master batch holds, so that a payroll goes into it
// once.  Beside the running count and total, the data root's "RESET.INI"
// lists in [OORPLASING STELSELS] every payroll whose "SD" records stand in
// "BankTransfer.txt", in the order they stand there: its folder (which tells
// payrolls apart), its name for messages and its number of records
// (`Folder1`, `Name1`, `Records1`, `Folder2`, ...).  A batch begun before the
// list was kept starts with records of no listed payroll.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <QStringList>

namespace velder {

class IniFile;

struct BatchPayroll {
    QString folder;
    QString name; // "Toetsplaas (Toetsplaas Boerdery)"
    qint64 records = 0;
};

QList<BatchPayroll> readBatchPayrolls(const IniFile &settings);
// Replaces the list; an empty one removes the section.
void writeBatchPayrolls(IniFile &settings, const QList<BatchPayroll> &payrolls);

// The place of the payroll of that folder in the list, or -1.
qsizetype findBatchPayroll(const QList<BatchPayroll> &payrolls, const QString &folder);

// The names, joined for a message.
QString batchPayrollNames(const QList<BatchPayroll> &payrolls);

// A batch file's lines without the "SD" records of payrolls[index], the other
// "SD" records numbered again from 1, with the count and total taken out.
struct BatchWithout {
    QStringList lines;
    qint64 records = 0;
    Money amount;
};

// Raises Error when the file does not hold the records the list names.
BatchWithout batchWithout(const QStringList &lines, const QList<BatchPayroll> &payrolls,
                          qsizetype index);

} // namespace velder
