// The pay sheet form over a PaySheetPayroll with the SARS codes seeded, for
// the tests that open the screen.
#pragma once

#include "data/data_module.h"
#include "pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "setup/reference/sars_codes.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace velder {

class PaySheetFormFixture : public testing::Test {
protected:
    PaySheetFormFixture()
    {
        seedSarsCodes(*payroll.fixture.databases, payroll.fixture.programFolder,
                      DatabaseKind::ProgramFolder);
    }

    PaySheetForm &openForm()
    {
        form = std::make_unique<PaySheetForm>(session, data, hooks, "Toetsplaas");
        form->show();
        QApplication::setActiveWindow(form.get());
        return *form;
    }

    // The sub-page of "Opstelling" with that tab caption, brought up.
    QWidget *setupPage(const char *page)
    {
        form->showFunctionPage(QStringLiteral("Opstelling"));
        auto *pages = form->functionPanel->findChild<QTabWidget *>("Opstelling");
        for (int tab = 0; tab < pages->count(); ++tab)
            if (pages->tabText(tab) == QLatin1String(page))
                pages->setCurrentIndex(tab);
        return pages->currentWidget();
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    PaySheetHooks hooks;
    std::unique_ptr<PaySheetForm> form;
};

} // namespace velder
