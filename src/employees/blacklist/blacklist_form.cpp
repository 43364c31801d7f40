// The blacklist form's pages and buttons.
#include "employees/blacklist/blacklist_form.h"

#include "core/session.h"
#include "employees/blacklist/blacklist.h"
#include "employees/blacklist/blacklist_file.h"
#include "payrolls/create/create_payroll.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/grid_navigator_gui.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString Mandatory = QStringLiteral("background-color: yellow;");

QLineEdit *personEdit(int width, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(width);
    return edit;
}

QString quotedFile()
{
    return QStringLiteral("\"%1\"").arg(BlacklistFileName);
}

} // namespace

BlacklistForm::BlacklistForm(Session &session, DocumentOpener &opener, QWidget *parent)
    : QDialog(parent), session_(session), opener_(opener),
      company_(session.databases, TemplateCompanyTable, DatabaseKind::ProgramFolder),
      list_(openBlacklist(session)), companyEditors_(company_, session.prompt),
      model_(new GridModel(this))
{
    setWindowTitle(QStringLiteral("FormSwartlys"));
    openTemplateCompany(session, company_);
    pageTabs = new QTabWidget(this);
    pageTabs->addTab(entryPage(), QStringLiteral("Invoer en Uitvoer"));
    pageTabs->addTab(listPage(), QStringLiteral("Lys"));
    pageTabs->addTab(testPage(), QStringLiteral("Toets of ID op lys verskyn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs);
    companyEditors_.read();
}

BlacklistForm::~BlacklistForm() = default;

QWidget *BlacklistForm::entryPage()
{
    auto *page = new QWidget(this);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(personBox());
    boxes->addWidget(companyBox());
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addWidget(
        wrappedLabel(QStringLiteral("Die geelblokkies is verpligtend om in te vul"), page));
    PlaasButton = new QPushButton(QStringLiteral("Plaas op lys"), page);
    layout->addWidget(PlaasButton);
    layout->addWidget(exchangeBox());
    connect(PlaasButton, &QPushButton::clicked, this, &BlacklistForm::addTypedPerson);
    return page;
}

QWidget *BlacklistForm::personBox()
{
    auto *box =
        new QGroupBox(QStringLiteral("Besonderhede van persoon wat op die lys geplaas word"), this);
    IDNommer = personEdit(15, box);
    Van = personEdit(30, box);
    Vollename = personEdit(100, box);
    Rede = personEdit(100, box);
    Rede->setStyleSheet(Mandatory);
    Adreslyn1 = personEdit(30, box);
    Adreslyn2 = personEdit(30, box);
    Adreslyn3 = personEdit(30, box);
    Poskode = personEdit(10, box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("ID nommer"), IDNommer);
    form->addRow(QStringLiteral("Van"), Van);
    form->addRow(QStringLiteral("Volle naam"), Vollename);
    form->addRow(QStringLiteral("Rede"), Rede);
    form->addRow(QStringLiteral("Adreslyn1"), Adreslyn1);
    form->addRow(QStringLiteral("Adreslyn2"), Adreslyn2);
    form->addRow(QStringLiteral("Adreslyn3"), Adreslyn3);
    form->addRow(QStringLiteral("Poskode"), Poskode);
    return box;
}

QWidget *BlacklistForm::companyBox()
{
    auto *box = new QGroupBox(QStringLiteral("Maatskappy wat die persoon lys"), this);
    Datum = new TypedDateEdit(session_.prompt, session_.now().date(), QStringLiteral("dd/MM/yyyy"),
                              box);
    Datum->setStyleSheet(Mandatory);
    FirmaNaam = companyEditors_.lineEdit(QStringLiteral("FirmaNaam"), box);
    Telefoon = companyEditors_.lineEdit(QStringLiteral("Telefoon"), box);
    Faks = companyEditors_.lineEdit(QStringLiteral("Faks"), box);
    Epos = companyEditors_.lineEdit(QStringLiteral("Epos"), box);
    Kontak = personEdit(30, box);
    Kontak->setStyleSheet(Mandatory);
    Selfoon = personEdit(15, box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Datum"), Datum);
    form->addRow(QStringLiteral("Firma naam"), FirmaNaam);
    form->addRow(QStringLiteral("Telefoon"), Telefoon);
    form->addRow(QStringLiteral("Faks"), Faks);
    form->addRow(QStringLiteral("Epos"), Epos);
    form->addRow(QStringLiteral("Kontak persoon"), Kontak);
    form->addRow(QStringLiteral("Selfoon"), Selfoon);
    return box;
}

QWidget *BlacklistForm::exchangeBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Slegs tekslêers met die volgende naam kan ingevoer word:  ") + quotedFile(),
        box));
    layout->addWidget(wrappedLabel(
        QStringLiteral("Uitvoer sal 'n tekslêers skep met die volgende naam  :   ") + quotedFile(),
        box));
    layout->addWidget(
        wrappedLabel(QStringLiteral("Die  tekslêer  ") + quotedFile() +
                         QStringLiteral(" kan aan ander Velder Lone gebruikers ge-epos word "
                                        "of aan ons kantoor om 'n databasis op te bou."),
                     box));
    InvoerButton = new QPushButton(QStringLiteral("Invoer"), box);
    UitvoerButton = new QPushButton(QStringLiteral("Bou uitvoer lêer om per epos te versend"), box);
    ExcelButton = new QPushButton(QStringLiteral("Uitvoer na EXCEL"), box);
    UitgangButton = new QPushButton(QStringLiteral("&Uitgang"), box);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {InvoerButton, UitvoerButton, ExcelButton, UitgangButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(InvoerButton, &QPushButton::clicked, this, [this] {
        step([this] { importBlacklist(session_); });
        showListAfresh();
    });
    connect(UitvoerButton, &QPushButton::clicked, this,
            [this] { step([this] { exportBlacklist(session_); }); });
    connect(ExcelButton, &QPushButton::clicked, this,
            [this] { step([this] { exportBlacklistToSheet(session_, opener_); }); });
    connect(UitgangButton, &QPushButton::clicked, this, &BlacklistForm::saveAndClose);
    return box;
}

QWidget *BlacklistForm::listPage()
{
    auto *page = new QWidget(this);
    model_->setTable(list_.get(), fieldColumns(*list_));
    model_->setEditable(true);
    Grid = new QTableView(page);
    showGridModel(Grid, model_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Navigator =
        gridNavigator(model_, Grid, session_.prompt,
                      {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                       NavigatorButton::Last, NavigatorButton::Delete, NavigatorButton::Post,
                       NavigatorButton::Cancel},
                      page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Grid, 1);
    layout->addWidget(Navigator);
    return page;
}

QWidget *BlacklistForm::testPage()
{
    auto *page = new QWidget(this);
    ToetsID = new QLineEdit(page);
    CheckButton = new QPushButton(QStringLiteral("Check"), page);
    Uitslag = new QLabel(QStringLiteral("Uitslag"), page);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("ID Nommer"), ToetsID);
    layout->addRow(CheckButton);
    layout->addRow(Uitslag);
    connect(CheckButton, &QPushButton::clicked, this, &BlacklistForm::checkId);
    return page;
}

void BlacklistForm::showListAfresh()
{
    step([this] {
        list_->refresh();
        model_->reload();
    });
}

void BlacklistForm::step(const std::function<void()> &action)
{
    showingErrors(session_.prompt, action);
}

void BlacklistForm::addTypedPerson()
{
    const BlacklistPerson person{IDNommer->text(),  Van->text(),       Vollename->text(),
                                 Rede->text(),      Adreslyn1->text(), Adreslyn2->text(),
                                 Adreslyn3->text(), Poskode->text(),   Datum->date(),
                                 Kontak->text(),    Selfoon->text()};
    bool listed = false;
    // The row takes the company details as they stand on the form.
    step([this, &person, &listed] {
        companyEditors_.post();
        listed = listPerson(session_, person);
    });
    if (!listed)
        return;
    for (QLineEdit *edit :
         {IDNommer, Van, Vollename, Rede, Adreslyn1, Adreslyn2, Adreslyn3, Poskode})
        edit->clear();
    showListAfresh();
}

void BlacklistForm::saveAndClose()
{
    if (showingErrors(session_.prompt, [this] { companyEditors_.post(); }))
        accept();
}

void BlacklistForm::checkId()
{
    bool listed = false;
    step([this, &listed] { listed = isListed(session_, ToetsID->text()); });
    Uitslag->setText(listed ? QStringLiteral("Persoon is gelys")
                            : QStringLiteral("Persoon is nie gelys nie"));
}

void runBlacklist(Session &session, DocumentOpener &opener, QWidget *parent)
{
    std::unique_ptr<BlacklistForm> form;
    if (!showingErrors(session.prompt,
                       [&] { form = std::make_unique<BlacklistForm>(session, opener, parent); }))
        return;
    form->exec();
}

} // namespace velder
