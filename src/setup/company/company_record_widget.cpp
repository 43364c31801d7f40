// The company page's editors, laid out from one table of rows.
#include "setup/company/company_record_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/forms/editors/select_on_focus_gui.h"
#include "platform/forms/editors/text_field_check_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "setup/company/company_number_checks.h"
#include "setup/company/company_settings.h"
#include "setup/company/signature_widget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

enum Tab { Mandatory, Rest };
enum class Record { Company, Creator };
enum class Kind { Edit, ReadOnly, YesNo, Banks, Note, IndustryLink };

// One line of a tab: a caption with the editor of a field, or a note.
struct FieldRow {
    Tab tab;
    const char *caption;
    const char *english; // nullptr: the caption in both languages
    const char *field = nullptr;
    Kind kind = Kind::Edit;
    Record record = Record::Company;
};

const FieldRow Rows[] = {
    {Mandatory, "2010:Naam van onderneming", "Company name", "FirmaNaam", Kind::ReadOnly},
    {Mandatory, "2020:PAYE Nommer", "PAYE number", "LBSnommer"},
    {Mandatory, "2022:SDL Reference Nr", nullptr, "SDLRefNo"},
    {Mandatory, "2024:UIF Reference Nr", nullptr, "UIFRefNo"},
    {Mandatory, "2035 : Trade Classification", nullptr, "TradeClass"},
    {Mandatory, "2082 : Employer Industry Classification code", nullptr, "SIC"},
    {Mandatory, "Use the 5-digit sub-class", nullptr, nullptr, Kind::Note},
    {Mandatory, "Mandotory field = Standard Industry Codes are available on ", nullptr, nullptr,
     Kind::IndustryLink},
    {Mandatory, "2027:Epos adres", nullptr, "Epos"},
    {Mandatory, "2061:Complex Nr", nullptr, "ComplexNo"},
    {Mandatory, "2062:Complex Name", nullptr, "Complex"},
    {Mandatory, "2063:Streetnr", nullptr, "Adreslyn1", Kind::Edit, Record::Creator},
    {Mandatory, "2064:Street", nullptr, "Adreslyn2", Kind::Edit, Record::Creator},
    {Mandatory, "2065:Suburb", nullptr, "Adreslyn3"},
    {Mandatory, "2066:City", nullptr, "Adreslyn4"},
    {Mandatory, "2080:Postal code", nullptr, "Poskode", Kind::Edit, Record::Creator},
    {Mandatory, "2081 : Country Code", nullptr, "Diplomatiek"},
    {Mandatory, "(ZA for South Africa)", nullptr, nullptr, Kind::Note},
    {Mandatory, "2037 Diplomatieke vrywaring", "Diplomatic indemnity", "Diplomatic", Kind::YesNo},
    {Mandatory, "2083 : Employer Industry Classification code : Defaulted to ZAR", nullptr, nullptr,
     Kind::Note},
    {Rest, "Bankier", "Company Bank", "Bankier", Kind::Banks},
    {Rest, "Bank Rekening nr", "Account no", "Bankrek"},
    {Rest, "Bank Takkode", "Branch code", "Banktak"},
    {Rest, "Tel", nullptr, "Telefoon"},
    {Rest, "Faks", "Fax", "Faks"},
    {Rest, "Bank adreslyn1", "Bank address 1", "Bankadres1"},
    {Rest, "Bank adreslyn2", "Bank address 2", "Bankadres2"},
    {Rest, "Maatskappy Nommer", "Company", "MaatskappyNo"},
    {Rest, "Personeel Bestuurder", nullptr, "Vraesteller"},
    {Rest, "WVFNommer", nullptr, "WVFNommer"},
    {Rest, "Webadres", nullptr, "Webadres"},
};

QString captionOf(const FieldRow &row, bool eng)
{
    const QString caption = QString::fromUtf8(row.caption);
    return row.english ? pick(eng, caption, QString::fromUtf8(row.english)) : caption;
}

QLabel *linkLabel(const QString &address, QWidget *parent)
{
    auto *link =
        new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), parent);
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    return link;
}

} // namespace

