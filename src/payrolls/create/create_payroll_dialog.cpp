// The wizard's pages and buttons over create_payroll.h.
#include "payrolls/create/create_payroll_dialog.h"

#include "core/session.h"
#include "payrolls/create/create_payroll.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/forms/editors/select_on_focus_gui.h"
#include "platform/forms/editors/text_field_check_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/company/company_number_checks.h"
#include "setup/company/company_settings.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/pay_periods.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace velder {

namespace {

// In step with the list of pages the constructor builds: entry i names page i + 1, and the loop
// there reads PageCount entries of both, so a page added to one must be added to the other and
// counted.
const QStringList TabCaptions = {
    QStringLiteral("Loonstelsel"), QStringLiteral("Maatskappy"), QStringLiteral("Adres"),
    QStringLiteral("Bank"),        QStringLiteral("Logo"),       QStringLiteral("Periodes"),
    QStringLiteral("Wagwoord"),
};

// PageFields keeps the addresses of these lists, so they are named objects that live as long as
// the program; a temporary could not be pointed to.
const QStringList YesNo = {QStringLiteral("Ja"), QStringLiteral("Nee")};
const QStringList PayPeriods = payFrequencies();

// A control of pages 2 to 4 and 6 bound to a field of the company record.
struct PageField {
    // Counted from 1, as showPage() counts; the tab index is one less.
    int page;
    const char *caption;
    // The field's name in the company record. It also becomes the editor's object name, by which
    // numbersPass() and taxTables() find the control again.
    const char *field;
    const QStringList *choices = nullptr; // a drop-down list; a line edit without
    const char *hint = nullptr;
    // A hidden row is still built and bound, so its value takes part in the comparison with the
    // record like that of a visible one.
    bool hidden = false;
};

const PageField PageFields[] = {
    {2, "Maatskappy Nommer", "MaatskappyNo"},
    {2, "LBS Nommer", "LBSnommer"},
    {2, "WVFNommer", "WVFNommer"},
    {2, "2022:SDL Reference Nr", "SDLRefNo"},
    {2, "2024:UIF Reference Nr", "UIFRefNo"},
    {2, "Personeel Bestuurder", "Vraesteller"},
    {2, "Belasting tabelle", "BelastingTabelle", &taxTableNames()},
    {2, "Diplomatieke vrywaring", "Diplomatiek", &YesNo, "Kies normaalweg NEE", true},
    {3, "Adreslyn1", "Adreslyn1"},
    {3, "Adreslyn2", "Adreslyn2"},
    {3, "Adreslyn3", "Adreslyn3"},
    {3, "Adreslyn4", "Adreslyn4"},
    {3, "Poskode", "Poskode"},
    {3, "Tel", "Telefoon"},
    {3, "Faks", "Faks"},
    {3, "Epos adres", "Epos"},
    {3, "Webadres", "Webadres"},
    {4, "Bankier", "Bankier", &companyBanks()},
    {4, "Bank Takkode", "Banktak"},
    {4, "Bank Rekening nr", "Bankrek"},
    {4, "Bank adreslyn1", "Bankadres1"},
    {4, "Bank adreslyn2", "Bankadres2"},
    {6, "Betaalperiode", "BetaalPeriode", &PayPeriods},
};

// Both password boxes come from here, so they cut off at the same length and the comparison in
// checkNewPayroll() is between texts held to one limit.
QLineEdit *passwordEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(NewPasswordLength);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

CreatePayrollDialog::CreatePayrollDialog(Session &session, std::function<void()> closePayroll,
                                         QWidget *parent)
    : QDialog(parent), session_(session), closePayroll_(std::move(closePayroll)),
      templateCompany(session.databases, TemplateCompanyTable, DatabaseKind::ProgramFolder)
{
    const bool eng = session.english;
    setWindowTitle(pick(eng, QStringLiteral("Skep van 'n nuwe loonstelsel"),
                        QStringLiteral("Create a new company")));
    // Must come before the pages are built: boundEdit(), boundList() and showLogo() read the open
    // record's first row.
    openTemplateCompany(session, templateCompany);

    pageTabs = new QTabWidget(this);
    // The elements of a braced list are evaluated from left to right, so the trading name is bound
    // first and the fields of pages 2, 3, 4 and 6 follow in bindings_.
    const QList<QWidget *> pages = {namePage(), fieldsPage(2), fieldsPage(3), fieldsPage(4),
                                    logoPage(), periodPage(),  passwordPage()};
    for (int i = 0; i < PageCount; ++i)
        pageTabs->addTab(pages[i], TabCaptions[i]);

    backButton = new QPushButton(QStringLiteral("Terug"), this);
    nextButton = new QPushButton(QStringLiteral("Volgende"), this);
    okBtn = new QPushButton(pick(eng, QStringLiteral("Aanvaar"), QStringLiteral("OK")), this);
    // Enter in a text box goes to this button, which showPage() keeps disabled before the last
    // page, so Enter cannot start the creation halfway through.
    okBtn->setDefault(true);
    cancelBtn =
        new QPushButton(pick(eng, QStringLiteral("Kanselleer"), QStringLiteral("Cancel")), this);
    statusLabel = new QLabel(this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(statusLabel, 1);
    for (QPushButton *button : {backButton, nextButton, okBtn, cancelBtn})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs, 1);
    layout->addLayout(buttons);

    connect(backButton, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    // Not connected to accept(): the wizard closes only after createPayroll() has returned true,
    // and stays open with its answers after a refusal or an error.
    connect(okBtn, &QPushButton::clicked, this, &CreatePayrollDialog::createTypedPayroll);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first state of the tabs and buttons; until here all seven tabs are visible and
    // every button is enabled.
    showPage(1);
}

QWidget *CreatePayrollDialog::namePage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    payrollNameEdit = new QLineEdit(page);
    payrollNameEdit->setMaxLength(PayrollNameLength);
    // Sends the key presses of this box through eventFilter() before the box itself gets them.
    payrollNameEdit->installEventFilter(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        wrappedLabel(pick(eng, QStringLiteral("Naam van nuwe loonstelsel of maatskappy"),
                          QStringLiteral("Name of new company")),
                     page));
    layout->addWidget(payrollNameEdit);
    layout->addWidget(wrappedLabel(pick(eng, QStringLiteral("Naam van onderneming (handelsnaam)"),
                                        QStringLiteral("Trading name of the company")),
                                   page));
    // The trading name is no carried setting, so it starts empty. Left empty, it differs from a
    // stored name and clears it in the template record.
    tradingName = boundEdit(QStringLiteral("FirmaNaam"), page);
    layout->addWidget(tradingName);
    for (const auto &[afrikaans, english] : {
             std::pair{"Voorbeeld van 'n naam:  LONE2005", "Example of a company name:  WAGE2019"},
             std::pair{"Moenie enige spasie, punte of kommas gebruik nie.",
                       "Don't use any full stops or commas"},
             std::pair{"Die naam/stelsel mag nie al reeds bestaan nie.",
                       "The company must not already exist"},
             std::pair{"Skep een loonstelsel vir elke verskillende betaal periode. Bv. indien daar "
                       "WEEKLIKS en MAANDELIKS betaal word, skep dan twee loonstelsels, bv. "
                       "LONE2005 en daarna SAL2005",
                       "See the manual for more information about grouping employees into "
                       "companies"},
         })
        layout->addWidget(wrappedLabel(
            pick(eng, QString::fromUtf8(afrikaans), QString::fromUtf8(english)), page));
    layout->addStretch();
    return page;
}

QWidget *CreatePayrollDialog::fieldsPage(int number)
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    for (const PageField &pageField : PageFields) {
        if (pageField.page != number)
            continue;
        const QString field = QString::fromLatin1(pageField.field);
        // The two calls return different pointer types, which the conditional can join only when
        // one is cast to their common base.
        QWidget *editor = pageField.choices
                              ? static_cast<QWidget *>(boundList(field, *pageField.choices, page))
                              : boundEdit(field, page);
        auto *label = new QLabel(QString::fromUtf8(pageField.caption), page);
        if (pageField.hint)
            editor->setToolTip(QString::fromUtf8(pageField.hint));
        form->addRow(label, editor);
        // Only after addRow(), since the form finds the row by its editor. The label is hidden
        // along with it.
        if (pageField.hidden)
            form->setRowVisible(editor, false);
    }
    return page;
}

