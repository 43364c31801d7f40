// The master batch over several payrolls of one data root.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/cats/master_batch.h"
#include "platform/forms/show_errors.h"
#include "platform/ini/ini_file.h"
#include "support/money_text.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

// Follows one master batch file as several payrolls create it, add to it and finalise it. The
// payrolls share a data root, where BankTransfer.txt holds the records and RESET.INI holds the
// running count (AANTAL) and total (TOTAAL) between steps. The tests check that file and settings
// move together: a step that succeeds updates both, and one that is refused or declined changes
// neither. A batch must be created before a payroll can be added, and finalising sets the figures
// back to zero.
BankRow transfer(int number, const char *amount, const char *account = "123456")
{
    return {number,
            QStringLiteral("Worker %1").arg(number),
            QStringLiteral("Bankoorplasing"),
            QStringLiteral("Betaal"),
            QString::fromLatin1(amount),
            QString::fromLatin1(account),
            QStringLiteral("250655")};
}

// The file name box says Cats.txt, yet the batch is looked for in BankTransfer.txt in the data
// root: the master batch does not take its name from this box. The last three boxes, which NAMPAY
// details use, stay empty.
CatsBoxes batchBoxes()
{
    return {QDate(2025, 3, 25),
            QStringLiteral("March transfers"),
            QStringLiteral("Salary / Wage"),
            QStringLiteral("GROUP SALARIES"),
            QStringLiteral("Cats.txt"),
            {},
            {},
            {}};
}

// Owns the payrolls of a test and reads the shared files back. The first payroll made decides the
// data root, so payroll() must be called before dataRoot() or a helper built on it, as front() of
// an empty vector is undefined.
class MasterBatchTest : public testing::Test {
protected:
    // A payroll of the first payroll's data root.
    BankPayroll &payroll(const QList<BankRow> &rows, const QString &company)
    {
        payrolls.push_back(std::make_unique<BankPayroll>(rows, company));
        // Only the session of a later payroll is pointed at the shared root; its own fixture keeps
        // the folder it was made with. That is why the helpers below ask the first payroll for the
        // path.
        if (payrolls.size() > 1)
            payrolls.back()->session.dataRoot = payrolls.front()->fixture.dataRoot;
        return *payrolls.back();
    }

    // Queues one Yes, enough for a step that asks a single question. Where a step first asks about
    // replacing or dropping transfers, the test queues another Yes before calling this.
    std::optional<PaymentBatch> run(BankPayroll &from, MasterBatchStep step)
    {
        from.fixture.prompt.queueAnswer(Answer::Yes);
        std::optional<PaymentBatch> batch;
        showingErrors(from.fixture.prompt, [&] {
            batch = runMasterBatchStep(from.session, from.data, batchBoxes(), step, {});
        });
        return batch;
    }

    // The step answered No to its first question: that question.
    QString declined(BankPayroll &from, MasterBatchStep step)
    {
        // The step is called without showingErrors, so a thrown error would fail the test instead
        // of passing for a refusal.
        from.fixture.prompt.queueAnswer(Answer::No);
        EXPECT_FALSE(runMasterBatchStep(from.session, from.data, batchBoxes(), step, {}));
        return from.fixture.prompt.texts().last();
    }