CompanyRecordWidget::CompanyRecordWidget(Session &session, DataModule &data, QWidget *parent)
    : QWidget(parent), session_(session), companyTable_(data.company),
      company_(data.company, session.prompt), creator_(data.payrollCreator, session.prompt)
{
    innerTabs = new QTabWidget(this);
    innerTabs->addTab(mandatoryTab(), QStringLiteral("Mandatory Fields"));
    innerTabs->addTab(restTab(), QStringLiteral("Rest Of Fields"));
    signature = new SignatureWidget(session, this);
    innerTabs->addTab(signature, QStringLiteral("Employer Signature"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(innerTabs);
}

QWidget *CompanyRecordWidget::fieldsTab(int tab)
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    for (const FieldRow &row : Rows) {
        if (row.tab != tab)
            continue;
        FieldEditors &editors = row.record == Record::Company ? company_ : creator_;
        const QString field = QString::fromLatin1(row.field);
        switch (row.kind) {
        case Kind::Note:
            form->addRow(new QLabel(captionOf(row, eng), page));
            break;
        case Kind::IndustryLink:
            industryLink = linkLabel(industryCodesAddress(session_.programFolder), page);
            form->addRow(captionOf(row, eng), industryLink);
            break;
        case Kind::YesNo:
            form->addRow(captionOf(row, eng),
                         editors.comboBox(field, {QStringLiteral("Y"), QStringLiteral("N")}, page));
            break;
        case Kind::Banks:
            form->addRow(captionOf(row, eng), editors.comboBox(field, companyBanks(), page));
            break;
        case Kind::Edit:
        case Kind::ReadOnly: {
            QLineEdit *edit = editors.lineEdit(field, page);
            edit->setReadOnly(row.kind == Kind::ReadOnly);
            if (row.record == Record::Company && isCheckedCompanyNumber(field))
                checkNumber(field, edit);
            form->addRow(captionOf(row, eng), edit);
            break;
        }
        }
    }
    return page;
}

QWidget *CompanyRecordWidget::mandatoryTab()
{
    QWidget *page = fieldsTab(Mandatory);
    auto *form = static_cast<QFormLayout *>(page->layout());
    creatorNavigator = navigator(creator_, page);
    companyNavigator = navigator(company_, page);
    companyNavigator->button(NavigatorButton::Post)->setToolTip(QStringLiteral("Pos inskrywing"));
    companyNavigator->button(NavigatorButton::Cancel)
        ->setToolTip(QStringLiteral("Kanselleer inskrywing"));
    helpButton = new QToolButton(page);
    helpButton->setText(QStringLiteral("i"));
    helpMemo = new QPlainTextEdit(QStringLiteral("HULP SKERM\nDIPLOMATIEKE VRYWARING\n"
                                                 "Sien werknemersbelasting IRP 10(a)"),
                                  page);
    helpMemo->setReadOnly(true);
    helpMemo->hide();
    connect(helpButton, &QToolButton::clicked, helpMemo,
            [this] { helpMemo->setVisible(helpMemo->isHidden()); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(creatorNavigator);
    buttons->addWidget(companyNavigator);
    buttons->addWidget(helpButton);
    form->addRow(buttons);
    form->addRow(helpMemo);
    return page;
}

QWidget *CompanyRecordWidget::restTab()
{
    const bool eng = session_.english;
    QWidget *page = fieldsTab(Rest);
    auto *form = static_cast<QFormLayout *>(page->layout());
    logoView = new QLabel(page);
    logoView->setFixedSize(200, 120);
    logoView->setAlignment(Qt::AlignCenter);
    logoView->setFrameShape(QFrame::Box);
    browseLogoButton = new QPushButton(
        pick(eng, QStringLiteral("Browse Foto"), QStringLiteral("Browse photo")), page);
    clearLogoButton = new QPushButton(
        pick(eng, QStringLiteral("Maak foto skoon"), QStringLiteral("Clear photo")), page);
    restNavigator = navigator(company_, page);
    connect(browseLogoButton, &QPushButton::clicked, this,
            [this] { changeLogo(browseCompanyLogo); });
    connect(clearLogoButton, &QPushButton::clicked, this, [this] { changeLogo(clearCompanyLogo); });

    auto *logoButtons = new QVBoxLayout;
    logoButtons->addWidget(browseLogoButton);
    logoButtons->addWidget(clearLogoButton);
    logoButtons->addStretch();
    auto *logo = new QHBoxLayout;
    logo->addWidget(logoView);
    logo->addLayout(logoButtons);
    form->addRow(QStringLiteral("Firma Logo"), logo);
    form->addRow(restNavigator);
    form->addRow(new QLabel(
        QStringLiteral("Kliek op die regmerkie om te stoor indien dit SWART is."), page));
    showLogo();
    return page;
}

NavigatorWidget *CompanyRecordWidget::navigator(FieldEditors &editors, QWidget *parent)
{
    auto *navigator = new NavigatorWidget(
        {NavigatorButton::First, NavigatorButton::Post, NavigatorButton::Cancel}, parent);
    Prompt &prompt = session_.prompt;
    navigator->onPress(NavigatorButton::First,
                       [&prompt, &editors] { showingErrors(prompt, [&] { editors.first(); }); });
    navigator->onPress(NavigatorButton::Post, [this, &prompt, &editors] {
        showingErrors(prompt, [&] {
            if (&editors == &company_)
                refuseFaultyNumbers();
            editors.post();
        });
    });
    navigator->onPress(NavigatorButton::Cancel, [&editors] { editors.cancel(); });
    return navigator;
}

void CompanyRecordWidget::checkNumber(const QString &field, QLineEdit *edit)
{
    selectTextOnFocus(edit);
    checkTextWhenLeft(edit, session_.prompt, [this, field](const QString &typed) {
        return typedCompanyNumberFault(field, typed, taxTables(), session_.english);
    });
    checkedNumbers_.append({field, edit});
}

QString CompanyRecordWidget::taxTables() const
{
    return companyTable_.isEmpty() ? QString() : companyTable_.field("BelastingTabelle").asString();
}

// Nothing is stored while a checked number is wrong: the first such field
// takes the focus and its fault is raised.  A record left as it was read
// posts nothing and is let be.
void CompanyRecordWidget::refuseFaultyNumbers()
{
    if (!company_.modified())
        return;
    for (const auto &[field, edit] : checkedNumbers_) {
        const QString fault =
            typedCompanyNumberFault(field, edit->text(), taxTables(), session_.english);
        if (fault.isEmpty())
            continue;
        edit->setFocus();
        throw Error(fault);
    }
}

void CompanyRecordWidget::post()
{
    refuseFaultyNumbers();
    company_.post();
    creator_.post();
}

// The logo shows whole, as large as the view allows.
void CompanyRecordWidget::showLogo()
{
    QPixmap logo;
    if (!companyTable_.isEmpty())
        logo.loadFromData(companyTable_.field("FirmaLogo").asBytes());
    logoView->setPixmap(logo.isNull() ? logo
                                      : logo.scaled(logoView->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
}

void CompanyRecordWidget::changeLogo(void (*change)(Session &, Table &))
{
    showingErrors(session_.prompt, [&] { change(session_, companyTable_); });
    showLogo();
}

} // namespace velder
