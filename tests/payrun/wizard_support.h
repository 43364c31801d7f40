// The processing wizard over a pay sheet of six employees in the work groups
// "A", "B" and "O'Brien", some of them not paid this period.
#pragma once

#include "pay_sheet_support.h"
#include "payrun/processingwizard/processing_wizard_form.h"
#include "platform/ini/ini_file.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>
#include <memory>

namespace velder {

using P = WizardPage;

struct WizardRow {
    int number;
    const char *team;
    const char *paid;
    const char *registration; // the LBS, WVF or Vakbond field registered, or ""
};

class WizardPayroll {
public:
    WizardPayroll()
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        while (!paySheet->isEmpty()) {
            paySheet->first();
            paySheet->deleteRecord();
        }
        for (const WizardRow &row : Rows) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(row.number);
            paySheet->field("Naam").setString(QStringLiteral("Werker %1").arg(row.number));
            paySheet->field("Werkspan").setString(QString::fromLatin1(row.team));
            paySheet->field("Betaal").setString(QString::fromLatin1(row.paid));
            if (*row.registration)
                paySheet->field(QString::fromLatin1(row.registration))
                    .setString(QStringLiteral("Geregistreer"));
            paySheet->post();
        }
        for (const int number : {3, 4, 6}) // beside the standard employees 1, 2 and 5
            payroll.fixture.addEmployee({number, QStringLiteral("Werker %1").arg(number),
                                         QStringLiteral("Aktief"), QStringLiteral("A"),
                                         QStringLiteral("100.00")});
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        auto groups = payroll.fixture.openTable(QStringLiteral("WSPAN"));
        for (const char *team : {"A", "B", "O'Brien", "Z"}) {
            groups->append();
            groups->field("Werkspan").setString(QString::fromLatin1(team));
            groups->post();
        }
    }

    static constexpr WizardRow Rows[] = {
        {1, "A", "Betaal", "WVF"},       {2, "A", "Betaal", ""}, {3, "B", "Betaal nie", "Vakbond"},
        {4, "O'Brien", "Betaal", "LBS"}, {5, "B", "Betaal", ""}, {6, "O'Brien", "Betaal", "WVF"},
    };

    ProcessingWizardForm &open()
    {
        wizard = std::make_unique<ProcessingWizardForm>(session, data, QStringLiteral("Toetsplaas"),
                                                        nullptr, [this](const Report &report) {
                                                            reports.append(report);
                                                            if (onReport)
                                                                onReport(report);
                                                        });
        wizard->show();
        return *wizard;
    }

    // Closes the wizard with its close box and lets it go.
    void closeAndFree()
    {
        wizard->close();
        wizard.reset();
    }

    IniFile payrollFile(const char *name) const
    {
        return IniFile(QDir(payroll.fixture.payrollFolder).filePath(QString::fromLatin1(name)));
    }

    IniFile programFile(const char *name) const
    {
        return IniFile(QDir(payroll.fixture.programFolder).filePath(QString::fromLatin1(name)));
    }

    // Chooses the range lists' items by employee number and work group.
    void chooseRanges(int first, int last, const QString &firstTeam, const QString &lastTeam)
    {
        const auto employee = [](QComboBox *list, int number) {
            list->setCurrentIndex(list->findText(QStringLiteral("%1 - Werker %1").arg(number)));
        };
        employee(wizard->bKlok, first);
        employee(wizard->eKlok, last);
        wizard->bWspan->setCurrentIndex(wizard->bWspan->findText(firstTeam));
        wizard->eWspan->setCurrentIndex(wizard->eWspan->findText(lastTeam));
    }

    // The numbers of the pay sheets as the data module's view now holds them.
    QList<int> paySheetNumbers()
    {
        QList<int> numbers;
        Table &paySheet = data.paySheet;
        for (paySheet.first(); !paySheet.eof(); paySheet.next())
            numbers.append(int(paySheet.field("Nommer").asInteger()));
        return numbers;
    }

    WizardPage page() const { return wizard->currentPage(); }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    std::unique_ptr<ProcessingWizardForm> wizard;
    // The reports the wizard showed, in order, and what a test does at each.
    QList<Report> reports;
    std::function<void(const Report &)> onReport;
};

} // namespace velder
