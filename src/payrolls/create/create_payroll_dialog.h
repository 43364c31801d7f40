// The new-payroll wizard "Skep van 'n nuwe loonstelsel": seven pages for the
// payroll's name with the company's trading name, the company's particulars,
// its logo, the first pay period with how pay line 1 is paid, and the first
// user's password.  Only the current page's tab shows.  The pages edit the
// program folder's template company record; the rules and the building are
// in create_payroll.h.
#pragma once

#include "platform/db/table/table.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velder {

struct Session;
class TypedDateEdit;

class CreatePayrollDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int PageCount = 7;

    // `closePayroll` is the main window's "Close payroll".
    CreatePayrollDialog(Session &session, std::function<void()> closePayroll,
                        QWidget *parent = nullptr);

    int page() const { return page_; }

    QTabWidget *pageTabs;
    QLineEdit *payrollNameEdit;
    QLineEdit *tradingName; // the company's name on SARS returns (field 2010)
    QLabel *companyLogo;
    QPushButton *browseLogoButton;
    QPushButton *clearLogoButton;
    TypedDateEdit *firstDayEdit;
    TypedDateEdit *lastDayEdit;
    QComboBox *lineOnePaidPer; // "TimeWork (Account 1) is paid per ", none chosen at first
    QLineEdit *wagwoord;
    QLineEdit *repeatedPasswordEdit;
    QLineEdit *userNameEdit;
    QPushButton *backButton;
    QPushButton *nextButton;
    QPushButton *okBtn;
    QPushButton *cancelBtn;
    QLabel *statusLabel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An editor bound to a field of the template record; what differs from
    // the record when the wizard is accepted is written back, a particular
    // shown empty (carriesIntoNewPayroll) included.
    struct Binding {
        QString field;
        std::function<QString()> text;
        QString loaded;
    };

    QWidget *namePage();
    // The bound controls of page `number`.
    QWidget *fieldsPage(int number);
    QWidget *logoPage();
    QWidget *periodPage();
    QWidget *passwordPage();
    QLineEdit *boundEdit(const QString &field, QWidget *parent);
    QComboBox *boundList(const QString &field, const QStringList &choices, QWidget *parent);
    void showPage(int page);
    void showLogo();
    // The company's tax tables as chosen on page 2.
    QString taxTables() const;
    bool numbersPass();
    void createTypedPayroll();
    void browseLogo();
    void clearLogo();
    void changeLogo(const std::function<void()> &step);

    Session &session_;
    std::function<void()> closePayroll_;
    Table templateCompany; // "Firma" of the program folder: the template company record
    QList<Binding> bindings_;
    int page_ = 1;
};

// The main window's "C&reate a new payroll": shows the wizard modally; says
// instead, before it shows, where the login may not make a payroll's tables
// on the database server (Databases::requireOwnerRole).
void runCreatePayroll(Session &session, std::function<void()> closePayroll, QWidget *parent);

} // namespace velder
