// The difference file of an ETI posting, "ETI_Verskille." followed by the
// posting's number: the accounts' ETI values, then every month row of the
// chosen employees (all twelve months, whatever months are posted), then the
// date.  Values are joined by ", " without quotes, so a name holding ", "
// adds a column; Windows-1252 with CR LF.
#pragma once

#include "incentives/etiposting/eti_acceptance.h"

#include <QDate>
#include <QStringList>

namespace velder {

class DataModule;

QString etiDifferenceFileName(int number);

// The file's lines from the accounts ("REKENING", `accounts`) and the master
// (`employees`) with its month rows (`etiReportOfEmployees`); leaves the master on
// its first row.
QStringList etiDifferenceLines(DataModule &data, const EtiRange &employees, const QDate &today);

} // namespace velder
