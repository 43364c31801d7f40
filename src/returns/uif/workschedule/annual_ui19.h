// What the annual UI-19 per worker prints (FR_UI19Sum): for each employee of
// the options' range that has schedule lines, a form headed by the employee
// with a line per month the employee contributed, its year and month for A
// and B, and the employment and termination dates of the employee's first
// row of the run's dates (F and G).
#pragma once

#include "returns/uif/ui19/ui19_contents.h"

#include <QList>

namespace velder {

class DataModule;
struct Session;

QList<Ui19Form> readAnnualUi19(Session &session, DataModule &data, const Ui19Options &options,
                               const QList<Ui19Dates> &dates);

} // namespace velder
