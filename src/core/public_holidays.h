// South Africa's public holidays by the Public Holidays Act 36 of 1994: the
// days of its Schedule 1, Good Friday and Family Day counted from Easter, and
// the Monday after one that falls on a Sunday (s 2(1)), the Sunday staying
// one as well; and the days from 2009 to 2024 the President declared under
// s 2A that are listed in public_holidays.cpp.  A declared day not listed is
// marked by the clerk in the period's days.
#pragma once

#include <QDate>

namespace velder {

bool isPublicHoliday(const QDate &date);

} // namespace velder
