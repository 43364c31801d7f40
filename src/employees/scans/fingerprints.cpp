// The employee's fingerprints and the outside programs that read them.
#include "employees/scans/fingerprints.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/launcher.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

constexpr int Fingers = 4;

QString printField(int finger)
{
    return QStringLiteral("Print%1").arg(finger);
}

QString imageField(int finger)
{
    return QStringLiteral("Image%1").arg(finger);
}

bool handOverFilled(Table &handOver)
{
    handOver.first();
    if (handOver.eof())
        return false;
    for (int finger = 1; finger <= Fingers; ++finger)
        if (!handOver.field(printField(finger)).asString().isEmpty() ||
            !handOver.field(imageField(finger)).asBytes().isEmpty())
            return true;
    return false;
}

// The employee's fingerprint row in edit, a new one when he has none.
void editPrintsOf(Table &prints, int employee)
{
    if (prints.locate({QStringLiteral("No")}, {employee})) {
        prints.edit();
        return;
    }
    prints.append();
    prints.field("No").setInteger(employee);
}

} // namespace

FingerprintEnrolment::FingerprintEnrolment(DataModule &data, Launcher *launcher)
    : data_(data), launcher_(launcher)
{}

void FingerprintEnrolment::start(const QString &program)
{
    if (!launcher_)
        throw programMissing(program);
    launcher_->startDetached(program, {});
}

FingerprintEnrolment::Started FingerprintEnrolment::current()
{
    return {data_.session().payrollFolder, int(data_.employees.field("Nommer").asInteger())};
}

bool FingerprintEnrolment::askedTwice(const QString &question, const QString &lastWarning)
{
    Prompt &prompt = data_.session().prompt;
    return askDefaultNo(prompt, question, QuestionKind::Information) == Answer::Yes &&
           askDefaultNo(prompt, lastWarning, QuestionKind::Information) == Answer::Yes;
}

void FingerprintEnrolment::assign()
{
    const bool eng = data_.session().english;
    const QString replaced =
        pick(eng,
             QStringLiteral("Die bestaande vingerafdrukke word verwyder en gaan vervang word met "
                            "nuwe afdrukke - is u seker?"),
             QStringLiteral("The existing fingerprints are removed and will be replaced with new "
                            "prints - are you sure?"));
    if (!askedTwice(replaced, pick(eng, QStringLiteral("LAASTE WAARSKUWING : "),
                                   QStringLiteral("LAST WARNING : ")) +
                                  replaced))
        return;
    started_.reset();
    {
        const ScopedOpen handOverOpen(data_.fingerprintReader);
        data_.fingerprintReader.emptyTable();
    }
    const Started startedFor = current();
    start(EnrolmentProgram);
    started_ = startedFor;
}

void FingerprintEnrolment::find()
{
    start(FinderProgram);
}

void FingerprintEnrolment::clear()
{
    const bool eng = data_.session().english;
    if (!askedTwice(pick(eng,
                         QStringLiteral("Die bestaande vingerafdrukke word verwyder - is u seker?"),
                         QStringLiteral("The existing fingerprints are removed - are you sure?")),
                    pick(eng,
                         QStringLiteral("LAASTE WAARSKUWING : Die bestaande vingerafdrukke word "
                                        "permanent verwyder - is u seker?"),
                         QStringLiteral("LAST WARNING : The existing fingerprints are removed "
                                        "permanently - are you sure?"))))
        return;
    Table &prints = data_.fingerprints;
    const ScopedOpen printsOpen(prints);
    editPrintsOf(prints, current().employee);
    for (int finger = 1; finger <= Fingers; ++finger) {
        prints.field(printField(finger)).clear();
        prints.field(imageField(finger)).clear();
    }
    prints.post();
}

void FingerprintEnrolment::load()
{
    Table &handOver = data_.fingerprintReader;
    const ScopedOpen handOverOpen(handOver);
    const Started employee = current();
    if (started_ != employee || !handOverFilled(handOver)) {
        data_.session().prompt.warn(
            QStringLiteral("No new fingerprints for %1 - press Assign first")
                .arg(data_.employees.field("Van & voorletters").asString()));
        return;
    }
    Table &prints = data_.fingerprints;
    const ScopedOpen printsOpen(prints);
    Transaction transaction(data_.session().databases);
    editPrintsOf(prints, employee.employee);
    for (int finger = 1; finger <= Fingers; ++finger) {
        prints.field(printField(finger)).setString(handOver.field(printField(finger)).asString());
        prints.field(imageField(finger)).setBytes(handOver.field(imageField(finger)).asBytes());
    }
    prints.field("Datumtyd").setDateTime(data_.session().now());
    prints.post();
    handOver.emptyTable();
    transaction.commit();
    started_.reset();
}

} // namespace velder
