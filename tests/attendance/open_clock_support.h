// The clock payroll with the clock form's life created and shown: the
// settings loaded, the tables open and the period day table dated from the
// period's first day.  A test may move the period first (`OpenClock(begin, end)`).
#pragma once

#include "attendance/clock/clock_form_life.h"
#include "attendance/clock_support.h"

namespace velder {

class OpenClock {
public:
    OpenClock(const QDate &begin = QDate(2024, 3, 1), const QDate &end = QDate(2024, 3, 31))
    {
        data.periods.locate({QStringLiteral("Periodenr")}, {1});
        data.periods.edit();
        data.periods.field("Begindatum").setDate(begin);
        data.periods.field("Einddatum").setDate(end);
        data.periods.post();
        life.open();
        life.prepareShowing();
    }

    // The current employee, by number.
    void goTo(int number) { data.paySheet.locate({QStringLiteral("Nommer")}, {number}); }

    ClockPayroll payroll;
    DataModule &data = payroll.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    ClockFormLife life{payroll.session, data, pinnedFormats()};
};

} // namespace velder
