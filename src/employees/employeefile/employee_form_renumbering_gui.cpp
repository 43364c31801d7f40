// The employee form's renumbering and consolidation entries: the runs with
// the form's bar and progress captions.
#include "employees/employeefile/employee_form.h"
#include "employees/renumbering/consolidation.h"
#include "employees/renumbering/renumbering.h"

#include <QElapsedTimer>
#include <QProgressBar>

namespace velder {

namespace {

constexpr int CaptionMilliseconds = 100;

// Shows the captions at most every tenth of a second: a run over thousands
// of employees would otherwise spend its time painting.
EmployeeStepShown throttled(EmployeeForm *form)
{
    auto timer = std::make_shared<QElapsedTimer>();
    return [form, timer](const QString &employee, const QString &step) {
        if (timer->isValid() && timer->elapsed() < CaptionMilliseconds)
            return;
        timer->start();
        form->showProgressCaptions(employee, step);
    };
}

} // namespace

void EmployeeForm::runWithProgress(const std::function<void()> &step)
{
    if (!savedTyped())
        return; // what was typed stays on the screen
    run(step);
    showProgressCaptions({}, {});
    progressBar->reset();
    showCurrent();
}

void EmployeeForm::renumberCurrent()
{
    runWithProgress([this] {
        renumberCurrentEmployee(data_, {[this](const QString &employee, const QString &step) {
                                            showProgressCaptions(employee, step);
                                        },
                                        {},
                                        {}});
    });
}

void EmployeeForm::renumberAll()
{
    runWithProgress([this] {
        renumberAllEmployees(data_, {throttled(this),
                                     [this](int maximum) {
                                         progressBar->setRange(0, maximum);
                                         progressBar->setValue(0);
                                     },
                                     [this] { progressBar->setValue(progressBar->value() + 1); }});
    });
}

void EmployeeForm::consolidateSameId()
{
    const EmployeeStepShown shown = throttled(this);
    runWithProgress([this, &shown] {
        QString position;
        consolidateWorkersWithSameId(
            data_, {[this](int maximum) { progressBar->setRange(0, maximum); },
                    [this, &position, &shown](int at) {
                        progressBar->setValue(at);
                        position = QString::number(at);
                        shown(position, {});
                    },
                    [&position, &shown](const QString &step) { shown(position, step); }});
    });
}

} // namespace velder
