// Two payrolls under one data root for the transfer tests: A, the fixture's
// own and open one, with employees 1 and 2, and B beside it, a copy of A
// whose employee 5 "Smith J" is active with a photo, two service periods
// (the last open), a pay-sheet row, two leave rows, three debt transactions
// on the loan account 13 and a balance of 1200.00 there.  Employee 1 of B
// has leave and a debt of his own, which stay where they are.
#pragma once

#include "employees/addemployee/transfer.h"
#include "setup/accounts/accounts.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"

#include <QDir>

namespace velder {

// Copies the fixture's payroll into a second folder and then makes the two differ: the copy gets
// the history of employee 5, and the original loses him. That order matters, since a later copy
// would lack him and an earlier fill would put his history in both. Tests read single tables
// through openSource and the fixture, and compare sourceRows and openRows from before and after to
// prove that a payroll did not change. The choices method supplies a transfer request that suits
// this data.
inline const QString SourceName = QStringLiteral("B");
// The length is given by hand, 8 bytes up to the second line feed and 7 for the text after it, and
// must follow any change. The line ends and the byte above ASCII would expose a copy that treats
// the photo as text.
inline const QByteArray SmithsPhoto = QByteArray("\x89PNG\r\n\x1a\n-smith-", 15);
constexpr int LoanAccount = 13;

class TransferPayrolls {
public:
    TransferPayrolls() : sourceFolder(QDir(fixture.dataRoot).filePath(SourceName))
    {
        QDir().mkpath(sourceFolder);
        // Taken while the fixture's payroll still holds employee 5, whom fillSource looks up in
        // the copy.
        fixture.databases->snapshot(fixture.payrollFolder,
                                    QDir(sourceFolder).filePath(QStringLiteral("velder.db")));
        fillSource();
        // Frees number 5 in the open payroll, so the number check can call it available and a
        // transferred employee cannot be mistaken for one who was there already.
        auto employees = fixture.openTable(QStringLiteral("AANSTEL"));
        if (employees->locate({QStringLiteral("Nommer")}, {5}))
            employees->deleteRecord();
        // The name the transfer writes into the source's closed service period, as in "Transferred
        // to payroll Toetsplaas".
        fixture.session->payrollName = PayrollFixture::PayrollName;
        DataModule &data = *fixture.data;
        // The accounts table has to be open before the account setup is read from it.
        data.accounts.open();
        loadAccountSetup(*fixture.session, data.accounts);
        data.employees.open();
    }

    // Each call opens the table anew and hands it to the caller, so a check made after an import
    // does not lean on a cursor from before it.
    std::unique_ptr<Table> openSource(const QString &table)
    {
        return openTableIn(*fixture.databases, sourceFolder, table);
    }

    QStringList sourceRows() { return everyRowIn(fixture, DatabaseKind::Payroll, sourceFolder); }
    QStringList openRows() { return everyRowOf(fixture, DatabaseKind::Payroll); }

    // Employee `number` of the open payroll with his master record current.
    void addOpenEmployee(int number)
    {
        fixture.addEmployee({number, QStringLiteral("Taken %1").arg(number),
                             QStringLiteral("Aktief"), QStringLiteral("Boord"),
                             QStringLiteral("100.00")});
    }

    // The three tick boxes keep their defaults, so without further changes this asks for a plain
    // copy that leaves the source alone. The default number 8 is free in the open payroll and
    // differs from source number 5, which keeps the two apart in the checks.
    TransferChoices choices(const QString &number = QStringLiteral("8"))
    {
        TransferChoices chosen;
        chosen.sourceNumber = 5;
        chosen.numberText = number;
        chosen.workGroup = QStringLiteral("Pakhuis");
        chosen.jobTitle = QStringLiteral("Foreman");
        chosen.transferDate = QDate(2024, 3, 1);
        return chosen;
    }

