// The exports of the payment history view as it is filtered:
// "History_Export.csv" (every field, for the spreadsheet program) and
// "Pastel.csv" (the credits, for the accounting package), both in the
// payroll folder, written whole and then opened.
#pragma once

#include <QStringList>

namespace velder {

class DocumentOpener;
class Error;
class Progress;
class Prompt;
class Table;

// The failure of a written export that no program could open.
Error exportNotOpened(const QString &path);

QStringList historyExportLines(Table &history, Progress *progress);
QStringList pastelExportLines(Table &history, Progress *progress);

// "History" and "Pastel" of the "Options" menu: the question, the file, then
// the opener.  The path written, or empty when the person said No.
QString exportHistoryCommand(Prompt &prompt, DocumentOpener &opener, Table &history,
                             const QString &payrollFolder, Progress *progress);
QString exportPastelCommand(Prompt &prompt, DocumentOpener &opener, Table &history,
                            const QString &payrollFolder, Progress *progress);

} // namespace velder