    QString dataRoot() const { return payrolls.front()->fixture.dataRoot; }
    QString batchFile() const { return dataRoot() + QStringLiteral("/BankTransfer.txt"); }
    QStringList records() const
    {
        return QString::fromLatin1(fileBytes(batchFile()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // A new IniFile is opened for each reading, so the value does not come from an object that a
    // test has been holding.
    QString setting(const char *key) const
    {
        return IniFile(dataRoot() + QStringLiteral("/RESET.INI"))
            .readString(QStringLiteral("OORPLASING"), QString::fromLatin1(key));
    }

    // Held by pointer, so the references that payroll() hands out stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<BankPayroll>> payrolls;
};

TEST_F(MasterBatchTest, ThreePayrollsNumberOnAndTheFinalisingCompanyIsDebited)
{
    BankPayroll &alpha = payroll({transfer(11, "100.00"), transfer(12, "200.00")}, "Alpha");
    BankPayroll &beta = payroll({transfer(21, "300.00")}, "Beta");
    // Worker 32 has nothing to be paid and gets no record, so the batch ends with four details and
    // not five.
    BankPayroll &gamma = payroll({transfer(31, "400.00"), transfer(32, "0.00")}, "Gamma");

    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    EXPECT_EQ(alpha.fixture.prompt.texts().last(),
              QStringLiteral("Master Batch file is created suc."));
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("2"));
    EXPECT_EQ(setting("TOTAAL"), QStringLiteral("300.00"));
    const std::optional<PaymentBatch> added = run(beta, MasterBatchStep::AddCompany);
    ASSERT_TRUE(added);
    // The returned batch covers the whole file so far, not only Beta's part: 2 + 1 transfers and
    // 300.00 + 300.00.
    EXPECT_EQ(added->count(), 3);
    EXPECT_EQ(added->total(), rands("600"));
    EXPECT_EQ(beta.fixture.prompt.texts().last(),
              QStringLiteral("The company has been added to the Master Batch file"));
    ASSERT_TRUE(run(gamma, MasterBatchStep::AddAndFinalise));
    EXPECT_EQ(gamma.fixture.prompt.texts().last(),
              QStringLiteral("The company has been added and the Master Batch file finalised"));

    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("SB20250325March transfers")));
    const int numbers[] = {11, 12, 21, 31};
    for (int sequence = 1; sequence <= 4; ++sequence) {
        const QString &detail = lines[sequence];
        EXPECT_EQ(fieldText(detail, CatsDetail.fields[2]).toInt(), sequence);
        EXPECT_EQ(fieldText(detail, CatsDetail.fields[6]).trimmed(),
                  QStringLiteral("Worker %1").arg(numbers[sequence - 1]));
    }
    // The contra record names the company that finalises, although Alpha began the batch.
    EXPECT_EQ(fieldText(lines[5], CatsContra.fields[7]).trimmed(), QStringLiteral("Gamma"));
    // The count follows ST and seven digits, at offset 9; the total follows the count and three
    // more digits, at 9 + 7 + 3 = 19. It reads 100000 cents: 100 + 200 + 300 + 400 = 1000.00.
    EXPECT_EQ(lines[6].mid(9, 7), QStringLiteral("0000004"));
    EXPECT_EQ(lines[6].mid(19, 15), QStringLiteral("000000000100000"));
    for (const QString &line : lines)
        EXPECT_EQ(line.size(), 143);
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("0"));
    EXPECT_EQ(setting("TOTAAL"), QStringLiteral("0.00"));
}

// A count of zero does not mean that no batch is open. After Create the file holds only its header
// and AANTAL is 0, and the same payroll can still finalise it, which adds the contra and a trailer
// of zeros.
TEST_F(MasterBatchTest, AnEmptyBatchHoldsItsHeaderAndFinalisesWithAZeroTrailer)
{
    BankPayroll &empty = payroll({}, "Alpha");
    ASSERT_TRUE(run(empty, MasterBatchStep::Create));
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(records()[0].startsWith(QStringLiteral("SB")));
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("0"));

    ASSERT_TRUE(run(empty, MasterBatchStep::AddAndFinalise));
    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SC001")));
    EXPECT_EQ(lines[2].left(49),
              QStringLiteral("ST00000010000000001000000000000000000000000000000"));
}

TEST_F(MasterBatchTest, TheRunningTotalSurvivesAChangeOfDecimalMark)
{
    BankPayroll &alpha = payroll({transfer(11, "300.00")}, "Alpha");
    BankPayroll &beta = payroll({transfer(21, "300.00")}, "Beta");
    // written by this program under English settings, by the old one under
    // comma-decimal ones, and as a whole number
    for (const char *earlier : {"", "300,00", "300"}) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The empty string marks the first pass, when no batch is open yet. On later passes the
        // batch of the pass before is still open, and Create asks one question more.
        if (*earlier)
            alpha.fixture.prompt.queueAnswer(Answer::Yes); // the open batch is dropped
        ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
        if (*earlier)
            IniFile(dataRoot() + QStringLiteral("/RESET.INI"))
                .writeString(QStringLiteral("OORPLASING"), QStringLiteral("TOTAAL"),
                             QString::fromLatin1(earlier));
        // German settings use a decimal comma. Whichever form the stored total has, 300.00, 300,00
        // or 300, it must be read as three hundred, and the new total is still written with a
        // point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(run(beta, MasterBatchStep::AddCompany));
        EXPECT_EQ(setting("TOTAAL"), QStringLiteral("600.00")) << earlier;
        EXPECT_EQ(setting("AANTAL"), QStringLiteral("2")) << earlier;
    }
    // The default locale belongs to the whole process, so German must not carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

