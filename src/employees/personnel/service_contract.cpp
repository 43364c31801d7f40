// The service contract's values and its document.
#include "employees/personnel/service_contract.h"

#include "data/data_module.h"
#include "platform/error.h"
#include "platform/money/rounding.h"

#include <QLocale>
#include <algorithm>

namespace velder {

namespace {

struct Paragraph {
    QString number;
    QString heading;
    QString text;
};

// "2" before "10": numbers by value, anything else by its text after them.
bool beforeInOrder(const Paragraph &a, const Paragraph &b)
{
    bool aIsNumber = false;
    bool bIsNumber = false;
    const qlonglong aValue = a.number.trimmed().toLongLong(&aIsNumber);
    const qlonglong bValue = b.number.trimmed().toLongLong(&bIsNumber);
    if (aIsNumber && bIsNumber)
        return aValue < bValue;
    if (aIsNumber != bIsNumber)
        return aIsNumber;
    return a.number.compare(b.number, Qt::CaseInsensitive) < 0;
}

// Walks a table's rows and puts its cursor back where it stood.
template <typename Read> void eachRow(Table &table, Read read)
{
    const int kept = table.isEmpty() ? 0 : table.recNo();
    for (table.first(); !table.eof(); table.next())
        read(table);
    if (!table.isEmpty())
        table.setRecNo(kept);
}

QList<Paragraph> paragraphsInOrder(Table &paragraphs)
{
    QList<Paragraph> found;
    eachRow(paragraphs, [&found](Table &row) {
        found.append({row.field("No").asString(), row.field("Afdeling").asString(),
                      row.field("Paragraaf").asString()});
    });
    std::stable_sort(found.begin(), found.end(), beforeInOrder);
    return found;
}

void addCentred(Report &report, const QString &text, bool bold = false)
{
    report.blocks.append({text, bold, true});
}

void addLine(Report &report, const QString &text, bool bold = false)
{
    report.blocks.append({text, bold, false});
}

// The lines of an address that are filled in.
void addAddress(Report &report, Table &table, const char *first, const char *second)
{
    for (const char *field : {first, second})
        if (const QString line = table.field(field).asString(); !line.trimmed().isEmpty())
            addCentred(report, line);
}

void addParties(Report &report, Table &company, Table &employee, const CommencementDate &date)
{
    addLine(report, QString());
    addCentred(report, QStringLiteral("AGREEMENT ENTERED INTO BETWEEN"), true);
    addCentred(report, company.field("FirmaNaam").asString(), true);
    addCentred(report, QStringLiteral("(hereinafter referred to as the employer)"));
    addAddress(report, company, "Adreslyn1", "Adreslyn2");
    addLine(report, QString());
    addCentred(report, QStringLiteral("AND"), true);
    addCentred(report, employee.field("Van & voorletters").asString(), true);
    addCentred(report, QStringLiteral("(hereinafter referred to as the employee)"));
    addAddress(report, employee, "Posadreslyn1", "Posadreslyn2");
    addCentred(report, contractIdentityLine(employee.field("ID nommer").asString(),
                                            employee.field("Paspoortno").asString()));
    addLine(report, QString());
    addLine(report, commencementSentence(date));
}

void addPayment(Report &report, Table &company, Table &employee)
{
    const Money payment = paymentPerWorkPeriod(employee.field("Werksure").asFloat(),
                                               employee.field("Uurtarief").asMoney());
    addLine(report, QString());
    addLine(report, QStringLiteral(" The employee agrees to accept the payment and advantages as "
                                   "stated in the following paragraph:"));
    addLine(report, QStringLiteral(" Work period: ") + company.field("BetaalPeriode").asString());
    addLine(report, QStringLiteral(" Payment per work period: ") + payment.toString(2));
    addLine(report,
            QStringLiteral(" Method of payment: ") + employee.field("Betaalmetode").asString());
    addLine(report, QStringLiteral(" Days leave per period: ") +
                        QLocale::c().toString(employee.field("Verlofinkrement").asFloat()));
}

void addDuties(Report &report, Table &duties)
{
    addLine(report, QString());
    addLine(report, QStringLiteral("TASKS AND RESPONSIBILITIES"), true);
    eachRow(duties, [&report](Table &row) { addLine(report, row.field("Plig").asString()); });
}

void addParagraphs(Report &report, Table &paragraphs)
{
    for (const Paragraph &paragraph : paragraphsInOrder(paragraphs)) {
        addLine(report, QString());
        addLine(report, paragraph.number + QStringLiteral("   ") + paragraph.heading, true);
        addLine(report, paragraph.text);
    }
}

QList<TitleLine> signatureLines()
{
    const QString line = QStringLiteral(": ______________________________");
    return {{QString(), QString()},
            {QStringLiteral("Employer") + line, QStringLiteral("Employee") + line},
            {QString(), QString()},
            {QStringLiteral("Witness 1") + line, QStringLiteral("Witness 2") + line},
            {QString(), QString()},
            {QStringLiteral("Date") + line, QString()}};
}

} // namespace

QString contractIdentityLine(const QString &idNumber, const QString &passportNumber)
{
    if (!idNumber.trimmed().isEmpty())
        return QStringLiteral("Identity Number : ") + idNumber.trimmed();
    if (!passportNumber.trimmed().isEmpty())
        return QStringLiteral("Passport Number : ") + passportNumber.trimmed();
    return QStringLiteral("No Identity/Passport Number");
}

QString commencementSentence(const CommencementDate &date)
{
    return QStringLiteral("Commencing on the %1 day of %2 in the year %3.")
        .arg(date.day, date.month, date.year);
}

Money paymentPerWorkPeriod(double hours, Money hourlyRate)
{
    return lineCents(hours, hourlyRate);
}

Report serviceContract(DataModule &data, const CommencementDate &date)
{
    if (data.employees.isEmpty())
        throw Error(QStringLiteral("There is no employee to print a service contract for."));
    if (data.contractTypes.isEmpty() || data.contractLanguages.isEmpty())
        throw Error(QStringLiteral(
            "Choose the contract's type and language on the page \"Service contracts\" first."));
    Report report;
    report.definition.title = QStringLiteral("SERVICE CONTRACT");
    report.definition.marginMm = 10;
    report.definition.lineHeightMm = 5;
    report.definition.footerLines = signatureLines();
    addParties(report, data.company, data.employees, date);
    addPayment(report, data.company, data.employees);
    addDuties(report, data.dutiesPerformed);
    addParagraphs(report, data.contractParagraphs);
    return report;
}

} // namespace velder