    // Must stay the first member: sourceFolder is initialised from its dataRoot.
    PayrollFixture fixture;
    QString sourceFolder;

private:
    void fillSource()
    {
        auto employees = openSource(QStringLiteral("AANSTEL"));
        // The record came with the snapshot. The result is not checked, so a fixture without
        // employee 5 would spoil the data here.
        employees->locate({QStringLiteral("Nommer")}, {5});
        employees->edit();
        employees->field("Van & voorletters").setString(QStringLiteral("Smith J"));
        employees->field("Aktief").setString(QStringLiteral("Aktief"));
        employees->field("ID nommer").setString(QStringLiteral("8501015800083"));
        employees->field("Bank").setString(QStringLiteral("ABSA"));
        employees->field("Bankrekeningnr").setString(QStringLiteral("4051234567"));
        employees->field("Geboortedatum").setDate(QDate(1985, 1, 1));
        employees->field("Datum indiens").setDate(QDate(2019, 1, 7));
        // Status, UIF code and job title all differ from what a transferred employee should get,
        // so a field that was merely copied shows up in the tests.
        employees->field("Diensstatus").setString(QStringLiteral("06 = Resigned"));
        employees->field("UIFRedekode").setString(QStringLiteral("02 = Geen inkomste"));
        employees->field("Posbenaming").setString(QStringLiteral("Clerk"));
        employees->field("FotoKlein").setBytes(SmithsPhoto);
        employees->post();

        // One closed period and one open, the null date standing for no end. A move may close only
        // the second.
        auto periods = openSource(QStringLiteral("Ontslag"));
        for (const auto &[engaged, dismissed] : {std::pair{QDate(2015, 2, 1), QDate(2017, 6, 30)},
                                                 std::pair{QDate(2019, 1, 7), QDate()}}) {
            periods->append();
            periods->field("Nommer").setInteger(5);
            periods->field("Indiensdatum").setDate(engaged);
            periods->field("Ontslagdatum").setDate(dismissed);
            periods->post();
        }

        // Employee 1 gets a row too, so a removal that ignores the number would be noticed.
        auto paySheet = openSource(QStringLiteral("BSTAAT"));
        for (int number : {1, 5}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Bal1").setMoney(rands(number == 5 ? "1200.00" : "300.00"));
            paySheet->post();
        }

        auto leave = openSource(QStringLiteral("LEAVE"));
        for (const auto &[number, ending, days] :
             {std::tuple{5, QDate(2024, 1, 31), 1.25}, std::tuple{5, QDate(2024, 2, 29), 1.5},
              std::tuple{1, QDate(2024, 2, 29), 2.0}}) {
            leave->append();
            leave->field("KlokNr").setInteger(number);
            leave->field("EDatum").setDate(ending);
            leave->field("Inkrement").setFloat(days);
            leave->post();
        }

        auto balances = openSource(QStringLiteral("SKULD1"));
        for (const auto &[number, balance] : {std::pair{5, "1200.00"}, std::pair{1, "300.00"}}) {
            balances->append();
            balances->field("Klok").setInteger(number);
            balances->field("Rekening").setInteger(LoanAccount);
            balances->field("Balans").setMoney(rands(balance));
            balances->post();
        }

        // The three entries of employee 5 add up to his balance: 1500.00 - 150.00 - 150.00 =
        // 1200.00. Keep them in step with SKULD1 and with Bal1 on the pay sheet.
        auto transactions = openSource(QStringLiteral("SKULD2"));
        for (const auto &[number, reference, debit, credit] :
             {std::tuple{5, "LOAN", "1500.00", "0"}, std::tuple{5, "JAN", "0", "150.00"},
              std::tuple{5, "FEB", "0", "150.00"}, std::tuple{1, "LOAN", "300.00", "0"}}) {
            transactions->append();
            transactions->field("Klok").setInteger(number);
            transactions->field("Rekening").setInteger(LoanAccount);
            transactions->field("Verw").setString(QString::fromLatin1(reference));
            transactions->field("Debiet").setMoney(rands(debit));
            transactions->field("Krediet").setMoney(rands(credit));
            transactions->post();
        }
    }
};

} // namespace velder
