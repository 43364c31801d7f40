// Reading the pay sheet, the employee and the company for a payslip.
#include "payslips/print/payslip_sources.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"

#include <QLocale>

namespace velder {

namespace {

const QString CompanyFields[] = {
    QStringLiteral("FirmaNaam"),   QStringLiteral("MaatskappyNo"), QStringLiteral("Adreslyn1"),
    QStringLiteral("Adreslyn2"),   QStringLiteral("Adreslyn3"),    QStringLiteral("Adreslyn4"),
    QStringLiteral("Vraesteller"), QStringLiteral("WVFNommer"),    QStringLiteral("Poskode"),
    QStringLiteral("Telefoon"),    QStringLiteral("BPerDatum"),    QStringLiteral("EPerDatum"),
    QStringLiteral("Periode")};

} // namespace

QString printedText(const Field &field)
{
    if (field.isNull())
        return QString();
    switch (field.type()) {
    case FieldType::Money:
        return centsText(field.asMoney());
    case FieldType::Number:
        return quantityText(field.asFloat());
    case FieldType::Date:
        return printedDate(field.asDate());
    default:
        return field.asString();
    }
}

QString moneyText(Money amount)
{
    const QString symbol = QLocale().currencySymbol();
    const QString cents = centsText(amount);
    return symbol.isEmpty() ? cents : symbol + QLatin1Char(' ') + cents;
}

QString printedDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

PayslipSources::PayslipSources(DataModule &data) : PayslipSources(data, data.paySheet) {}

PayslipSources::PayslipSources(DataModule &data, Table &sheet) : sheet_(sheet)
{
    master_ = std::make_unique<Table>(data.session().databases, data.employees.definition());
    master_->setDatabaseFolder(data.employees.databaseFolder());
    master_->setIndexName(QStringLiteral("SNumeries"));
    master_->open();
    Table &company = data.company;
    company.first();
    for (const QString &field : CompanyFields)
        company_.insert(field, printedText(company.field(field)));
    logo_ = company.field("FirmaLogo").asBytes();
}

void PayslipSources::followPaySheet()
{
    employeeFound_ = master_->findKey({number()});
}

QString PayslipSources::sheet(const QString &field) const
{
    return printedText(sheet_.field(field));
}

Money PayslipSources::sheetMoney(const QString &field) const
{
    return sheet_.field(field).asMoney();
}

double PayslipSources::sheetFloat(const QString &field) const
{
    return sheet_.field(field).asFloat();
}

int PayslipSources::number() const
{
    return int(sheet_.field("Nommer").asInteger());
}

QString PayslipSources::employee(const QString &field) const
{
    return employeeFound_ ? printedText(master_->field(field)) : QString();
}

QByteArray PayslipSources::employeePicture(const QString &field) const
{
    return employeeFound_ ? master_->field(field).asBytes() : QByteArray();
}

} // namespace velder
