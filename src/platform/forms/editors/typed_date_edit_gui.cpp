// Reading typed dates and the date field that uses it.
#include "platform/forms/editors/typed_date_edit_gui.h"

#include "platform/forms/editors/refused_in_place_gui.h"

namespace velder {

namespace {

const QString DayMonthYear = QStringLiteral("dd/MM/yyyy");

} // namespace

std::optional<QDate> readTypedDate(const QString &text, const QString &shownFormat,
                                   const QLocale &locale)
{
    const QString typed = text.trimmed();
    // The order decides what an ambiguous text means: with "dd/MM/yyyy" shown, "03/04/2026" is 3
    // April even on a computer whose short format puts the month first. That format is tried last,
    // for what the others refuse.
    for (const QString &format : {shownFormat, DayMonthYear, QStringLiteral("d/M/yyyy"),
                                  locale.dateFormat(QLocale::ShortFormat)}) {
        const QDate date = locale.toDate(typed, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

QString notADateText(const QString &text)
{
    return QStringLiteral("%1 is not a date").arg(text.trimmed());
}

TypedDateEdit::TypedDateEdit(Prompt &prompt, const QDate &date, const QString &shownFormat,
                             QWidget *parent)
    : QLineEdit(parent), prompt_(prompt), shownFormat_(shownFormat)
{
    setDate(date);
    connect(this, &QLineEdit::editingFinished, this, &TypedDateEdit::takeTyped);
}

void TypedDateEdit::setDate(const QDate &date)
{
    date_ = date;
    // A null date formats as an empty string, which blanks the field.
    setText(date.toString(shownFormat_));
}

void TypedDateEdit::take(const QDate &date)
{
    // Compared before setDate overwrites the held date. The text is rewritten even when the date
    // is the same, so "3/4/2026" turns into "03/04/2026" without a signal.
    const bool changed = date != date_;
    setDate(date);
    if (changed)
        emit dateTyped(date);
}

void TypedDateEdit::takeTyped()
{
    if (refusing_)
        return;
    // Tested before reading, since a blank text is no date and would be refused below.
    if (emptyAllowed_ && text().trimmed().isEmpty()) {
        take(QDate());
        return;
    }
    if (const std::optional<QDate> typed = readTypedDate(text(), shownFormat_)) {
        take(*typed);
        return;
    }
    refuseInPlace(*this, prompt_, notADateText(text()), refusing_);
}

} // namespace velder
