// Reading typed times and the time field that uses it.
#include "platform/forms/editors/typed_time_edit_gui.h"

#include "platform/forms/editors/refused_in_place_gui.h"
#include "platform/forms/editors/select_on_focus_gui.h"

#include <QRegularExpression>

namespace velder {

namespace {

// Digits run together: one or two are the hour, three or four end in the
// minutes, six in the minutes and seconds.
std::optional<QTime> timeOfDigits(const QString &digits)
{
    const qsizetype count = digits.size();
    // Five digits could split as h:mm:ss or leave a digit over, so they are refused instead of
    // guessed at.
    if (count == 5 || count > 6)
        return std::nullopt;
    // "630" has a one-digit hour and gives 6:30; "0630" has a two-digit hour and gives the same
    // time; "6" is all hour and gives 6:00.
    const qsizetype hourDigits = count <= 2 ? count : count == 3 ? 1 : 2;
    const auto part = [&](qsizetype from) { return digits.mid(from, 2).toInt(); };
    // "063015" takes 06 from the left, 30 from position 2 and 15 from position 4. Parts that were
    // not typed count as zero.
    const QTime time(digits.left(hourDigits).toInt(), count > 2 ? part(hourDigits) : 0,
                     count == 6 ? part(4) : 0);
    // "675" splits into 6 and 75, which is no time of the day.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

std::optional<QTime> readTypedTime(const QString &text, const QString &shownFormat)
{
    const QString typed = text.trimmed();
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?$"));
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{1,6}$"));
    if (const QRegularExpressionMatch match = separated.match(typed); match.hasMatch()) {
        // Without typed seconds the third capture is empty and converts to 0.
        const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        if (time.isValid())
            return time;
        // A text of this shape is settled here: "6:75" is refused without trying the shown format.
        return std::nullopt;
    }
    if (digitsOnly.match(typed).hasMatch())
        return timeOfDigits(typed);
    // Only a text that is neither separated numbers nor a run of up to six digits gets here, so
    // the shown format cannot change how those are read.
    const QTime shown = QTime::fromString(typed, shownFormat);
    if (shown.isValid())
        return shown;
    return std::nullopt;
}

QString notATimeText(const QString &text)
{
    return QStringLiteral("%1 is not a time").arg(text.trimmed());
}

TypedTimeEdit::TypedTimeEdit(Prompt &prompt, const QTime &time, const QString &shownFormat,
                             QWidget *parent)
    : QLineEdit(parent), prompt_(prompt), shownFormat_(shownFormat)
{
    setTime(time);
    selectTextOnFocus(this);
    connect(this, &QLineEdit::editingFinished, this, &TypedTimeEdit::takeTyped);
}

void TypedTimeEdit::setTime(const QTime &time)
{
    time_ = time;
    setText(time.toString(shownFormat_));
}

void TypedTimeEdit::takeTyped()
{
    // A slot that holds no time may be passed through empty.
    if (refusing_ || (!time_.isValid() && text().trimmed().isEmpty()))
        return;
    if (const std::optional<QTime> typed = readTypedTime(text(), shownFormat_)) {
        // Compared before setTime replaces the held time. The signal goes out last, so a slot that
        // asks for time() gets the new one.
        const bool changed = *typed != time_;
        setTime(*typed);
        if (changed)
            emit timeTyped(*typed);
        return;
    }
    // The held time is left as it was, so time() still gives the last accepted one while the
    // refused text stands in the field.
    refuseInPlace(*this, prompt_, notATimeText(text()), refusing_);
}

} // namespace velder
