// The frame every column editor of the account setup hub shares: a heading,
// one block of lines for the earning accounts and, where the column applies
// to them, one for the deductions (each line the account's fixed number, its
// name and the control for its value), and at the bottom "Save Changes",
// "Cancel" and, on the names, code and reset editors, "Apply Changes to
// Payslips".  A picker panel can take the whole form for a while.
//
// The accounts table (`accounts`) is open for the life of the form.  Saving or
// applying closes the form; a value that cannot be stored is shown and the
// form stays.
#pragma once

#include "core/scoped_open.h"
#include "setup/accounts/accounts.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace velder {

class DataModule;

class ColumnEditorDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton *saveButton;
    QPushButton *cancelButton;
    QPushButton *applyButton = nullptr;

protected:
    ColumnEditorDialog(Session &session, DataModule &data, const QString &caption,
                       const QString &heading, bool withApply, QWidget *parent);

    // The main panel, below the heading, for blocks and any other control.
    QVBoxLayout *body() const { return body_; }
    // A block with an optional title and a heading row over its lines.
    QGridLayout *addBlock(const QString &title, const QStringList &headings);
    void addLine(QGridLayout *block, int number, const QList<QWidget *> &controls);
    // A panel that fills the form while it shows; showPanel(nullptr) goes back.
    void addPanel(QWidget *panel);
    void showPanel(QWidget *panel);

    // Fill the lines: by `No` (rows 1..20) or by position (the first twenty
    // rows); the accounts reached are remembered for collect(), and their
    // name labels filled.
    void readAccounts(const std::function<void(int number)> &fill);
    void readPositions(const std::function<void(int position)> &fill);
    // A value for each account that has a row, from `value`.
    template <typename T>
    PerAccount<T> collect(const std::function<std::optional<T>(int number)> &value) const
    {
        PerAccount<T> values;
        for (int number = 1; number <= AccountCount; ++number)
            if (reached_[number - 1])
                values[number - 1] = value(number);
        return values;
    }

    // The label that shows account `number`'s name once readAccounts() reaches its row.
    QWidget *nameLabel(int number);
    // A list-only drop-down, its list 450 pixels wide when open, with no choice yet.
    QComboBox *choiceList(const QStringList &items);
    // The list's choice; nothing while it has none.
    static std::optional<int> choiceOf(const QComboBox *list);
    // A grey, read-only box; a pick button named "pickButton<n>"; the two side by side.
    static QLineEdit *greyReadOnly(QLineEdit *box);
    QToolButton *pickButton(int n);
    QWidget *withPickButton(QLineEdit *box, QToolButton *button);

    virtual void save() = 0;
    virtual void apply() {}

    Session &session_;
    DataModule &data_;

private:
    void finish(const std::function<void()> &step);

    ScopedOpen accounts_;
    QStackedLayout *pages_;
    QWidget *main_;
    QVBoxLayout *body_;
    std::array<bool, AccountCount> reached_{};
    std::array<QLabel *, AccountCount> names_{};
};

} // namespace velder
