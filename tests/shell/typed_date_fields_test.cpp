// The date fields of the forms, typed into as a clerk does: an impossible
// date is refused by name with the text kept, a valid one is taken and shown
// in the form's own format.
#include "data/data_module.h"
#include "employees/dismissal/dismissal_dialog.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "payrolls/create/create_payroll_dialog.h"
#include "platform/db/table/table.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "setup/periods/pay_periods_form.h"
#include "support/payroll_fixture.h"
#include "support/typing_gui.h"

#include <QLocale>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace velder {
namespace {

// One form opened on a fixture, with its date field and what it stored.
struct OpenedForm {
    PayrollFixture fixture;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<QWidget> form;
    TypedDateEdit *field = nullptr;
    std::function<QDate()> stored;

    template <typename Form, typename... Args> Form *show(Args &&...args)
    {
        auto shown = std::make_unique<Form>(std::forward<Args>(args)...);
        Form *opened = shown.get();
        form = std::move(shown);
        return opened;
    }
    void storedInField()
    {
        stored = [this] { return field->date(); };
    }
};

struct DateFieldCase {
    const char *form;
    QString shownFormat;
    std::function<void(OpenedForm &)> open;
};

const DateFieldCase DateFieldCases[] = {
    {"dismissal", QLocale().dateFormat(QLocale::LongFormat),
     [](OpenedForm &opened) {
         DataModule &data = *opened.fixture.data;
         data.employees.open();
         opened.field =
             opened.show<DismissalDialog>(*opened.fixture.session, data)->dismissalDateEdit;
         opened.storedInField();
     }},
    {"pay periods", QStringLiteral("yyyy/MM/dd"),
     [](OpenedForm &opened) {
         auto *form = opened.show<PayPeriodsForm>(*opened.fixture.session, *opened.fixture.data);
         form->editDatesButton->click();
         opened.field = form->startDate;
         opened.stored = [&opened] {
             return opened.fixture.openTable(QStringLiteral("PERIODES"))
                 ->field("Begindatum")
                 .asDate();
         };
     }},
    {"new payroll", QLocale().dateFormat(QLocale::ShortFormat),
     [](OpenedForm &opened) {
         opened.field =
             opened.show<CreatePayrollDialog>(*opened.fixture.session, [] {})->firstDayEdit;
         opened.storedInField();
     }},
    {"employee form", QStringLiteral("yyyy/MM/dd"),
     [](OpenedForm &opened) {
         DataModule &data = *opened.fixture.data;
         opened.tables.emplace(data);
         auto *form = opened.show<EmployeeForm>(*opened.fixture.session, data, EmployeeFormHooks{});
         opened.field = form->findChild<TypedDateEdit *>(QStringLiteral("Datum indiens"));
         opened.stored = [form, &data] {
             form->editors().post();
             return data.employees.field("Datum indiens").asDate();
         };
     }},
};

TEST(TypedDateFieldsTest, AnImpossibleDateIsRefusedByNameAndAValidOneTaken)
{
    for (const DateFieldCase &row : DateFieldCases) {
        SCOPED_TRACE(row.form);
        OpenedForm opened;
        row.open(opened);
        TypedDateEdit *field = opened.field;
        ASSERT_NE(field, nullptr);
        const ScriptedPrompt &prompt = opened.fixture.prompt;

        typeAndLeave(field, QStringLiteral("31/02/2026"));
        EXPECT_EQ(prompt.texts(), QStringList{"31/02/2026 is not a date"});
        EXPECT_EQ(field->text(), "31/02/2026");

        typeAndLeave(field, QStringLiteral("15/03/2026"));
        EXPECT_EQ(prompt.texts().size(), 1);
        EXPECT_EQ(field->text(), QDate(2026, 3, 15).toString(row.shownFormat));
        EXPECT_EQ(opened.stored(), QDate(2026, 3, 15));
    }
}

} // namespace
} // namespace velder
