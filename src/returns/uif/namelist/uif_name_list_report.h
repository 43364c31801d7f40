// The UIF report FR_WVFverslag and the two name lists of "Other UIF
// Reports" that print it: "Lys van alle name" and "Lys van persone
// onaktief" (employees whose service status is not "01 = Aktief").  Both
// process the history over more than one month first; the flag is set while
// they run and holds what the report-month box chose again afterwards.
#pragma once

#include "platform/report/report.h"

#include <functional>

namespace velder {

class Table;
class DataModule;
struct Session;

// Landscape, one line per row the master shows, in its order.
Report uifReport(Table &employees);

enum class UifNameList { Everyone, NotActive };

void printUifNameList(Session &session, DataModule &data, bool &moreThanOneMonth, UifNameList list,
                      const std::function<void(const Report &)> &show);

} // namespace velder
