// An account or branch longer than a file's field stops that file, naming
// the employee, instead of losing its trailing digits.
#include "bank_payroll.h"
#include "payslips/bankfiles/absa/cashfocus_file.h"
#include "payslips/bankfiles/capitec/capitec_file.h"
#include "payslips/bankfiles/cats/cats_file.h"
#include "payslips/bankfiles/fnb/fnb_file.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"
#include "payslips/bankfiles/nedbank/nedbank_file.h"
#include "payslips/bankfiles/payaccsys/payaccsys_file.h"
#include "platform/forms/show_errors.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// The FNB boxes filled in for the PACS and Enterprise files into "out.txt".
FnbBoxes fnbBoxesIntoOut()
{
    // The values go to the members by position, so a member added or moved in FnbBoxes changes
    // what each text means here. The dates are yymmdd, and the blanks after SAMEDAY make that text
    // ten characters wide.
    return {QStringLiteral("4055"),
            QStringLiteral("250328"),
            QStringLiteral("250331"),
            QStringLiteral("250331"),
            QStringLiteral("0001"),
            QStringLiteral("21"),
            {},
            {},
            QStringLiteral("SAMEDAY   "),
            QStringLiteral("out.txt")};
}

// Each case gives one employee an account or branch a single digit over the field's width and runs
// one writer on him. The test then looks for the exact message and for the absence of a file.
TEST(AccountWidthsTest, AnAccountOrBranchTooLongForItsFieldWritesNoFile)
{
    // The boxes below are filled in well enough for every writer to get as far as the employee, so
    // that the account or branch is what stops it.
    const FnbBoxes fnb = fnbBoxesIntoOut();
    const CashfocusBoxes absa{QStringLiteral("Salary/Wage"), QStringLiteral("out.txt")};
    const PayAccSysBoxes payAcc{QStringLiteral("March"), QStringLiteral("Salary"),
                                QStringLiteral("MARCH"), QStringLiteral("out.txt")};
    const EpacBoxes epac{QStringLiteral("7000"), QDate(2025, 3, 27), QDate(2025, 3, 31),
                         QStringLiteral("March"), QStringLiteral("out.txt")};
    const CapitecBoxes capitec{QDateTime(QDate(2025, 3, 27), QTime(9, 0)),
                               QDate(2025, 3, 31),
                               QStringLiteral("1"),
                               QStringLiteral("SALARY"),
                               QStringLiteral("MARCH"),
                               QStringLiteral("out.txt")};
    // Nedbank's file name ends in .csv where the others end in .txt, which is why the search for a
    // written file below uses a pattern.
    const NedbankBoxes nedbank{QStringLiteral("out.csv"), {}, QStringLiteral("Salary")};
    using Writer = std::function<void(Session &, DataModule &)>;
    // In the cases for a long branch the account fits, so the message can come from the branch
    // alone. Two of those accounts fill their field exactly, 11 digits for FNB and 16 for the
    // Integrator, which shows that the limit itself is still allowed.
    const struct {
        const char *what;
        // The width counts digits, not characters: "1234-5678-9012" has 14 characters but is
        // reported for its 12 digits against 11. The message quotes it as it was entered, dashes
        // included.
        QString account;
        QString branch;
        // The writers take different boxes and kinds, so each is wrapped to one signature. The
        // lambdas hold the boxes by reference, and these must therefore outlive the loop.
        Writer write;
        // This is the middle of the message; the loop puts the employee before it and the closing
        // sentence after it.
        const char *fault;
    } cases[] = {
        {"FNB account of 12", QStringLiteral("1234-5678-9012"), QStringLiteral("250655"),
         [&](Session &s, DataModule &d) { writeFnbFile(s, d, fnb, FnbFileKind::Pacs); },
         "the account number \"1234-5678-9012\" has more than 11 digits"},
        {"FNB branch of 7", QStringLiteral("12345678901"), QStringLiteral("2506551"),
         [&](Session &s, DataModule &d) { writeFnbFile(s, d, fnb, FnbFileKind::Enterprise); },
         "the branch code \"2506551\" has more than 6 digits"},
        {"Cashfocus account of 17", QStringLiteral("12345678901234567"), QStringLiteral("250655"),
         [&](Session &s, DataModule &d) { writeAbsaFile(s, d, absa, AbsaFileKind::Cashfocus); },
         "the account number \"12345678901234567\" has more than 16 digits"},
        {"Integrator branch of 7", QStringLiteral("1234567890123456"), QStringLiteral("2506551"),
         [&](Session &s, DataModule &d) { writeAbsaFile(s, d, absa, AbsaFileKind::Integrator); },
         "the branch code \"2506551\" has more than 6 digits"},
        {"PAYACCSYS account of 14", QStringLiteral("12345678901234"), QStringLiteral("250655"),
         [&](Session &s, DataModule &d) { writePayAccSysFile(s, d, payAcc, {}); },
         "the account number \"12345678901234\" has more than 13 digits"},
        {"EPAC account of 20", QStringLiteral("12345678901234567890"), QStringLiteral("250655"),
         [&](Session &s, DataModule &d) { writeEpacFile(s, d, epac, {}); },
         "the account number \"12345678901234567890\" has more than 19 digits"},
        {"Capitec account of 14", QStringLiteral("12345678901234"), QStringLiteral("470010"),
         [&](Session &s, DataModule &d) { writeCapitecFile(s, d, capitec, {}); },
         "the account number \"12345678901234\" has more than 13 digits"},
        {"Capitec branch of 7", QStringLiteral("1234567890"), QStringLiteral("2500091"),
         [&](Session &s, DataModule &d) { writeCapitecFile(s, d, capitec, {}); },
         "the branch code \"2500091\" has more than 6 digits"},
        {"Nedbank account of 17", QStringLiteral("12345678901234567"), QStringLiteral("198765"),
         [&](Session &s, DataModule &d) { writeNedbankFile(s, d, nedbank); },
         "the account number \"12345678901234567\" has more than 16 digits"},
    };
    for (const auto &each : cases) {
        // A payroll of its own for each case keeps the messages and files of one writer from being
        // taken for those of the next.
        BankPayroll payroll{
            {{31, QStringLiteral("Long L"), QStringLiteral("Bankoorplasing"),
              QStringLiteral("Betaal"), QStringLiteral("100.00"), each.account, each.branch}}};
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        // False here means that the writer ended in an error, which showingErrors passed on to the
        // prompt as the last text.
        EXPECT_FALSE(showingErrors(payroll.fixture.prompt, [&] {
            each.write(payroll.session, payroll.data);
        })) << each.what;
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("Employee 31 Long L: %1. No file was written.")
                      .arg(QString::fromLatin1(each.fault)))
            << each.what;
        // The pattern finds out.txt and out.csv alike, and also a file left under the same name
        // with another ending.
        EXPECT_TRUE(QDir(payroll.fixture.payrollFolder)
                        .entryList({QStringLiteral("out.*")}, QDir::Files)
                        .isEmpty())
            << each.what;
    }
}