QWidget *CreatePayrollDialog::logoPage()
{
    auto *page = new QWidget(this);
    companyLogo = new QLabel(page);
    // Keeps the frame at a visible size while the record holds no logo.
    companyLogo->setMinimumSize(200, 120);
    companyLogo->setFrameShape(QFrame::Box);
    browseLogoButton = new QPushButton(QStringLiteral("Browse Foto"), page);
    clearLogoButton = new QPushButton(QStringLiteral("Clear Foto"), page);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(browseLogoButton);
    buttons->addWidget(clearLogoButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(companyLogo, 1);
    layout->addLayout(buttons);
    connect(browseLogoButton, &QPushButton::clicked, this, &CreatePayrollDialog::browseLogo);
    connect(clearLogoButton, &QPushButton::clicked, this, &CreatePayrollDialog::clearLogo);
    showLogo();
    return page;
}

QWidget *CreatePayrollDialog::periodPage()
{
    QWidget *page = fieldsPage(6);
    // Relies on fieldsPage() laying its page out with a QFormLayout; another layout there would
    // make this cast wrong without a compiler error.
    auto *form = static_cast<QFormLayout *>(page->layout());
    const QString shown = QLocale().dateFormat(QLocale::ShortFormat);
    firstDayEdit = new TypedDateEdit(session_.prompt, QDate::currentDate(), shown, page);
    lastDayEdit = new TypedDateEdit(session_.prompt, QDate::currentDate(), shown, page);
    form->addRow(QStringLiteral("Begin datum van eerste betaalperiode"), firstDayEdit);
    form->addRow(QStringLiteral("Einddatum van eerste betaalperiode"), lastDayEdit);
    // Nothing is chosen for the clerk: the payroll is made only once he has.
    lineOnePaidPer = new QComboBox(page);
    lineOnePaidPer->addItems(timeWorkBases());
    // Needed after addItems(), which selects the first entry of an empty list. The index goes into
    // lineOneBasis as it is, and checkNewPayroll() refuses a value below 0; without this line the
    // first basis would pass as the clerk's choice.
    lineOnePaidPer->setCurrentIndex(-1);
    form->addRow(TimeWorkPaidPerCaption, lineOnePaidPer);
    return page;
}

QWidget *CreatePayrollDialog::passwordPage()
{
    auto *page = new QWidget(this);
    wagwoord = passwordEdit(page);
    repeatedPasswordEdit = passwordEdit(page);
    userNameEdit = new QLineEdit(page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Lees enige wagwoord in om u loonstelsel te beskerm ( moenie die wagwoord "
                       "vergeet nie)"),
        page));
    layout->addWidget(wagwoord);
    layout->addWidget(
        wrappedLabel(QStringLiteral("Herhaal wagwoord hieronder om dit te bevestig"), page));
    layout->addWidget(repeatedPasswordEdit);
    layout->addWidget(wrappedLabel(QStringLiteral("Hoof- en kleinletters is belangrik en moet ook "
                                                  "onthou word by die invoer van wagwoorde"),
                                   page));
    layout->addWidget(
        wrappedLabel(QStringLiteral("Naam van persoon wat die lone en salarisse doen"), page));
    layout->addWidget(userNameEdit);
    layout->addStretch();
    return page;
}

