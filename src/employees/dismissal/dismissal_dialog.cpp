// The dismissal dialog's controls over dismissal.h.
#include "employees/dismissal/dismissal_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/dismissal/dismissal.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QComboBox *unchosenList(const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

} // namespace

DismissalDialog::DismissalDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session), data_(data)
{
    setWindowTitle(QStringLiteral("Ontslag"));
    Table &employee = data.employees;
    nommer = new QLabel(employee.field("Nommer").asString(), this);
    naam = new QLabel(employee.field("Van & voorletters").asString(), this);
    fotoKlein = new QLabel(this);
    QPixmap photo;
    if (photo.loadFromData(employee.field("FotoKlein").asBytes()))
        fotoKlein->setPixmap(photo);
    diensstatus = new QLineEdit(employee.field("Diensstatus").asString(), this);
    diensstatus->setReadOnly(true);
    uifReasonList = unchosenList(uifTerminationReasons(), this);
    dismissalDateEdit = new TypedDateEdit(session.prompt, QDate::currentDate(),
                                          QLocale().dateFormat(QLocale::LongFormat), this);
    equityReasonList = unchosenList(equityTerminationReasons(), this);
    dismissButton = new QPushButton(QStringLiteral("&Ontslaan"), this);
    exitButton = new QPushButton(QStringLiteral("Uitgang sonder ontslag"), this);

    auto *person = new QHBoxLayout;
    person->addWidget(nommer);
    person->addWidget(naam, 1);
    person->addWidget(fotoKlein);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Huidige diensstatus vir elektroniese WVF deklarasie"),
                 diensstatus);
    form->addRow(QStringLiteral("Nuwe diensstatus vir elektroniese WVF deklarasie"), uifReasonList);
    form->addRow(QStringLiteral("Ontslag datum"), dismissalDateEdit);
    form->addRow(QStringLiteral("Equity dismissal reason"), equityReasonList);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dismissButton);
    buttons->addWidget(exitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addLayout(form);
    layout->addWidget(new QLabel(
        QStringLiteral("A person should be dismissed only if his/her last period paid has "
                       "been updated. "),
        this));
    layout->addLayout(buttons);

    connect(dismissButton, &QPushButton::clicked, this, &DismissalDialog::dismiss);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DismissalDialog::dismiss()
{
    const DismissalChoice choice{dismissalDateEdit->date(), uifReasonList->currentText(),
                                 equityReasonList->currentText()};
    showingErrors(session_.prompt, [&] {
        if (dismissEmployee(session_, data_, choice))
            accept();
    });
}

void runDismissal(Session &session, DataModule &data, QWidget *parent)
{
    DismissalDialog dialog(session, data, parent);
    dialog.exec();
}

} // namespace velder
