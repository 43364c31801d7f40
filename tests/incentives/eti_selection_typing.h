// Typing the ETI form's posting selection ("From Month (1-12) :", "To Month
// (1-12):", "From Employee :", "To Employee :") as a clerk does, each box's
// text replaced.
#pragma once

#include "incentives/etiform/eti_form.h"

#include <QLineEdit>
#include <QTest>

namespace velder {

inline void typeEtiSelection(EtiForm &form, const char *firstMonth, const char *lastMonth,
                             const char *firstEmployee, const char *lastEmployee)
{
    const std::pair<QLineEdit *, const char *> boxes[] = {{form.firstMonthEdit, firstMonth},
                                                          {form.lastMonthEdit, lastMonth},
                                                          {form.firstEmployeeEdit, firstEmployee},
                                                          {form.lastEmployeeEdit, lastEmployee}};
    for (const auto &[box, text] : boxes) {
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
}

} // namespace velder
