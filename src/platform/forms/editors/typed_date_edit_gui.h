// A date field that takes the date as a clerk types it.
//
// A QDateEdit ignores the keys that would make an impossible date, so
// "31/02/2026" never appears and the clerk cannot tell why.  This field is a
// line edit showing its form's format (dd/mm/yyyy unless told otherwise): any
// text may be typed, and when the field is left (or Enter is pressed) the text
// is read as shown, as dd/mm/yyyy, d/m/yyyy or in the computer's short format;
// an impossible date shows "31/02/2026 is not a date" through the prompt and
// the cursor goes back with the text kept.  Where empty is allowed, a blank
// field holds no date.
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
    Q_OBJECT
public:
    TypedDateEdit(Prompt &prompt, const QDate &date,
                  const QString &shownFormat = QStringLiteral("dd/MM/yyyy"),
                  QWidget *parent = nullptr);

    // The last date taken from the text; null for a blank field.
    QDate date() const { return date_; }
    // A null date shows blank.
    void setDate(const QDate &date);
    void setEmptyAllowed(bool allowed) { emptyAllowed_ = allowed; }

signals:
    // The clerk typed a date other than the one held.
    void dateTyped(const QDate &date);

private:
    void takeTyped();
    void take(const QDate &date);

    Prompt &prompt_;
    QString shownFormat_;
    QDate date_;
    bool emptyAllowed_ = false;
    bool refusing_ = false;
};

} // namespace velder
