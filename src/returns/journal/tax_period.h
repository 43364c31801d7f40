// The "Tax Period" page's rules: a tax year's first and last day in the
// certificate creator's record ("Skepper"), the year's three keys copied into
// [IRP5] of "VERWERK.INI", the last day moved to the end of August for the
// August return, and the label that names the return.
//
// A tax year Y runs from 1 March of Y-1 to the last day of February of Y.
#pragma once

#include "setup/periods/payroll_tax_year.h"

#include <QDate>
#include <QString>
#include <optional>
#include <span>

namespace velder {

class Table;

// One row of the tax-year table: the keys copied for the year, each read
// with its default.
struct TaxYearKeys {
    int year;
    const char *sibwm;
    const char *sibwmDefault;
    const char *sibwm65;
    const char *sibwm65Default;
    const char *legger;
    const char *leggerDefault;
};

// 2027 down to 2001.
std::span<const TaxYearKeys> taxYearTable();

// Whether the certificates are for the August return; the SARS file's ETI
// lines read it.
struct ReturnState {
    bool augustReturn = false;
};

// "Change TaxPeriod": the company's `Belastingjaar` chooses the year; its days
// go into the creator's record and its row's keys into SIBWMAKS, SIBWMAKS65
// and LEGGER (a year after the table reads the last row's keys).  A year
// before the table changes nothing.  With an August
// reconciliation period chosen (`reconPeriod`, empty when none) the last day
// then moves to the end of August.
void changeTaxPeriod(Table &company, Table &creator, const QString &payrollFolder,
                     const QString &reconPeriod, ReturnState &state);

// "Change Last Day to End of August": 31 August of the year before the tax
// year shown, from 2012 on; the record is posted either way and the
// return marked as August's.
void moveLastDayToAugust(Table &creator, const QString &taxYear, ReturnState &state);

// "Set Period for Aug 2013": 28 February 2013 to 31 August 2013.
void setPeriodForAugust2013(Table &creator);

// The return's label for the chosen reconciliation period; nothing when none
// is chosen (the label stays as it is).
std::optional<QString> returnLabel(const QString &reconPeriod);

} // namespace velder
