// Whether the payroll holds the periods of the certificates' tax period (the
// creator record's first and last day) before a certificate run or a SARS
// file is made of it.  A period belongs to the tax period of its last day and
// counts once it is posted ("JA").  With none of them, and no history of a
// period the payroll does not list (which every tax period counts), the
// certificates would all be nil: the step is refused, naming the tax years
// the payroll's periods are in.  With only some, the clerk is warned which
// days of the tax period no posted period covers and the step goes on: an
// interim run, or a payroll begun in the year, certifies what it holds.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

namespace velder {

class Databases;
struct Session;

using DayStretch = std::pair<QDate, QDate>;

struct TaxPeriodHeld {
    bool anyPosted = false;         // a posted period ends in the tax period
    bool historyOfNoPeriod = false; // history rows of periods not listed
    QList<int> postedYears;         // the tax years of the posted periods, rising
    QList<int> listedYears;         // the tax years of every listed period, rising
    // The days of the tax period that neither a posted period of it nor a
    // period of another tax period covers.
    QList<DayStretch> lacking;
};

TaxPeriodHeld taxPeriodHeld(Databases &databases, const QString &payrollFolder, QDate first,
                            QDate last);

// The refusal of a step for a tax period the payroll holds nothing of;
// `nothingDone` ends it ("No certificates were made.").
QString noPeriodOfTheTaxYearText(int taxYear, QDate first, QDate last, const TaxPeriodHeld &held,
                                 const QString &nothingDone);
// The warning naming the days no posted period covers.
QString lackingPeriodsText(int taxYear, const QList<DayStretch> &lacking);

// Refuses with the error box (false) or warns as above; true where the step
// may go on.  Dates that are no tax period are left to the step to judge.
bool certificatesMayBeMade(Session &session, QDate first, QDate last, const QString &nothingDone);

} // namespace velder
