// The service dates copied into the employee master when the ETI form shows.
#include "incentives/eti_fixture.h"
#include "incentives/etipreparation/eti_service_dates.h"

#include <gtest/gtest.h>

using namespace velder;

TEST(EtiServiceDates, TheLastPeriodGivesTheStartAndAnOpenOneThePreviousDismissal)
{
    EtiFixture eti;
    eti.setEmployee(1, QStringLiteral("Datum ontslag"), QStringLiteral("2019-12-31"));
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "1"}, {"Indiensdatum", "2020-01-01"}});
    eti.addRow(QStringLiteral("Ontslag"),
               {{"Nommer", "2"}, {"Indiensdatum", "2018-01-01"}, {"Ontslagdatum", "2019-06-30"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "2"}, {"Indiensdatum", "2020-03-01"}});
    eti.addRow(QStringLiteral("Ontslag"),
               {{"Nommer", "5"}, {"Indiensdatum", "2021-05-01"}, {"Ontslagdatum", "1899-12-30"}});
    eti.setEmployee(5, QStringLiteral("Datum indiens"), QStringLiteral("2001-01-01"));
    eti.open();

    copyServiceDates(*eti.fixture.session, eti.data);

    EXPECT_EQ(eti.lines(QStringLiteral(
                  "SELECT Nommer || ' ' || ifnull(\"Datum indiens\", '-') || ' ' || "
                  "ifnull(\"Datum ontslag\", '-') AS v FROM {db}.AANSTEL ORDER BY Nommer")),
              (QStringList{"1 2020-01-01 -", "2 2020-03-01 2019-06-30", "5 2021-05-01 -"}));
}
