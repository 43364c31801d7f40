// A time field that takes the time as a clerk types it.
//
// A QTimeEdit fills the section under the cursor, so "06:30" typed where the
// click left it lands its minutes in the seconds, and a time it cannot hold
// is changed key by key without a word.  This field is a line edit showing
// its form's time format, its text selected when it takes the focus: when it
// is left (or Enter is pressed) the text is read whole as "06:30", "6:30",
// "0630", "063000", "6" or "06:30:15" (a point may stand for the colon) or
// as shown; a text that is no time shows "6:75 is not a time" through the
// prompt and the cursor goes back with the text kept.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTime>
#include <optional>

namespace velder {

class Prompt;

// The typed time: hours, minutes and seconds with colons or points between,
// or run together as digits (h, hh, hmm, hhmm, hhmmss); or in `shownFormat`.
// Nothing when it is no time of the day.
std::optional<QTime> readTypedTime(const QString &text, const QString &shownFormat);
QString notATimeText(const QString &text);

class TypedTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    TypedTimeEdit(Prompt &prompt, const QTime &time, const QString &shownFormat,
                  QWidget *parent = nullptr);

    QTime time() const { return time_; }
    void setTime(const QTime &time);

signals:
    // The clerk typed a time other than the one held.
    void timeTyped(const QTime &time);

private:
    void takeTyped();

    Prompt &prompt_;
    QString shownFormat_;
    QTime time_;
    bool refusing_ = false;
};

} // namespace velder