// Makes a line edit for `field` and records how to read it back. Only a carried setting shows its
// stored text; anything else starts empty.
QLineEdit *CreatePayrollDialog::boundEdit(const QString &field, QWidget *parent)
{
    const QString stored = templateCompany.field(field).asString();
    auto *edit = new QLineEdit(carriesIntoNewPayroll(field) ? stored : QString(), parent);
    edit->setObjectName(field);
    // Holds the typing to the width of a text column; fields of other types get no limit here.
    if (const FieldDef &def = templateCompany.field(field).def(); def.type == FieldType::Alpha)
        edit->setMaxLength(def.size);
    selectTextOnFocus(edit);
    // The tax tables are asked for each time the check runs, not when the box is made, so a number
    // is judged by the list's choice at that moment.
    if (isCheckedCompanyNumber(field))
        checkTextWhenLeft(edit, session_.prompt, [this, field](const QString &typed) {
            return typedCompanyNumberFault(field, typed, taxTables(), session_.english);
        });
    // Compares with the stored text, not the shown one. With "123" stored and the box shown empty,
    // leaving it empty gives "" against "123" and the old value is cleared; typing "123" again
    // gives no difference, and the record already holds it.
    bindings_.append({field, [edit] { return edit->text(); }, stored});
    return edit;
}

// A drop-down list shows nothing for a stored value it does not offer.
QComboBox *CreatePayrollDialog::boundList(const QString &field, const QStringList &choices,
                                          QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(field);
    list->addItems(choices);
    const QString stored = templateCompany.field(field).asString();
    const bool carried = carriesIntoNewPayroll(field);
    // findText() gives -1 for a value not in the list, which selects nothing.
    list->setCurrentIndex(carried ? list->findText(stored) : -1);
    // A carried list compares with what it shows, so a stored value it does not offer reads "" on
    // both sides and stays in the record untouched. A list that is not carried compares with the
    // stored value, so leaving it unchosen clears that value.
    bindings_.append(
        {field, [list] { return list->currentText(); }, carried ? list->currentText() : stored});
    return list;
}

void CreatePayrollDialog::showPage(int page)
{
    // Page 0 becomes 1 and page 8 becomes 7, so the callers may add or subtract one without a
    // check of their own.
    page_ = std::clamp(page, 1, PageCount);
    // Before the loop, so that the tab being hidden is no longer the current one; hiding the
    // current tab would make the tab widget choose another by itself.
    pageTabs->setCurrentIndex(page_ - 1);
    for (int i = 0; i < PageCount; ++i)
        pageTabs->setTabVisible(i, i == page_ - 1);
    backButton->setEnabled(page_ > 1);
    nextButton->setEnabled(page_ < PageCount);
    // When numbersPass() jumps back to an earlier page, this disables the button again, and the
    // clerk pages forward to the last page to accept.
    okBtn->setEnabled(page_ == PageCount);
}

