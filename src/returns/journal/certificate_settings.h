// The keys of the payroll's "VERWERK.INI" that the certificate and UIF work
// keep: what the journal dialog reads when it is made, the per-year defaults
// it writes, and what it writes back when it closes.
//
// Reading is a plain function over the payroll folder: whoever only needs a
// value (the spreadsheet exports) reads it without the dialog and so without
// rewriting the per-year keys.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

extern const QString CertificateSection; // "IRP5"

// The reconciliation periods "yyyymm" that `reconPeriodBox` offers, in order:
// the February and August returns from 2021, up to the February return of
// the last tax year the tax-year lists offer (platform/taxtables/tax_table.h).
QStringList reconciliationPeriods();
// The item that shows `period`: the last equal one; -1 when none is equal.
int reconciliationPeriodIndex(const QString &period);

struct CertificateSettings {
    QString uifSuffix;         // [WVF TEKSLEER] AGTERVOEGSEL
    QString reconPeriod;       // [IRP5] RECONPER
    QString sarsFileName;      // [FileName] CREATE
    QString previousUifReturn; // [WVF TEKSLEER] VORIGEMAAND
};

QString processSettingsPath(const QString &payrollFolder);
CertificateSettings readCertificateSettings(const QString &payrollFolder);

// "0" into the eighteen SIBWM keys of 2014 to 2022 and every year's SARS file
// name into its LEGGER key, as each opening of the dialog does.
void writeCertificateYearKeys(const QString &payrollFolder);

// [WVF TEKSLEER] AGTERVOEGSEL: the UIF file's suffix.
void writeUifSuffix(const QString &payrollFolder, const QString &suffix);
// [WVF TEKSLEER] VORIGEMAAND: the report month last e-mailed.
void writePreviousUifReturn(const QString &payrollFolder, const QString &reportMonth);

// What closing the dialog keeps: the SARS file name and the reconciliation
// period (empty when none is chosen).
void writeClosingSettings(const QString &payrollFolder, const QString &sarsFileName,
                          const QString &reconPeriod);

} // namespace velder