// Here the employees are the standard ones and the company's own account or branch is at fault,
// since the contra record is made from it. The message then names the company record instead of an
// employee.
TEST(AccountWidthsTest, TheContraWritesNoFileWithoutACompanyAccountAndBranchThatFit)
{
    const FnbBoxes fnb = fnbBoxesIntoOut();
    const CatsBoxes cats{QDate(2025, 3, 28),
                         QStringLiteral("March"),
                         QStringLiteral("Salary"),
                         QStringLiteral("MARCH"),
                         QStringLiteral("out.txt"),
                         {},
                         {},
                         {}};
    using Writer = std::function<void(Session &, DataModule &)>;
    // The writers are named variables because the table below uses two of them twice.
    const Writer pacs = [&](Session &s, DataModule &d) {
        writeFnbFile(s, d, fnb, FnbFileKind::Pacs);
    };
    // The ACB file gets a copy with its own entry class. The pacs writer refers to fnb itself, so
    // changing that would change the PACS cases too.
    FnbBoxes acbBoxes = fnb;
    acbBoxes.entryClass = QStringLiteral("1");
    const Writer acb = [&](Session &s, DataModule &d) {
        writeFnbFile(s, d, acbBoxes, FnbFileKind::Acb);
    };
    const Writer catsFile = [&](Session &s, DataModule &d) {
        writeCatsFile(s, d, cats, CatsDetailKind::Cats, {});
    };
    // In each case one of the two fields is good and the other is empty, too long or not a number.
    // "ABC" is shorter than the six digits allowed, so a check of the length alone would let it
    // through.
    const struct {
        const char *what;
        const char *account;
        const char *branch;
        // A reference to one of the writers above, not a copy, so they have to be declared before
        // the table and live as long as it does.
        const Writer &write;
        const char *fault;
    } cases[] = {
        {"FNB without an account", "", "051001", pacs, "no account number"},
        {"FNB account of 12", "1234-5678-9012", "051001", pacs,
         "the account number \"1234-5678-9012\" has more than 11 digits"},
        {"ACB without a branch", "0701234567", "", acb, "no branch code"},
        {"ACB branch of 7", "0701234567", "0510011", acb,
         "the branch code \"0510011\" has more than 6 digits"},
        {"CATS without an account", "", "051001", catsFile, "no account number"},
        {"CATS branch of letters", "0701234567", "ABC", catsFile,
         "the branch code \"ABC\" is not digits"},
    };
    for (const auto &each : cases) {
        BankPayroll payroll;
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        // Both fields are set in every case, so the result does not depend on what the standard
        // company record holds.
        company->edit();
        company->field("Bankrek").setString(QString::fromLatin1(each.account));
        company->field("Banktak").setString(QString::fromLatin1(each.branch));
        // The change has to be posted before the writer runs, because the writer works from the
        // payroll's data and not from this table's open edit.
        company->post();
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(showingErrors(payroll.fixture.prompt, [&] {
            each.write(payroll.session, payroll.data);
        })) << each.what;
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("The company record: %1. No file was written.")
                      .arg(QString::fromLatin1(each.fault)))
            << each.what;
        // All three writers here were given out.txt, so one name is enough.
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("out.txt")))) << each.what;
    }
}

} // namespace
} // namespace velder
