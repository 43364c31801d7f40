// The costing form offscreen: its allocation lines typed in the grid.
#include "capture/costing/allocation_form.h"
#include "data/data_module.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Leaving an allocation line's row posts it, so the next row takes typing.
TEST(AllocationForm, LinesTakeTypingOnRowAfterRow)
{
    PayrollFixture fixture;
    fixture.addStandardPaySheetRows();
    DataModule &data = *fixture.data;
    AllocationTables open(data);
    data.paySheet.first();
    const qint64 employee = data.paySheet.field("Nommer").asInteger();
    for (const char *project : {"Dak", "Muur"}) {
        data.allocationDetails.append();
        data.allocationDetails.field("Persoon").setInteger(employee);
        data.allocationDetails.field("Projek").setString(QLatin1String(project));
        data.allocationDetails.post();
    }
    AllocationForm form(*fixture.session, data);
    form.show();
    ASSERT_EQ(form.linesGrid->model()->rowCount(), 2);
    typeRowAfterRow(form.linesGrid, QStringLiteral("Hoev"), {"3", "5"});
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("ToeDet"), QStringLiteral("Hoev")),
              (QStringList{"3", "5"}));
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

} // namespace
} // namespace velder
