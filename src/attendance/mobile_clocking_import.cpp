// The authorised clock file into the punch table; cell numbers as second
// clock numbers.
#include "attendance/mobile_clocking_import.h"

#include "attendance/clock_form_life.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/mobile_clocking_files.h"
#include "core/file_server.h"
#include "core/session.h"
#include "platform/db/filter.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QHash>

namespace velder {

namespace {

void setPosition(const Field &field, const std::optional<double> &degrees)
{
    if (degrees)
        field.setFloat(*degrees);
    else
        field.clear();
}

void addMobilePunches(Session &session, Table &punches, const QList<MobilePunch> &read)
{
    Transaction transaction(session.databases);
    for (const MobilePunch &mobile : read) {
        appendPunch(punches, mobile.punch);
        setPosition(punches.field("Lat"), mobile.lat);
        setPosition(punches.field("Lon"), mobile.lon);
        setPosition(punches.field("Distance"), mobile.distance);
        punches.post();
    }
    transaction.commit();
}

QString doneText(const QList<int> &skippedLines)
{
    if (skippedLines.isEmpty())
        return QStringLiteral("Done");
    QStringList lines;
    for (const int line : skippedLines)
        lines.append(QString::number(line));
    return QStringLiteral("Done\n%1 line(s) without a clock number skipped: line %2.")
        .arg(skippedLines.size())
        .arg(lines.join(QStringLiteral(", ")));
}

} // namespace

bool importAuthorisedFile(const ClockImportPlace &place, const QString &referenceLatitude,
                          const QString &referenceLongitude)
{
    Session &session = place.session;
    const QString folder = exchangeDownloadFolder(session.ProgramFolder);
    QDir().mkpath(folder);
    const auto path = session.prompt.chooseFile(MobileImportCaption, folder, MobileImportFilter);
    if (!path) {
        place.fillNames();
        return false;
    }
    int &counter = place.backupCounter;
    counter = ClockImports::nextCounter(counter);
    const QStringList lines = readAnsiLines(*path);
    writeAnsiLines(QDir(session.DataRoot)
                       .filePath(QStringLiteral("Mobi_") +
                                 ClockImports::backupName(session.now().date(), counter)),
                   lines);
    const AuthorisedClockRead read =
        readAuthorisedClockFile(lines, referenceLatitude, referenceLongitude, place.formats);
    if (!read.refusal.isEmpty()) {
        session.prompt.error(QStringLiteral("%1\n%2\nNothing of the file was added.")
                                 .arg(QDir::toNativeSeparators(*path), read.refusal));
        return false;
    }
    addMobilePunches(session, place.punches, read.punches);
    place.fillNames();
    session.prompt.inform(doneText(read.skippedLines));
    return true;
}

bool AutocreateMobileNumbers(Session &session, Table &paySheet)
{
    if (session.prompt.ask(MobileNumbersQuestion, QuestionKind::Warning, Buttons::YesNo) !=
        Answer::Yes)
        return false;
    QHash<int, QString> cells;
    const auto employees =
        openTableIn(session.databases, session.PayrollFolder, QStringLiteral("AANSTEL"));
    for (const QVariantList &row :
         employees->valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Cell")}))
        cells.insert(row[0].toInt(), row[1].toString());
    paySheet.setFilter(Filter());
    paySheet.setFiltered(false);
    QStringList skipped;
    Transaction transaction(session.databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int number = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
        const std::optional<QString> mobile = internationalCellNumber(cells.value(number));
        if (!mobile) {
            skipped.append(QStringLiteral("%1 %2").arg(number).arg(
                paySheet.field(QStringLiteral("Naam")).asString()));
            continue;
        }
        paySheet.edit();
        paySheet.field(QStringLiteral("Alfanommer")).setString(*mobile);
        paySheet.post();
    }
    transaction.commit();
    paySheet.first();
    if (!skipped.isEmpty())
        session.prompt.inform(
            QStringLiteral("These employees have no cell number beginning with 0 and keep their "
                           "second clock number:\n") +
            skipped.join(u'\n'));
    return true;
}

} // namespace velder
