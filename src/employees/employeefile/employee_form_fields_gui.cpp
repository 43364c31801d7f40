// The employee form's tabs of bound controls, as one table: each control's
// name, field, caption with its SARS certificate code, and kind.
#include "employees/employeefile/employee_form.h"

#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/money/rounding.h"
#include "setup/payrules/overtime_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace velder {

namespace {

// Hours: a line of hours read as every box of hours reads them (readTypedHoursIn()).
enum class Kind { Line, ReadOnlyLine, Hours, List, LookUp, Date, Memo, Display, Flag, Picture };

struct FieldControl {
    const char *tab;
    const char *name; // the control's name; the field's name when empty
    const char *field;
    const char *caption;
    const char *code; // the SARS certificate code shown beside it
    Kind kind = Kind::Line;
    QStringList choices = {};
    Table DataModule::*lookUp = nullptr; // the reference table a look-up list offers
    bool hidden = false;
};

const QStringList Registered = {QStringLiteral("Geregistreer"), QStringLiteral("Ongeregistreer")};
const QStringList YesNo = {QStringLiteral("Ja"), QStringLiteral("Nee")};

QStringList list(std::initializer_list<const char *> items)
{
    QStringList choices;
    for (const char *item : items)
        choices.append(QString::fromUtf8(item));
    return choices;
}

const QList<FieldControl> &fieldControls()
{
    static const QList<FieldControl> controls = {
        {"Personal Info", "a2", "Handelsnaam", "Surname", "3030"},
        {"Personal Info", "a3", "Voorletters", "Initials", "3050"},
        {"Personal Info", "a5", "Volle voorname", "First two names", "3040"},
        {"Personal Info", "a9", "Huwelikstatus", "Marital status", "", Kind::List,
         list({"Getroud", "Ongetroud", "Geskei", "Weduwee", "Wewenaar"})},
        {"Personal Info", "a6", "Geslag", "Gender", "", Kind::List, list({"Manlik", "Vroulik"})},
        {"Personal Info", "a8", "MoederTaal", "Home language", "", Kind::List,
         list({"English", "Afrikaans", "IsiXhosa", "SeSotho", "SePedi", "SeTswana", "TshiVenda",
               "XiTsonga", "IsiNdebele", "SiSwati", "IsiZulu"})},
        {"Personal Info", "", "Geboortedatum", "Date of birth", "3080", Kind::Date},
        {"Personal Info", "Ouderdom1", "Ouderdom1", "Age", "", Kind::Display},
        {"Personal Info", "a10", "ID nommer", "ID number", "3060"},
        {"Personal Info", "a11", "Paspoortno", "Passport number", "3070"},
        {"Personal Info", "", "PasspCountry", "Passport country", "3075"},
        {"Personal Info", "altIdTypeEdit", "AltID", "Alternate ID type", "3065"},
        {"Personal Info", "altIdNumberEdit", "AltIDNo", "Alternate ID number", "3066"},
        {"Personal Info", "qualificationsEdit", "Kwalifikasie", "Qualifications", ""},
        {"Personal Info", "a13", "Krimrekord", "Criminal record", ""},
        {"Personal Info", "a14", "FotoKlein", "Photo", "", Kind::Picture},

        {"Appointment",
         "b1",
         "Werkspan",
         "Work group",
         "",
         Kind::LookUp,
         {},
         &DataModule::workgroups,
         true},
        {"Appointment",
         "b2",
         "Posbenaming",
         "Job title",
         "",
         Kind::LookUp,
         {},
         &DataModule::jobTitles},
        {"Appointment", "b12", "Gradering", "Grading", "", Kind::LookUp, {}, &DataModule::grades},
        {"Appointment",
         "b13",
         "Departement",
         "Department",
         "",
         Kind::LookUp,
         {},
         &DataModule::departments},
        {"Appointment", "b6", "LBS", "PAYE", "", Kind::List, Registered, nullptr, true},
        {"Appointment", "b7", "WVF", "UIF", "", Kind::List, Registered, nullptr, true},
        {"Appointment", "b8", "Vakbond", "Special formula", "", Kind::List, Registered, nullptr,
         true},
        {"Appointment", "b9", "SkillsDev", "Skills development levy", "", Kind::List, Registered},
        {"Appointment", "b11", "Verlofinkrement", "Leave increment per period", ""},
        {"Appointment", "socialSecurityEdit", "Alfanommer", "Social Security Nr", ""},
        {"Appointment", "clockNumberEdit", "Magneetnr", "Clock number", ""},
        {"Appointment", "payslipLanguageList", "Taalvoorkeur", "Payslip language", "", Kind::List,
         list({"Engels", "Afrikaans"})},
        {"Appointment", "b3", "Werksure", "Hours or days per period", ""},
        {"Appointment", "b4", "Uurtarief", "Tariff", "", Kind::ReadOnlyLine},
        {"Appointment", "ordinaryWeekEdit", "Weekure",
         "Own ordinary hours a week (a period's wage)", "", Kind::Hours},
        {"Appointment", "ordinaryDayEdit", "Dagure", "Own ordinary hours a day (a day's wage)", "",
         Kind::Hours},
        {"Appointment", "Tot", "Tot", "Salary", "", Kind::Display},
        {"Appointment", "e1", "Betaalmetode", "Pay method", "", Kind::List,
         list({"", "Bankoorplasing", "Kontantuitbetaling"})},

        {"Service Record", "currentStatusText", "Aktief", "Current status", "", Kind::Display},
        {"Service Record", "StatusList", "Aktief", "", "", Kind::List, list({"Aktief", "Onaktief"}),
         nullptr, true},
        {"Service Record", "", "Datum indiens", "Start date", "", Kind::Date},
        {"Service Record", "", "Datum ontslag", "End date", "", Kind::Date},
        {"Service Record", "", "Rede vir ontslag", "Reason for dismissal", "", Kind::Memo},

        {"IRP5", "c1", "AardPersoon", "Nature of person", "3020", Kind::List,
         list({"A = Individual with an identity or passport number",
               "B = Individual without an identity or passport number",
               "C = Director of a private company or Member of a close corporation", "D = Trust",
               "E = Company or close corporation", "F = Partnerships", "G = Corporation",
               "H = Employment company (personal service company / CC)", "M = Asylum Seekers",
               "N = Pensioner", "R = Refugee"})},
        {"IRP5", "c2", "RedeKode", "Reason code", "", Kind::List,
         list({"00 - Not applicable", "01 - Invalid miv 2003 - Do not use",
               "02 - Compensation is less than tax threshold", "03 - Sub-contractor",
               "04 - Non-taxable income", "05 - Exempt foreign income",
               "06 - Directors' remuneration", "07 - Labor broker with valid IRP 30"})},
        {"IRP5", "c3", "BKnommer", "Company registration number", ""},
        {"IRP5", "c4", "Belasting nr", "Income tax number", "3100"},
        {"IRP5", "c5", "Aanwysingsnommer", "Directive number", "3230"},
        {"IRP5", "c6", "Ooraftrekking", "Over-deduction", "", Kind::List, YesNo},
        {"IRP5", "c7", "Vastekoers", "Fixed rate", "", Kind::List, YesNo},
        {"IRP5", "", "IRP5", "Certificate number", "3010"},
        {"IRP5", "", "Betaalper", "Pay periods in the year", "3200", Kind::Display},
        {"IRP5", "", "Betaalpergewerk", "Periods worked", "3210", Kind::Display},
        {"IRP5", "", "Certificate", "Certificate type", "3015", Kind::List,
         list({"IRP5", "IT3(a)", "ITREG"})},
        {"IRP5", "", "ETI", "Tax incentive", "3026", Kind::List, list({"", "X"})},
        {"IRP5", "", "SIC", "Standard industry code", "3263"},

        {"Bank", "e4", "Tipe rekening", "Account type", "", Kind::List,
         list({"Lopende rekening", "Current account", "Spaarrekening", "Savings account",
               "Transmissierekening", "Transmission account", "Verbandrekening", "Bond account",
               "Andele rekening", "Subscription Share account", "Smart Card"})},
        {"Bank", "e3", "Taknommer", "Branch code", "3242"},
        {"Bank", "e5", "Bankrekeningnr", "Account number", "3241"},
        {"Bank", "", "AccountType", "Account type for the certificate", "3240"},
        {"Bank", "", "AccountHolder", "Account holder", "3245"},
        {"Bank", "", "Branchname", "Branch name", "3244"},
        {"Bank", "", "HolderRelation", "Account holder relationship", "3246"},
        {"Bank", "e2", "Bank", "Bank", "3243", Kind::LookUp, {}, &DataModule::banks},

        {"Address and Contact", "emailEdit", "Epos", "E-mail", "3125"},
        {"Address and Contact", "websiteEdit", "Webadres", "Website", ""},
        {"Address and Contact", "d6", "Huistelefoon", "Contact number", ""},
        {"Address and Contact", "", "Cell", "Cell number", ""},
        {"Address and Contact", "", "Werktel", "Work telephone", "3136"},
        {"Address and Contact", "", "Fax", "Work fax", "3137"},
        {"Address and Contact", "d7", "Naasbestaande", "Next of kin", ""},
        {"Address and Contact", "d8", "NaasbTel", "Next of kin's number", ""},
        {"Address and Contact", "d1", "Posadreslyn1", "Postal address", ""},
        {"Address and Contact", "d2", "Posadreslyn2", "", ""},
        {"Address and Contact", "d3", "Posadreslyn3", "", ""},
        {"Address and Contact", "d4", "Posadreslyn4", "", ""},
        {"Address and Contact", "d5", "Poskode", "Postal code", ""},
        {"Address and Contact", "", "BusUnitnr", "Business unit number", "3144"},
        {"Address and Contact", "", "BusComplex", "Business complex", "3145"},
        {"Address and Contact", "", "BusStreetnr", "Business street number", "3146"},
        {"Address and Contact", "", "BusStreet", "Business street", "3147"},
        {"Address and Contact", "", "BusSuburb", "Business suburb", "3148"},
        {"Address and Contact", "", "BusCity", "Business city", "3149"},
        {"Address and Contact", "", "BusPostal", "Business postal code", "3150"},
        {"Address and Contact", "", "CountryCode", "Business country code", "3151"},
        {"Address and Contact", "", "ResUnitnr", "Residential unit number", "3211"},
        {"Address and Contact", "", "ResComplex", "Residential complex", "3212"},
        {"Address and Contact", "", "ResStreetnr", "Residential street number", "3213"},
        {"Address and Contact", "", "ResStreet", "Residential street", "3214"},
        {"Address and Contact", "", "ResSuburb", "Residential suburb", "3215"},
        {"Address and Contact", "", "ResCity", "Residential city", "3216"},
        {"Address and Contact", "", "ResPostal", "Residential postal code", "3217"},
        {"Address and Contact", "", "CCodeRes", "Residential country code", "3285"},

        {"Postal", "", "Postal3218", "Postal address structure", "3288", Kind::List,
         list({"1", "2", "3", "4"})},
        {"Postal", "", "PostalisCO", "Care of", "3279", Kind::List, list({"Y", "N"})},
        {"Postal", "careOfPersonEdit", "CareOfPerson", "Care of person", "3283"},
        {"Postal", "", "BoxOrBag", "Box or bag", "3249", Kind::List,
         list({"PO_BOX", "PRIVATE_BAG"})},
        {"Postal", "", "PostalisBag", "Private bag", "3250"},
        {"Postal", "", "Postal3251", "Postal agency", "3251"},
        {"Postal", "", "Postal3280", "Other postal service", "3280"},
        {"Postal", "", "POBranch", "Post office", "3253"},
        {"Postal", "", "PostalBoxNo", "Box or bag number", "3262"},
        {"Postal", "postalCodeEdit", "Poskode", "Postal code", "3254"},
        {"Postal", "postalCountryCodeEdit", "CCodePostal", "Postal country code", "3286"},
        {"Postal", "", "PostalUnitNo", "Unit number", "3255"},
        {"Postal", "", "PostalComplex", "Complex", "3256"},
        {"Postal", "postalLine1Edit", "Posadreslyn1", "Street number / line 1", "3257 3289"},
        {"Postal", "postalLine2Edit", "Posadreslyn2", "Street or farm / line 2", "3258 3290"},
        {"Postal", "postalLine3Edit", "Posadreslyn3", "Suburb / line 3", "3259 3291"},
        {"Postal", "postalLine4Edit", "Posadreslyn4", "City / line 4", "3260 3292"},
        {"Postal", "streetPostalCodeEdit", "PoskodeRes", "Postal code", "3261"},
        {"Postal", "streetCountryCodeEdit", "CCodeStreet", "Country code", "3287"},

        {"Equity", "", "Designation", "Designation", "", Kind::List,
         list({"African", "Coloured", "Indian", "White", "Non designated"})},
        {"Equity", "", "Function", "Function", "", Kind::List, list({"Operational", "Supportive"})},
        {"Equity", "", "Category", "Occupational category", "", Kind::List,
         list({"Legislators, senior officials, managers", "Professionals",
               "Technicians and associate professionals", "Clerks", "Service and sales workers",
               "Skilled agricultural and fishery workers", "Craft and related trades workers",
               "Plant and machine operators and assemblers", "Elementary occupations"})},
        {"Equity", "", "Level", "Occupational level", "", Kind::List,
         list({"Top management", "Senior management",
               "Professionally qualified and experienced, mid managemid",
               "Skilled technical and academically qualified, jr management,supervisors",
               "Semi-skilled", "Unskilled"})},
        {"Equity", "", "Disabled", "Disabled", "", Kind::Flag},
        {"Equity", "", "Recruited", "Recruited", "", Kind::Flag},
        {"Equity", "", "Promoted", "Promoted", "", Kind::Flag},
        {"Equity", "", "Terminated", "Terminated", "", Kind::Flag},
        {"Equity", "", "Trained", "Trained", "", Kind::Flag},
        {"Equity", "", "Equity", "Include in equity reports", "", Kind::Flag},
        {"Equity", "", "Permanent", "Permanent", "", Kind::Flag},

        {"Medical", "f1", "Bloedgroep", "Blood type", ""},
        {"Medical", "f2", "Allergie", "Allergies", ""},
        {"Medical", "f3", "HuisDokter", "Family doctor", ""},
        {"Medical", "f4", "DokterTel", "Doctor's telephone", ""},
    };
    return controls;
}

QString formatted(const Field &value)
{
    switch (value.type()) {
    case FieldType::Money:
        return value.isNull() ? QString() : centsText(value.asMoney());
    case FieldType::Number:
        return QString::number(value.asFloat(), 'f', value.name() == u"Ouderdom1" ? 1 : 4);
    default:
        return value.asString();
    }
}

QString captionOf(const FieldControl &control)
{
    const QString caption = QString::fromLatin1(control.caption);
    const QString code = QString::fromLatin1(control.code);
    return code.isEmpty() || caption.isEmpty() ? caption
                                               : QStringLiteral("%1 (%2)").arg(caption, code);
}

} // namespace