TEST_F(MasterBatchTest, AddingWithoutAnOpenBatchOrWithARefusedRowChangesNothing)
{
    BankPayroll &alpha = payroll({transfer(11, "100.00")}, "Alpha");
    BankPayroll &broken = payroll({transfer(21, "50.00", "12345678901234")}, "Beta");
    IniFile settings(dataRoot() + QStringLiteral("/RESET.INI"));
    // A count is left in the settings with no file beside it. The count alone must not pass for an
    // open batch.
    settings.writeString(QStringLiteral("OORPLASING"), QStringLiteral("AANTAL"),
                         QStringLiteral("7"));

    for (MasterBatchStep step : {MasterBatchStep::AddCompany, MasterBatchStep::AddAndFinalise}) {
        // The refusal is shown by the step itself and not thrown: the call runs without
        // showingErrors and returns an empty result.
        EXPECT_FALSE(runMasterBatchStep(broken.session, broken.data, batchBoxes(), step, {}));
        EXPECT_EQ(broken.fixture.prompt.texts().last(), NoMasterBatchText);
        EXPECT_FALSE(QFile::exists(batchFile()));
        EXPECT_EQ(setting("AANTAL"), QStringLiteral("7"));
    }

    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    const QByteArray before = fileBytes(batchFile());
    // Beta's account has 14 digits. The second pass also shows that the first refusal left the
    // batch open, since it gets as far as the account again. The count of 1 shows that Create
    // started afresh and did not add to the 7.
    for (MasterBatchStep step : {MasterBatchStep::AddCompany, MasterBatchStep::AddAndFinalise}) {
        EXPECT_FALSE(run(broken, step));
        EXPECT_TRUE(broken.fixture.prompt.texts().last().startsWith(
            QStringLiteral("Employee 21 Worker 21: the account number")));
        EXPECT_EQ(fileBytes(batchFile()), before);
        EXPECT_EQ(setting("AANTAL"), QStringLiteral("1"));
        EXPECT_EQ(setting("TOTAAL"), QStringLiteral("100.00"));
    }
}

TEST_F(MasterBatchTest, AFailedSettingsSaveLeavesTheBatchAndItsFiguresAsTheyWere)
{
    BankPayroll &alpha = payroll({transfer(11, "100.00")}, "Alpha");
    // the payroll's name cannot go into RESET.INI: a line break would add a line
    BankPayroll &broken = payroll({transfer(21, "50.00")}, "Be\nta");
    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    const QString settingsFile = dataRoot() + QStringLiteral("/RESET.INI");
    const QByteArray batchBefore = fileBytes(batchFile());
    const QString settingsBefore = QString::fromLatin1(fileBytes(settingsFile));

    // The records are written to one file and the figures to another. If the new detail stayed
    // while the settings failed, AANTAL would say 1 for a file of two transfers, so both are
    // compared byte for byte.
    EXPECT_FALSE(run(broken, MasterBatchStep::AddCompany));
    EXPECT_EQ(fileBytes(batchFile()), batchBefore);
    EXPECT_EQ(QString::fromLatin1(fileBytes(settingsFile)), settingsBefore);
}

// Sets the pay-out of an employee's pay sheet.
void setPay(BankPayroll &payroll, int number, const char *amount)
{
    auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {number});
    // The new amount has to be posted, or the next step would still find the old pay.
    paySheet->edit();
    paySheet->field("Tarief1").setString(QString::fromLatin1(amount));
    paySheet->post();
}

