// The employee form's tools over the whole master: the tariff window, the
// group tools of "Grou&p", the two ID searches, and the scaling of the form.
#include "employees/employeefile/employee_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/employee_file.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "employees/group/group_corrections.h"

namespace velder {

void EmployeeForm::calculateIncrease()
{
    if (!savedTyped())
        return; // what was typed stays on the screen
    session_.increaseFromPaySheet = false;
    runTariffIncrease(session_, data_, this);
    showCurrent();
}

void EmployeeForm::runGroupTool(const GroupCorrection &tool)
{
    run([&] {
        postTyped();
        runGroupCorrection(session_, data_.employees, tool);
    });
    showCurrent();
}

void EmployeeForm::searchById(const QString &text)
{
    searchWith(findEmployeeById, text);
}

void EmployeeForm::searchByExactId(const QString &text)
{
    searchWith(findEmployeeWithId, text);
}

void EmployeeForm::searchWith(void (*find)(Table &, const QString &), const QString &text)
{
    setUpdatesEnabled(false);
    run([&] {
        postTyped();
        find(data_.employees, text);
    });
    setUpdatesEnabled(true);
    showCurrent();
}

void EmployeeForm::scaleBy(int numerator, int denominator)
{
    const qreal factor = qreal(numerator) / denominator;
    QFont scaled = font();
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * factor);
    else
        scaled.setPixelSize(qRound(scaled.pixelSize() * factor));
    setFont(scaled);
    resize(size() * factor);
}

} // namespace velder
