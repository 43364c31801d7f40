// The contributions report: for one pair of "bydraes" (the employer's and the
// employee's account of one fund), each pay-sheet row's two amounts with the
// totals payable to the fund.
#pragma once

#include "platform/money/money.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>

namespace velder {

class DataModule;

struct ContributionPair {
    QString description;
    int employerAccount = 0; // 1..20
    int employeeAccount = 0;
};

struct ContributionLine {
    int number = 0;
    QString name, idNumber;
    Money employer, employee;
};

struct Contributions {
    QList<ContributionLine> lines;
    Money employerTotal, employeeTotal;
};

// The current row of `contributions`.
ContributionPair currentContributionPair(DataModule &data);

// The pay-sheet rows in the company's work-team and number ranges, marked
// "Betaal", with an amount of at least a cent (either sign) on either account;
// the pay sheet stays on the row it showed.
Contributions contributions(DataModule &data, const ContributionPair &pair);

// "R " and the shortest number form: "R 123.5", "R 123".
QString contributionAmountText(Money amount);

Report contributionsReport(DataModule &data, const ContributionPair &pair,
                           const Contributions &contributions);

} // namespace velder
