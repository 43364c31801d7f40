// Editors bound to the fields of one table's current record, as a form's
// data-aware controls: a line edit, a drop-down list, a date edit, a memo or a
// "False"/"True" list shows its field when the record is read, and what the
// person changed is written when the record is posted.  Read-only displays
// (calculated fields too) and pictures show their field on every read and are
// never written.  An amount or a date is taken as a clerk types it; what is
// no amount or date is refused through the prompt when its field is left.
//
//   FieldEditors company(data.company, session.prompt);
//   layout->addRow("Tel", company.lineEdit("Telefoon", page));
//   ...
//   company.post(); // from the navigator's post button
//
// Only the editors whose text differs from what was read are written, so a
// field whose value an editor cannot show as it is (a value a list does not
// offer) stays as stored.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace velder {

class Field;
class Prompt;
class Table;
class TypedDateEdit;

class FieldEditors {
public:
    FieldEditors(Table &table, Prompt &prompt);
    FieldEditors(const FieldEditors &) = delete;
    FieldEditors &operator=(const FieldEditors &) = delete;

    Table &table() const { return *table_; }
    // Points every editor at another table with the same fields (a posted
    // copy in place of the live rows) and shows its record.
    void setTable(Table &table);

    // While read-only the editors take no typing and nothing is written:
    // post() shows the record again.  Editors a form made read-only itself
    // stay so afterwards.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // The editor shows nothing, is disabled and is neither read nor written
    // until it is attached again.
    void detach(QWidget *editor);
    // Binds the editor to `field` (its own or another) and enables it.
    void attach(QWidget *editor, const QString &field);

    // A text field keeps its width as the edit's longest text; a money or
    // floating field reads "32,50" as 32.50 and, left or stored with no
    // amount, is named by the caption the clerk sees beside it.
    QLineEdit *lineEdit(const QString &field, QWidget *parent);
    // A floating field whose box reads what is typed with `read` in place of
    // an amount: blank empties it; what `read` refuses, raising Error named by
    // the box, is refused when the box is left and when it is stored.
    QLineEdit *numberEdit(const QString &field, QWidget *parent,
                          std::function<double(const QString &typed)> read);
    // Shows nothing for a stored value that is not one of the choices.
    QComboBox *comboBox(const QString &field, const QStringList &choices, QWidget *parent);
    // Shown "yyyy/mm/dd"; an empty field shows blank and a blank edit
    // empties it.
    TypedDateEdit *dateEdit(const QString &field, QWidget *parent);
    QPlainTextEdit *memo(const QString &field, QWidget *parent);
    // A lookup: the list shows each item's text and the field takes its key
    // (a stored key that is not listed shows nothing).
    struct LookupItem {
        QString key;
        QString text;
    };
    QComboBox *lookupList(const QString &field, const QList<LookupItem> &items, QWidget *parent);
    // A Boolean as the list "False", "True".
    QComboBox *booleanList(const QString &field, QWidget *parent);
    // The field's text, or what `format` makes of the field; never written.
    QLabel *display(const QString &field, QWidget *parent,
                    std::function<QString(const Field &)> format = {});
    // The image held in a picture field, scaled into the label; never written
    // (a form loads or clears the picture through the table).
    QLabel *picture(const QString &field, QWidget *parent);

    // Fills every editor from the current record (blank when there is none).
    void read();
    // The same, but an editor the person typed in since it was last filled
    // keeps the typing (what a refused store left, to be stored again).
    void readKeepingTyping();
    bool modified() const;
    // Writes the changed editors into the current record (a new one in an
    // empty table) and posts it; on a refusal the table is left browsing, the
    // editors keep what was typed and the rule's Error or Abort goes on.
    // Stored again after a refusal other than ChangedElsewhere, the edit
    // starts from the stamp the refused one did; a table whose rows take
    // their edit stamp from another table starts from the one shown.
    void post();
    // Shows the record again, dropping what was typed.
    void cancel();
    // Goes to the first record and shows it.
    void first();
    // Moves the table by `move` and shows where it went; what was typed is
    // posted first, so moving never drops it.
    void moveWith(const std::function<void()> &move);

private:
    struct Binding {
        QString field;
        std::function<QString()> text;           // empty for a display
        std::function<void(const Field *)> show; // nullptr: no record
        std::function<void(Field &, const QString &)> write;
        QString loaded;
        QWidget *editor = nullptr;
        bool detached = false;
    };

    void add(QWidget *editor, const QString &field, std::function<QString()> text,
             std::function<void(const QString &)> show);
    void addBinding(Binding binding);
    void readOne(Binding &binding);
    static bool typedIn(const Binding &binding);
    void keepSharedStamp();
    Binding &bindingOf(const QWidget *editor);

    Table *table_;
    Prompt &prompt_;
    QList<Binding> bindings_;
    bool readOnly_ = false;
    // The editors setReadOnly(true) locked, to be unlocked again.
    QList<QWidget *> locked_;
    // The edit stamp a store of the typing kept started from when it was
    // refused; a later store starts from it too.
    std::optional<QVariant> refusedStamp_;
    // The stamp the table's rows take from another table, as last shown.
    std::optional<QVariant> shownStamp_;
};

} // namespace velder
