// The envelope layout dialog over envelope_layout.h.
#include "setup/envelopes/envelope_layout_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "setup/envelopes/envelope_layout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace velder {

namespace {

QComboBox *employeeList(const std::map<int, QString> &employees, int chosen, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (const auto &[number, name] : employees)
        list->addItem(QStringLiteral("%1  %2").arg(number).arg(name), number);
    list->setCurrentIndex(list->findData(chosen));
    list->setMaxVisibleItems(12);
    list->view()->setMinimumWidth(400);
    return list;
}

} // namespace

EnvelopeLayoutDialog::EnvelopeLayoutDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), company_(data.company)
{
    setWindowTitle(pick(session.english, QStringLiteral("Vorige betaalstrokies"),
                        QStringLiteral("Old payslips")));
    data_.company.first();
    const EnvelopeChoice choice = readEnvelopeChoice(data_.company);
    const std::map<int, QString> employees = postedEmployees(session_);
    layoutList = new QComboBox(this);
    for (const QString &stored : envelopeLayouts())
        layoutList->addItem(envelopeLayoutCaption(stored, session.english), stored);
    layoutList->setCurrentIndex(layoutList->findData(choice.layout));
    from = employeeList(employees, choice.from, this);
    to = employeeList(employees, choice.to, this);
    okButton = new QPushButton(QStringLiteral("OK"), this);

    auto *layout = new QFormLayout(this);
    layout->addRow(pick(session.english, QStringLiteral("Uitleg"), QStringLiteral("Layout")),
                   layoutList);
    layout->addRow(QStringLiteral("From"), from);
    layout->addRow(QStringLiteral("to"), to);
    layout->addRow(okButton);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void EnvelopeLayoutDialog::done(int result)
{
    showingErrors(session_.prompt, [this] {
        EnvelopeChoice choice = readEnvelopeChoice(data_.company);
        if (layoutList->currentIndex() >= 0)
            choice.layout = layoutList->currentData().toString();
        if (from->currentIndex() >= 0)
            choice.from = from->currentData().toInt();
        if (to->currentIndex() >= 0)
            choice.to = to->currentData().toInt();
        saveEnvelopeChoice(data_.company, choice);
    });
    QDialog::done(result);
}

void runEnvelopeLayout(Session &session, DataModule &data, QWidget *parent)
{
    EnvelopeLayoutDialog form(session, data, parent);
    form.exec();
}

} // namespace velder
