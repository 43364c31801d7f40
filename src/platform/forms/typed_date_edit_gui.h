// A date field that takes the date as a clerk types it.
//
// A QDateEdit ignores the keys that would make an impossible date, so
// "31/02/2026" never appears and the clerk cannot tell why.  This field is a
// line edit showing dd/mm/yyyy: any text may be typed, and when the field is
// left (or Enter is pressed) the text is read as shown, as d/m/yyyy or in the
// computer's short format; an impossible date shows "31/02/2026 is not a
// date" through the prompt and the cursor goes back with the text kept.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <optional>

namespace velder {

class Prompt;

// The typed date in `shownFormat`, dd/mm/yyyy (also d/m/yyyy) or the
// locale's short format; nothing when it is no date.
std::optional<QDate> readTypedDate(const QString &text, const QString &shownFormat,
                                   const QLocale &locale = QLocale());
QString notADateText(const QString &text);

class TypedDateEdit : public QLineEdit {
public:
    TypedDateEdit(Prompt &prompt, const QDate &date, QWidget *parent = nullptr);

    // The last date taken from the text.
    QDate date() const { return date_; }
    void setDate(const QDate &date);

private:
    void takeTyped();

    Prompt &prompt_;
    QDate date_;
    bool refusing_ = false;
};

} // namespace velder