QWidget *EmployeeForm::makeFieldControl(int index, QWidget *page)
{
    const FieldControl &control = fieldControls().at(index);
    const QString field = QString::fromLatin1(control.field);
    QWidget *widget = nullptr;
    switch (control.kind) {
    case Kind::Line:
    case Kind::ReadOnlyLine: {
        QLineEdit *edit = master_.lineEdit(field, page);
        edit->setReadOnly(control.kind == Kind::ReadOnlyLine);
        widget = edit;
        break;
    }
    case Kind::Hours:
        widget = master_.numberEdit(
            field, page, [caption = QString::fromLatin1(control.caption)](const QString &typed) {
                return readTypedHoursIn(typed, caption);
            });
        break;
    case Kind::List:
        widget = master_.comboBox(field, control.choices, page);
        break;
    case Kind::LookUp: {
        QComboBox *choices = master_.comboBox(field, {}, page);
        lookUps_.append({choices, &(data_.*control.lookUp), field});
        widget = choices;
        break;
    }
    case Kind::Date:
        widget = master_.dateEdit(field, page);
        break;
    case Kind::Memo:
        widget = master_.memo(field, page);
        widget->setMaximumHeight(80);
        break;
    case Kind::Display:
        widget = master_.display(field, page, formatted);
        break;
    case Kind::Flag: {
        QComboBox *flag = master_.booleanList(field, page);
        equityFlags.append(flag);
        widget = flag;
        break;
    }
    case Kind::Picture:
        widget = master_.picture(field, page);
        widget->setFixedSize(120, 150);
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setStyleSheet(QStringLiteral("QLabel { border: 1px solid gray; }"));
        break;
    }
    if (*control.name)
        widget->setObjectName(QString::fromLatin1(control.name));
    if (control.hidden)
        widget->setVisible(false);
    return widget;
}

