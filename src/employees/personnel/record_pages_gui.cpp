// The full navigator and the help button of the HR dialogs' pages.
#include "employees/personnel/record_pages_gui.h"

#include "platform/db/table/table.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velder {

namespace {

const std::pair<NavigatorButton, const char *> NavigatorHints[] = {
    {NavigatorButton::First, "Eerste inskrywing"},
    {NavigatorButton::Prior, "Vorige inskrywing"},
    {NavigatorButton::Next, "Volgende inskrywing"},
    {NavigatorButton::Last, "Laaste inskrywing"},
    {NavigatorButton::Insert, "Voeg 'n reël by"},
    {NavigatorButton::Delete, "Verwyder 'n reël"},
    {NavigatorButton::Edit, "Redigeer inskrywing"},
    {NavigatorButton::Post, "Pos inskrywing"},
    {NavigatorButton::Cancel, "Kanselleer inskrywing"},
    {NavigatorButton::Refresh, "Opdateer databasis"}};

// Makes the row `choose` picks (from the current row and the row count) current.
void goToRow(GridModel *model, QTableView *view, int (*choose)(int current, int rows))
{
    const int rows = model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = view->currentIndex();
    view->setCurrentIndex(model->index(std::clamp(choose(current.row(), rows), 0, rows - 1),
                                       std::max(current.column(), 0)));
}

} // namespace

NavigatorWidget *fullNavigator(GridModel *model, QTableView *view, Prompt &prompt, QWidget *parent)
{
    QList<NavigatorButton> buttons;
    for (const auto &[button, hint] : NavigatorHints)
        buttons.append(button);
    auto *navigator = new NavigatorWidget(buttons, parent);
    for (const auto &[button, hint] : NavigatorHints)
        navigator->button(button)->setToolTip(QString::fromUtf8(hint));
    const auto run = [&prompt](const std::function<void()> &step) { showingErrors(prompt, step); };
    navigator->onPress(NavigatorButton::First,
                       [=] { goToRow(model, view, [](int, int) { return 0; }); });
    navigator->onPress(NavigatorButton::Prior,
                       [=] { goToRow(model, view, [](int current, int) { return current - 1; }); });
    navigator->onPress(NavigatorButton::Next,
                       [=] { goToRow(model, view, [](int current, int) { return current + 1; }); });
    navigator->onPress(NavigatorButton::Last,
                       [=] { goToRow(model, view, [](int, int rows) { return rows - 1; }); });
    navigator->onPress(NavigatorButton::Insert, [=] {
        run([=] { view->setCurrentIndex(model->index(model->appendRow(), 0)); });
    });
    navigator->onPress(NavigatorButton::Delete, [=] {
        if (view->currentIndex().isValid())
            run([=] { model->deleteRow(view->currentIndex().row()); });
    });
    navigator->onPress(NavigatorButton::Edit, [=] {
        if (view->currentIndex().isValid())
            view->edit(view->currentIndex());
    });
    navigator->onPress(NavigatorButton::Post, [=] { run([=] { model->post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [=] { model->cancel(); });
    navigator->onPress(NavigatorButton::Refresh, [=] {
        run([=] {
            model->post();
            model->table()->refresh();
            model->reload();
        });
    });
    return navigator;
}

QWidget *withHelp(QWidget *page, const QString &help, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(box);
    layout->addWidget(page, 1);
    auto *side = new QVBoxLayout;
    auto *button = new QToolButton(box);
    button->setObjectName(QStringLiteral("HelpButton"));
    button->setText(QStringLiteral("?"));
    auto *memo = new QPlainTextEdit(help, box);
    memo->setObjectName(QStringLiteral("HelpMemo"));
    memo->setReadOnly(true);
    memo->hide();
    QObject::connect(button, &QToolButton::clicked, memo,
                     [memo] { memo->setVisible(!memo->isVisible()); });
    side->addWidget(button, 0, Qt::AlignTop | Qt::AlignRight);
    side->addWidget(memo, 1);
    layout->addLayout(side);
    return box;
}

void addPagesBesidePhoto(QTabWidget *pages, FieldEditors &master, QBoxLayout *layout,
                         QWidget *parent)
{
    auto *top = new QHBoxLayout;
    top->addWidget(pages, 1);
    QLabel *photo = master.picture(QStringLiteral("FotoKlein"), parent);
    photo->setObjectName(QStringLiteral("FotoKlein"));
    photo->setFixedSize(96, 120);
    top->addWidget(photo, 0, Qt::AlignTop);
    layout->addLayout(top, 1);
}

void addOkButton(QDialog *dialog, QBoxLayout *layout)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("OKBtn"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace velder