void CreatePayrollDialog::showLogo()
{
    // Stays a null pixmap when the bytes are empty or no readable image, and setting that blanks
    // the label.
    QPixmap logo;
    logo.loadFromData(templateCompany.field("FirmaLogo").asBytes());
    companyLogo->setPixmap(logo);
}

// A comma or any other character a name may not hold warns at once; the
// text stays as typed for the clerk to correct, and "OK" refuses it until then.
bool CreatePayrollDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == payrollNameEdit && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Backspace, Enter and shortcuts carry no text or a control character, which isPrint()
        // leaves out; a space is printable and warns. Pasted text does not arrive as key presses
        // of its characters, so it is first judged by checkNewPayroll().
        if (!typed.isEmpty() && typed.front().isPrint() && !isPayrollNameCharacter(typed.front()))
            session_.prompt.warn(payrollNameRule(session_.english));
    }
    return QDialog::eventFilter(watched, event);
}

QString CreatePayrollDialog::taxTables() const
{
    // Needs the "BelastingTabelle" row of PageFields to stay a drop-down list; with the row gone
    // or made a line edit, findChild() would return null here.
    return findChild<QComboBox *>(QStringLiteral("BelastingTabelle"))->currentText();
}

// The first checked number that is wrong shows on its page with the focus,
// and its fault is said.
bool CreatePayrollDialog::numbersPass()
{
    for (const PageField &pageField : PageFields) {
        const QString field = QString::fromLatin1(pageField.field);
        // Passed over before the lookup, because findChild() below seeks a QLineEdit and would
        // return null for a drop-down list. A checked field must therefore have no choices in
        // PageFields.
        if (!isCheckedCompanyNumber(field))
            continue;
        auto *edit = findChild<QLineEdit *>(field);
        const QString fault =
            typedCompanyNumberFault(field, edit->text(), taxTables(), session_.english);
        if (fault.isEmpty())
            continue;
        // The page comes first, since an editor on a hidden page cannot take the focus.
        showPage(pageField.page);
        edit->setFocus();
        session_.prompt.error(fault);
        return false;
    }
    return true;
}

void CreatePayrollDialog::createTypedPayroll()
{
    if (!numbersPass())
        return;
    // Filled by position in the order NewPayroll declares its members. The first four are all
    // strings, so swapping two would still compile.
    const NewPayroll payroll{payrollNameEdit->text(),       wagwoord->text(),
                             repeatedPasswordEdit->text(),  userNameEdit->text(),
                             firstDayEdit->date(),          lastDayEdit->date(),
                             lineOnePaidPer->currentIndex()};
    // Only texts that differ from what was loaded go to the template record; the dates of the
    // first period are written by saveTemplateCompany() in any case.
    CompanyValues changed;
    for (const Binding &binding : bindings_) {
        if (const QString text = binding.text(); text != binding.loaded)
            changed.append({binding.field, text});
    }
    const auto status = [this](const QString &text) {
        statusLabel->setText(text);
        // The build runs inside this click's handler, so no paint event is handled until it ends;
        // repaint() draws each status line at once.
        statusLabel->repaint();
    };
    try {
        // False means a check refused and has already told the clerk why, so nothing more is said
        // here.
        if (createPayroll(session_, payroll, templateCompany, changed, closePayroll_, status))
            accept();
    } catch (const Error &error) {
        // A failed build does not reach the call that empties the status line, and the name of the
        // last table would stay. By then the template record may be saved and the open payroll
        // closed, as both come before the build.
        statusLabel->clear();
        session_.prompt.error(error.message());
    }
}

void CreatePayrollDialog::browseLogo()
{
    // The logo is changed through the template table itself and has no entry in bindings_, so
    // createTypedPayroll() does not collect it.
    changeLogo([this] { browseCompanyLogo(session_, templateCompany); });
}

void CreatePayrollDialog::clearLogo()
{
    changeLogo([this] { clearCompanyLogo(session_, templateCompany); });
}

// A logo change shows its failure, and then whatever logo the record holds.
void CreatePayrollDialog::changeLogo(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
    showLogo();
}

void runCreatePayroll(Session &session, std::function<void()> closePayroll, QWidget *parent)
{
    try {
        // Raises before the wizard is constructed, so the catch below shows the reason in its
        // place.
        session.databases.requireOwnerRole(QStringLiteral("create a payroll"));
        // Inside the try because the constructor opens the template record; a failure there is
        // shown to the clerk the same way.
        CreatePayrollDialog wizard(session, std::move(closePayroll), parent);
        wizard.exec();
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
}

} // namespace velder
