// The lines of the ETI posting's difference file.
#include "incentives/etiposting/eti_difference_file.h"

#include "data/data_module.h"
#include "incentives/eti_file_text.h"
#include "platform/text/file_dates.h"

namespace velder {

namespace {

// Builds the text lines of the difference file: the accounts first, then the month rows of the
// chosen employees, then the date. The field lists decide which values appear and in what order,
// and values turns the current row of a table into texts by such a list. Nothing is written to
// disk here; the caller gets the lines.
const QString Separator = QStringLiteral(", ");

// The heading of the month rows: "1Ock13" and "Dismissed" (over `FullHrs`)
// are the names the file has always carried.
const QString MonthRowsHeading = QStringLiteral(
    "Nommer, Van & Voorletters, Ouderdom, Datum Indiens, Datum Ontslag, 1Ock13, EMonth, Month, "
    "Minimum, StartPer, EndPer, PerEndDate, DisQ, MNo, Hrs, Dismissed, Gross, Gross_M, ETI_m");

const char *const AccountFields[] = {"No", "Beskrywing", "ETI"};
// These seven fields and the twelve of MonthFields fill the nineteen names of MonthRowsHeading by
// position, so a field added to either list needs its heading at the same place.
const char *const MasterFields[] = {"Nommer",        "Van & voorletters", "Ouderdom1",
                                    "Datum indiens", "Datum ontslag",     "Bklere9",
                                    "Oorpakgrootte"};
const char *const MonthFields[] = {"Month", "Minimum", "StartPer", "EndPer", "PerEndDate", "DisQ",
                                   "MNo",   "Hrs",     "FullHrs",  "Gross",  "Gross_m",    "ETI_m"};

// The array is taken by reference so that its length is deduced and the lists can grow without a
// count.
template <std::size_t Count> QStringList values(Table &table, const char *const (&fields)[Count])
{
    QStringList texts;
    for (const char *name : fields)
        texts.append(etiFileText(table.field(QLatin1String(name))));
    return texts;
}

} // namespace

QString etiDifferenceFileName(int number)
{
    return QStringLiteral("ETI_Verskille.") + QString::number(number);
}

QStringList etiDifferenceLines(DataModule &data, const EtiRange &employees, const QDate &today)
{
    QStringList lines{QStringLiteral("No, Beskrywing, ETI")};
    Table &accounts = data.accounts;
    for (accounts.first(); !accounts.eof(); accounts.next())
        lines.append(values(accounts, AccountFields).join(Separator));
    accounts.first();
    lines.append(QStringLiteral(" "));
    lines.append(MonthRowsHeading);
    Table &master = data.employees;
    Table &months = data.etiReportOfEmployees;
    for (master.first(); !master.eof(); master.next()) {
        if (!employees.holds(master.field("Nommer").asInteger()))
            continue;
        // Read once and repeated in front of each month row. An employee without month rows gets
        // no line.
        const QStringList employee = values(master, MasterFields);
        for (months.first(); !months.eof(); months.next())
            lines.append((employee + values(months, MonthFields)).join(Separator));
    }
    master.first();
    lines.append(fileDateText(today));
    return lines;
}

} // namespace velder
