// South Africa's public holidays by the Public Holidays Act 36 of 1994: the
// days of its Schedule 1, Good Friday and Family Day counted from Easter, and
// the Monday after one that falls on a Sunday (s 2(1)), the Sunday staying
// one as well.  Days the President declares one by one are not known here:
// the clerk marks them in the period's days.
#pragma once

#include <QDate>

namespace velder {

bool isPublicHoliday(const QDate &date);

} // namespace velder
