// What a payslip block reads: the pay sheet's current row (or a posted pay
// sheet's, for the payslips of an earlier period), that employee's
// master row and the company record, each as the layouts show it (money,
// hours and days with two decimals, dates "yyyy/mm/dd", other fields as
// stored).  The employee is
// read through a cursor of its own, so the views the screens show keep their
// place.
#pragma once

#include "platform/db/table/table.h"
#include "platform/money/money.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>

namespace velder {

class DataModule;

// A field's text as the payslips print it.
QString printedText(const Field &field);
// An amount in the local currency format, two decimals.
QString moneyText(Money amount);
// The print date as the payslips show it.
QString printedDate(const QDate &date);

class PayslipSources {
public:
    // The pay sheet, the company record and the accounts must be open.
    explicit PayslipSources(DataModule &data);
    // Reads the rows of `sheet` instead, the pay sheet or its posted copies.
    PayslipSources(DataModule &data, Table &sheet);

    // Follows the pay sheet's current row with the employee's master row.
    void followPaySheet();

    QString sheet(const QString &field) const;
    Money sheetMoney(const QString &field) const;
    double sheetFloat(const QString &field) const;
    int number() const;
    // Empty while the employee has no master row.
    QString employee(const QString &field) const;
    QByteArray employeePicture(const QString &field) const;
    // The company record's fields, read once.
    QString company(const QString &field) const { return company_.value(field); }
    QByteArray companyLogo() const { return logo_; }

private:
    Table &sheet_;
    std::unique_ptr<Table> master_;
    bool employeeFound_ = false;
    QHash<QString, QString> company_;
    QByteArray logo_;
};

} // namespace velder