TEST_F(MasterBatchTest, APayrollGoesIntoTheOpenBatchOnce)
{
    BankPayroll &alpha = payroll({transfer(11, "100.00")}, "Alpha");
    BankPayroll &beta = payroll({transfer(21, "300.00")}, "Beta");
    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    ASSERT_TRUE(run(beta, MasterBatchStep::AddCompany));

    const QByteArray before = fileBytes(batchFile());
    const QString replace =
        QStringLiteral("The payroll Toetsplaas (Beta) already has 1 transfer(s) in the open "
                       "master batch. Replace them with its transfers of now?");
    EXPECT_EQ(declined(beta, MasterBatchStep::AddCompany), replace);
    // The default is No, so confirming without reading leaves the batch as it is.
    EXPECT_EQ(beta.fixture.prompt.defaultAnswerOf(replace), Answer::No);
    EXPECT_EQ(fileBytes(batchFile()), before);
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("2"));
    EXPECT_EQ(setting("TOTAAL"), QStringLiteral("400.00"));

    // Beta's pay changed since; Yes replaces its transfer, and then Alpha's,
    // which began the batch: each worker is paid once, at his present pay.
    setPay(beta, 21, "350.00");
    // Two questions need two answers: this Yes is for the replacement, and run() queues the other.
    beta.fixture.prompt.queueAnswer(Answer::Yes);
    const std::optional<PaymentBatch> replaced = run(beta, MasterBatchStep::AddCompany);
    ASSERT_TRUE(replaced);
    // Beta's old 300.00 makes way for 350.00, so the total is 100 + 350 = 450. Adding without
    // removing would give three transfers and 750.
    EXPECT_EQ(replaced->count(), 2);
    EXPECT_EQ(replaced->total(), rands("450"));
    alpha.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run(alpha, MasterBatchStep::AddCompany));
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("2"));
    EXPECT_EQ(setting("TOTAAL"), QStringLiteral("450.00"));
    beta.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run(beta, MasterBatchStep::AddAndFinalise));

    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 5);
    const struct {
        int worker;
        const char *cents;
    } details[] = {{11, "000000000010000"}, {21, "000000000035000"}};
    // After three replacements the details must still be numbered from 1 without a gap, with one
    // record for each worker.
    for (int sequence = 1; sequence <= 2; ++sequence) {
        const QString &detail = lines[sequence];
        EXPECT_EQ(fieldText(detail, CatsDetail.fields[2]).toInt(), sequence);
        EXPECT_EQ(fieldText(detail, CatsDetail.fields[6]).trimmed(),
                  QStringLiteral("Worker %1").arg(details[sequence - 1].worker));
        EXPECT_EQ(fieldText(detail, CatsDetail.fields[8]),
                  QString::fromLatin1(details[sequence - 1].cents));
    }
    EXPECT_EQ(lines[4].left(49),
              QStringLiteral("ST00000010000002001000000000045000000000000045000"));
}

TEST_F(MasterBatchTest, CreatingWhileABatchIsOpenAsksAndNamesItsPayrolls)
{
    BankPayroll &alpha = payroll({transfer(11, "100.00")}, "Alpha");
    BankPayroll &beta = payroll({transfer(21, "300.00"), transfer(22, "50.00")}, "Beta");
    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    ASSERT_TRUE(run(beta, MasterBatchStep::AddCompany));

    const QByteArray before = fileBytes(batchFile());
    // The three transfers are one of Alpha's and two of Beta's, and the question names the
    // payrolls in the order they joined.
    EXPECT_EQ(declined(alpha, MasterBatchStep::Create),
              QStringLiteral("A master batch is open: \"BankTransfer.txt\" holds 3 transfer(s) "
                             "of the payrolls Toetsplaas (Alpha), Toetsplaas (Beta). A new master "
                             "file drops them. Create a new master file?"));
    EXPECT_EQ(fileBytes(batchFile()), before);
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("3"));

    alpha.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    EXPECT_EQ(records().size(), 2);
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("1"));
    // Beta is no longer in the batch: it is added without a question.
    ASSERT_TRUE(run(beta, MasterBatchStep::AddAndFinalise));
    EXPECT_EQ(setting("AANTAL"), QStringLiteral("0"));

    // A finalised batch is not open; one begun before its payrolls were
    // listed is, and its transfers are those of earlier payrolls.
    ASSERT_TRUE(run(alpha, MasterBatchStep::Create));
    // This section holds the list of payrolls in the batch. Without it the question can still give
    // the number of transfers, but speaks of earlier payrolls in place of names.
    IniFile(dataRoot() + QStringLiteral("/RESET.INI"))
        .eraseSection(QStringLiteral("OORPLASING STELSELS"));
    const QString drop =
        QStringLiteral("A master batch is open: \"BankTransfer.txt\" holds 1 transfer(s) of "
                       "earlier payrolls. A new master file drops them. Create a new master file?");
    EXPECT_EQ(declined(alpha, MasterBatchStep::Create), drop);
    EXPECT_EQ(alpha.fixture.prompt.defaultAnswerOf(drop), Answer::No);
}

} // namespace
} // namespace velder
