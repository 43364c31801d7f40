// The authorised clock file into the punch table; cell numbers as second
// clock numbers.
#include "attendance/mobile/mobile_clocking_import.h"

#include "attendance/clock/clock_form_life.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/mobile/mobile_clocking_files.h"
#include "core/servers/file_server.h"
#include "core/session.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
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

// The second clock number each pay-sheet employee's cell number gives.
QHash<int, QString> mobileNumbers(Session &session, Table &paySheet)
{
    QHash<int, QString> cells;
    const auto employees =
        openTableIn(session.databases, session.payrollFolder, QStringLiteral("AANSTEL"));
    for (const QVariantList &row :
         employees->valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Cell")}))
        cells.insert(row[0].toInt(), row[1].toString());
    QHash<int, QString> made;
    for (const QVariantList &row : paySheet.valuesOfRows({QStringLiteral("Nommer")}))
        if (const auto mobile = internationalCellNumber(cells.value(row[0].toInt())))
            made.insert(row[0].toInt(), *mobile);
    return made;
}

// The employees who keep their second clock number, and why.
QString keptNumbersText(const QStringList &noCell, const QStringList &shared)
{
    QStringList parts;
    if (!noCell.isEmpty())
        parts.append(QStringLiteral("These employees have no cell number beginning with 0 and "
                                    "keep their second clock number:\n") +
                     noCell.join(u'\n'));
    if (!shared.isEmpty())
        parts.append(QStringLiteral("These employees share a cell number, so the app's punches "
                                    "could not tell them apart; they keep their second clock "
                                    "number:\n") +
                     shared.join(u'\n'));
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

bool importAuthorisedFile(const ClockImportPlace &place, const QString &referenceLatitude,
                          const QString &referenceLongitude)
{
    Session &session = place.session;
    const QString folder = exchangeDownloadFolder(session.programFolder);
    QDir().mkpath(folder);
    const auto path = session.prompt.chooseFile(MobileImportCaption, folder, MobileImportFilter);
    if (!path) {
        place.fillNames();
        return false;
    }
    int &counter = place.backupCounter;
    counter = ClockImports::nextCounter(counter);
    const QStringList lines = readAnsiLines(*path);
    writeAnsiLines(QDir(session.dataRoot)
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

bool autocreateMobileNumbers(Session &session, Table &paySheet)
{
    if (askDefaultNo(session.prompt, MobileNumbersQuestion, QuestionKind::Warning) != Answer::Yes)
        return false;
    paySheet.setFilter(Filter());
    paySheet.setFiltered(false);
    const QHash<int, QString> made = mobileNumbers(session, paySheet);
    QHash<QString, int> holders;
    for (const QString &mobile : made)
        ++holders[mobile];
    QStringList noCell;
    QStringList shared;
    Transaction transaction(session.databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int number = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
        const QString mobile = made.value(number);
        if (mobile.isEmpty() || holders.value(mobile) > 1) {
            (mobile.isEmpty() ? noCell : shared)
                .append(QStringLiteral("%1 %2").arg(number).arg(
                    paySheet.field(QStringLiteral("Naam")).asString()));
            continue;
        }
        paySheet.edit();
        paySheet.field(QStringLiteral("Alfanommer")).setString(mobile);
        paySheet.post();
    }
    transaction.commit();
    paySheet.first();
    if (!noCell.isEmpty() || !shared.isEmpty())
        session.prompt.inform(keptNumbersText(noCell, shared));
    return true;
}

} // namespace velder
