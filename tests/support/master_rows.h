// An employee's row of the employee master (employees), read afresh, for tests
// that set or check his figures.
#pragma once

#include "data/data_module.h"

#include <gtest/gtest.h>

namespace velder {

inline Table &masterRowOf(DataModule &data, int employee)
{
    data.employees.refresh();
    EXPECT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {employee})) << employee;
    return data.employees;
}

inline void setMasterFigure(DataModule &data, int employee, const char *field, double value)
{
    Table &master = masterRowOf(data, employee);
    master.edit();
    master.field(QString::fromLatin1(field)).setFloat(value);
    master.post();
}

} // namespace velder
