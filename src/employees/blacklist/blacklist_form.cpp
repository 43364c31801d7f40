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
    plaasButton = new QPushButton(QStringLiteral("Plaas op lys"), page);
    layout->addWidget(plaasButton);
    layout->addWidget(exchangeBox());
    connect(plaasButton, &QPushButton::clicked, this, &BlacklistForm::addTypedPerson);
    return page;
}

QWidget *BlacklistForm::personBox()
{
    auto *box =
        new QGroupBox(QStringLiteral("Besonderhede van persoon wat op die lys geplaas word"), this);
    idNommer = personEdit(15, box);
    van = personEdit(30, box);
    vollename = personEdit(100, box);
    rede = personEdit(100, box);
    rede->setStyleSheet(Mandatory);
    adreslyn1 = personEdit(30, box);
    adreslyn2 = personEdit(30, box);
    adreslyn3 = personEdit(30, box);
    poskode = personEdit(10, box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("ID nommer"), idNommer);
    form->addRow(QStringLiteral("Van"), van);
    form->addRow(QStringLiteral("Volle naam"), vollename);
    form->addRow(QStringLiteral("Rede"), rede);
    form->addRow(QStringLiteral("Adreslyn1"), adreslyn1);
    form->addRow(QStringLiteral("Adreslyn2"), adreslyn2);
    form->addRow(QStringLiteral("Adreslyn3"), adreslyn3);
    form->addRow(QStringLiteral("Poskode"), poskode);
    return box;
}

QWidget *BlacklistForm::companyBox()
{
    auto *box = new QGroupBox(QStringLiteral("Maatskappy wat die persoon lys"), this);
    datum = new TypedDateEdit(session_.prompt, session_.now().date(), QStringLiteral("dd/MM/yyyy"),
                              box);
    datum->setStyleSheet(Mandatory);
    firmaNaam = companyEditors_.lineEdit(QStringLiteral("FirmaNaam"), box);
    telefoon = companyEditors_.lineEdit(QStringLiteral("Telefoon"), box);
    faks = companyEditors_.lineEdit(QStringLiteral("Faks"), box);
    epos = companyEditors_.lineEdit(QStringLiteral("Epos"), box);
    kontak = personEdit(30, box);
    kontak->setStyleSheet(Mandatory);
    selfoon = personEdit(15, box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Datum"), datum);
    form->addRow(QStringLiteral("Firma naam"), firmaNaam);
    form->addRow(QStringLiteral("Telefoon"), telefoon);
    form->addRow(QStringLiteral("Faks"), faks);
    form->addRow(QStringLiteral("Epos"), epos);
    form->addRow(QStringLiteral("Kontak persoon"), kontak);
    form->addRow(QStringLiteral("Selfoon"), selfoon);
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
    invoerButton = new QPushButton(QStringLiteral("Invoer"), box);
    uitvoerButton = new QPushButton(QStringLiteral("Bou uitvoer lêer om per epos te versend"), box);
    excelButton = new QPushButton(QStringLiteral("Uitvoer na EXCEL"), box);
    uitgangButton = new QPushButton(QStringLiteral("&Uitgang"), box);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {invoerButton, uitvoerButton, excelButton, uitgangButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(invoerButton, &QPushButton::clicked, this, [this] {
        step([this] { importBlacklist(session_); });
        showListAfresh();
    });
    connect(uitvoerButton, &QPushButton::clicked, this,
            [this] { step([this] { exportBlacklist(session_); }); });
    connect(excelButton, &QPushButton::clicked, this,
            [this] { step([this] { exportBlacklistToSheet(session_, opener_); }); });
    connect(uitgangButton, &QPushButton::clicked, this, &BlacklistForm::saveAndClose);
    return box;
}

QWidget *BlacklistForm::listPage()
{
    auto *page = new QWidget(this);
    model_->setTable(list_.get(), fieldColumns(*list_));
    model_->setEditable(true);
    grid = new QTableView(page);
    showGridModel(grid, model_);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    navigator =
        gridNavigator(model_, grid, session_.prompt,
                      {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                       NavigatorButton::Last, NavigatorButton::Delete, NavigatorButton::Post,
                       NavigatorButton::Cancel},
                      page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    layout->addWidget(navigator);
    return page;
}

QWidget *BlacklistForm::testPage()
{
    auto *page = new QWidget(this);
    toetsID = new QLineEdit(page);
    checkButton = new QPushButton(QStringLiteral("Check"), page);
    uitslag = new QLabel(QStringLiteral("Uitslag"), page);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("ID Nommer"), toetsID);
    layout->addRow(checkButton);
    layout->addRow(uitslag);
    connect(checkButton, &QPushButton::clicked, this, &BlacklistForm::checkId);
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
    const BlacklistPerson person{idNommer->text(),  van->text(),       vollename->text(),
                                 rede->text(),      adreslyn1->text(), adreslyn2->text(),
                                 adreslyn3->text(), poskode->text(),   datum->date(),
                                 kontak->text(),    selfoon->text()};
    bool listed = false;
    // The row takes the company details as they stand on the form.
    step([this, &person, &listed] {
        companyEditors_.post();
        listed = listPerson(session_, person);
    });
    if (!listed)
        return;
    for (QLineEdit *edit :
         {idNommer, van, vollename, rede, adreslyn1, adreslyn2, adreslyn3, poskode})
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
    step([this, &listed] { listed = isListed(session_, toetsID->text()); });
    uitslag->setText(listed ? QStringLiteral("Persoon is gelys")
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