// A tab of bound controls in two columns of caption and control; returns the
// grid so that the tab's buttons and lists can follow.
QGridLayout *EmployeeForm::buildFieldTab(const QString &tab, QWidget *page)
{
    auto *grid = new QGridLayout(page);
    int cell = 0;
    for (int index = 0; index < fieldControls().size(); ++index) {
        const FieldControl &control = fieldControls().at(index);
        if (tab != QLatin1String(control.tab))
            continue;
        QWidget *widget = makeFieldControl(index, page);
        if (control.hidden) {
            grid->addWidget(widget, 100, 0); // kept in the page, never shown by it
            continue;
        }
        const int row = cell / 2;
        const int column = (cell % 2) * 2;
        auto *label = new QLabel(captionOf(control), page);
        label->setBuddy(widget);
        grid->addWidget(label, row, column);
        grid->addWidget(widget, row, column + 1);
        ++cell;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

void EmployeeForm::fillLookUps()
{
    for (const LookUp &lookUp : lookUps_) {
        QStringList choices;
        Table &view = *lookUp.view;
        if (view.isActive()) {
            const int at = view.recNo();
            for (view.first(); !view.eof(); view.next())
                choices.append(view.field(lookUp.field).asString());
            view.setRecNo(at);
        }
        const QString shown = lookUp.list->currentText();
        lookUp.list->clear();
        lookUp.list->addItems(choices);
        lookUp.list->setCurrentIndex(lookUp.list->findText(shown));
    }
}

} // namespace velder
