// The company dialog's page "Company": the inner tabs "Mandatory Fields" and
// "Rest Of Fields" with the editors of the company row (and three of the
// SARS file creator's fields), the logo, and "Employer Signature".
//
// Editors show the record when the page is made and after every post, cancel
// or "first"; a change reaches the table through a navigator's post button,
// through post() when the dialog closes (or a logo action, which posts the
// logo alone).
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace velder {

class NavigatorWidget;
class SignatureWidget;
class DataModule;
struct Session;

class CompanyRecordWidget : public QWidget {
public:
    CompanyRecordWidget(Session &session, DataModule &data, QWidget *parent = nullptr);

    FieldEditors &company() { return company_; }
    FieldEditors &creator() { return creator_; }

    // Whether anything typed is not posted yet.
    bool modified() const { return company_.modified() || creator_.modified(); }
    // Posts what was typed into both records; a refusal (a checked number
    // that is wrong, or a record rule) raises and keeps the typing.
    void post();

    QTabWidget *innerTabs;
    NavigatorWidget *creatorNavigator;
    NavigatorWidget *companyNavigator;
    NavigatorWidget *restNavigator;
    QToolButton *helpButton;
    QPlainTextEdit *helpMemo;
    QLabel *industryLink;
    QLabel *logoView;
    QPushButton *browseLogoButton;
    QPushButton *clearLogoButton;
    SignatureWidget *signature;

private:
    // The bound editors and notes of one tab, in a form layout.
    QWidget *fieldsTab(int tab);
    QWidget *mandatoryTab();
    QWidget *restTab();
    NavigatorWidget *navigator(FieldEditors &editors, QWidget *parent);
    // The company number `field` is checked when its editor is left and
    // before the company record is posted.
    void checkNumber(const QString &field, QLineEdit *edit);
    void refuseFaultyNumbers();
    QString taxTables() const;
    void showLogo();
    void changeLogo(void (*change)(Session &, Table &));

    Session &session_;
    Table &companyTable_;
    FieldEditors company_;
    FieldEditors creator_;
    QList<QPair<QString, QLineEdit *>> checkedNumbers_;
};

} // namespace velder
