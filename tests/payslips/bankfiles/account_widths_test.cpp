// An account or branch longer than a file's field stops that file, naming
// the employee, instead of losing its trailing digits.
#include "bank_payroll.h"
#include "payslips/bankfiles/cashfocus_file.h"
#include "payslips/bankfiles/fnb_file.h"
#include "payslips/bankfiles/payaccsys_file.h"
#include "platform/forms/show_errors.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(AccountWidthsTest, AnAccountOrBranchTooLongForItsFieldWritesNoFile)
{
    const FnbBoxes fnb{QStringLiteral("4055"),
                       QStringLiteral("250328"),
                       QStringLiteral("250331"),
                       QStringLiteral("250331"),
                       QStringLiteral("0001"),
                       QStringLiteral("21"),
                       {},
                       {},
                       QStringLiteral("SAMEDAY   "),
                       QStringLiteral("out.txt")};
    const CashfocusBoxes absa{QStringLiteral("Salary/Wage"), QStringLiteral("out.txt")};
    const PayAccSysBoxes payAcc{QStringLiteral("March"), QStringLiteral("Salary"),
                                QStringLiteral("MARCH"), QStringLiteral("out.txt")};
    using Writer = std::function<void(Session &, TFormdata &)>;
    const struct {
        const char *what;
        QString account;
        QString branch;
        Writer write;
        const char *fault;
    } cases[] = {
        {"FNB account of 12", QStringLiteral("1234-5678-9012"), QStringLiteral("250655"),
         [&](Session &s, TFormdata &d) { writeFnbFile(s, d, fnb, FnbFileKind::Pacs); },
         "the account number \"1234-5678-9012\" has more than 11 digits"},
        {"FNB branch of 7", QStringLiteral("12345678901"), QStringLiteral("2506551"),
         [&](Session &s, TFormdata &d) { writeFnbFile(s, d, fnb, FnbFileKind::Enterprise); },
         "the branch code \"2506551\" has more than 6 digits"},
        {"Cashfocus account of 17", QStringLiteral("12345678901234567"), QStringLiteral("250655"),
         [&](Session &s, TFormdata &d) { writeAbsaFile(s, d, absa, AbsaFileKind::Cashfocus); },
         "the account number \"12345678901234567\" has more than 16 digits"},
        {"Integrator branch of 7", QStringLiteral("1234567890123456"), QStringLiteral("2506551"),
         [&](Session &s, TFormdata &d) { writeAbsaFile(s, d, absa, AbsaFileKind::Integrator); },
         "the branch code \"2506551\" has more than 6 digits"},
        {"PAYACCSYS account of 14", QStringLiteral("12345678901234"), QStringLiteral("250655"),
         [&](Session &s, TFormdata &d) { writePayAccSysFile(s, d, payAcc, {}); },
         "the account number \"12345678901234\" has more than 13 digits"},
    };
    for (const auto &each : cases) {
        BankPayroll payroll{
            {{31, QStringLiteral("Long L"), QStringLiteral("Bankoorplasing"),
              QStringLiteral("Betaal"), QStringLiteral("100.00"), each.account, each.branch}}};
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(showingErrors(payroll.fixture.prompt, [&] {
            each.write(payroll.session, payroll.data);
        })) << each.what;
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("Employee 31 Long L: %1. No file was written.")
                      .arg(QString::fromLatin1(each.fault)))
            << each.what;
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("out.txt")))) << each.what;
    }
}

} // namespace
} // namespace velder
