// What the work schedules print, read apart from their drawing: the employer
// and, for each employee of the options' range that has schedule lines, the
// employee's details and the lines of the last run in year order.
#pragma once

#include "platform/money/money.h"
#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_contents.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velder {

class DataModule;
struct Session;

struct WorkScheduleLine {
    int year = 0;
    QString month;
    Money remuneration;
    double hours = 0;
    QString contributor;
    QString reasonDigit; // the non-contribution reason of this line
};

struct WorkScheduleEmployee {
    int number = 0;
    QString name; // "Van & voorletters"
    QString idNumber;
    QString passport;
    QDate engaged; // "Datum indiens"
    QList<WorkScheduleLine> lines;
};

struct WorkSchedule {
    Ui19Employer employer;
    QList<WorkScheduleEmployee> employees;
    EmployerSignature signature;
    QDateTime printed;
};

// The line's non-contribution reason digit: the second character after the
// first "#" of its ReasonCode (the reason's code "06" gives "6"), or its
// second character when it holds no "#"; empty when there is none.
QString reasonDigit(const QString &reasonCode);

enum class ScheduledEmployees { WithLines, Every };

// The employees of the range in number order; those without lines only when
// asked for.
WorkSchedule readWorkSchedule(Session &session, DataModule &data, const Ui19Options &options,
                              ScheduledEmployees shown = ScheduledEmployees::WithLines);

} // namespace velder
