// Turning and printing the employee's letters.
#include "payrun/paysheettools/employee_letters.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/error.h"

#include <QRect>

namespace velder {

namespace {

// A QRect built from two points includes both of them, so x 25 and y 360 still hit this zone,
// while x 26 or y 361 miss it. The coordinates are the picture's own pixels, so a point taken from
// a scaled picture has to be converted before it is tested.
const QRect PreviousCorner(QPoint(0, 335), QPoint(25, 360));
const QRect NextCorner(QPoint(710, 335), QPoint(735, 360));

// Characters of the letter's text on a line of the printed page.
constexpr int LetterLineWidth = 90;

QString companyField(Table &company, const char *field)
{
    return company.field(QString::fromLatin1(field)).asString().trimmed();
}

// The company's name as the title, its address down the left and its
// telephone and fax numbers on the right.
void letterhead(Table &company, ReportDefinition &letter)
{
    letter.title = companyField(company, "FirmaNaam");
    const QString numbers[] = {
        QStringLiteral("Tel No: %1").arg(companyField(company, "Telefoon")),
        QStringLiteral("Fax No: %1").arg(companyField(company, "Faks")),
    };
    const char *const address[] = {"Adreslyn1", "Adreslyn2", "Adreslyn3", "Adreslyn4"};
    // Only the first two address lines have a number beside them. The `line < 2` test also keeps
    // the index inside `numbers`, which has two entries for the four lines.
    for (int line = 0; line < 4; ++line)
        letter.titleLines.append(
            {companyField(company, address[line]), line < 2 ? numbers[line] : QString()});
}

} // namespace

LetterTurn letterTurnAt(const QPoint &point)
{
    if (PreviousCorner.contains(point))
        return LetterTurn::Previous;
    if (NextCorner.contains(point))
        return LetterTurn::Next;
    return LetterTurn::None;
}

void turnLetter(Table &letters, LetterTurn turn)
{
    const bool newLetter = letters.state() == DatasetState::Insert;
    switch (turn) {
    case LetterTurn::None:
        break;
    case LetterTurn::Previous:
        // Dropping the unsaved letter is the whole step; prior() is not called as well, so one
        // click never both discards a letter and moves back from it.
        if (newLetter)
            letters.cancel();
        else
            letters.prior();
        break;
    case LetterTurn::Next:
        if (newLetter)
            break;
        if (!letters.isEmpty())
            letters.next();
        // eof is tested after the step, so a click on the last letter runs past it and opens a new
        // one at once. An empty table skips next() and comes straight here.
        if (letters.isEmpty() || letters.eof())
            letters.append();
        break;
    }
}

Report letterReport(DataModule &data)
{
    Table &letters = data.letters;
    // isActive() is asked first, so a closed table is never asked for its rows. A letter still
    // being inserted counts as none, even when text has been typed into it.
    if (!letters.isActive() || letters.isEmpty() || letters.state() == DatasetState::Insert)
        throw Error(QStringLiteral("There is no letter to print: type the letter first."));
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    Report report;
    ReportDefinition &letter = report.definition;
    letterhead(company, letter);
    letter.textAbove = {
        {},
        QStringLiteral("Mr / Me %1").arg(data.employees.field("Van & voorletters").asString()),
        {},
        QStringLiteral("Ref No: %1").arg(letters.field("Verwysing").asString()),
        letters.field("Datum").asDate().toString(QStringLiteral("yyyy/MM/dd")),
        {},
        letters.field("Opskrif").asString(),
    };
    // The body is a table of one column without a heading, and each wrapped line becomes a row of
    // its own.
    letter.columns = {{QString(), 190}};
    for (const QString &line : wrappedLines(letters.field("Brief").asString(), LetterLineWidth))
        report.rows.append({line});
    letter.textBelow = {{}, QStringLiteral("Sincerely")};
    return report;
}

// Fills each line greedily. With width 10, "the quick brown" gives "the quick" (9 characters),
// because adding "brown" would make 9 + 1 + 5 = 15. The width must be at least 1, or the cutting
// loop below would never shorten a word.
QStringList wrappedLines(const QString &text, int width)
{
    QStringList lines;
    // Without this, a "\r" would stay on the last word of each paragraph and count towards its
    // width.
    const QString unixText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &paragraph : unixText.split(QLatin1Char('\n'))) {
        QString line;
        // Skipping empty parts reduces runs of spaces to one and drops leading indentation. The
        // word is a copy because the loop below cuts pieces off it.
        for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines.append(line);
                line.clear();
            }
            // The line is already empty here, since a word longer than the width has just forced
            // it out. With width 10, a word of 25 characters gives two full lines, and its last 5
            // characters begin the next one.
            while (word.size() > width) {
                lines.append(word.left(width));
                word.remove(0, width);
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        // Appended even when empty, which keeps blank lines between paragraphs; an empty text
        // therefore gives one empty line.
        lines.append(line);
    }
    return lines;
}

} // namespace velder
