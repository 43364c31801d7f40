// The function panel's employee page "Werknemer": the employee's photo, with
// its pop-up menu to load or remove it, and the previous/next buttons of the
// side pages.  Page Up and Page Down in the photo move as in the lines.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_photo.h"
#include "platform/forms/editors/picture_file_gui.h"
#include "platform/forms/navigators/navigator_widget.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int PhotoWidth = 160;
constexpr int PhotoHeight = 200;

} // namespace

QWidget *PaySheetForm::employeePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(sideNavigator(page), 0, Qt::AlignLeft);
    auto *pages = new QTabWidget(page);
    auto *photoPage = new QWidget;
    auto *photoLayout = new QVBoxLayout(photoPage);
    photoLayout->addWidget(new QLabel(
        QStringLiteral("Regskliek op foto blok om foto in te trek of uit te haal"), photoPage));
    photo = master_.picture(QStringLiteral("FotoKlein"), photoPage);
    photo->setFixedSize(PhotoWidth, PhotoHeight);
    photo->setFrameShape(QFrame::Box);
    photo->setFocusPolicy(Qt::ClickFocus);
    photo->installEventFilter(this);
    photo->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(photo);
    QAction *load = menu->addAction(QStringLiteral("Voer nuwe beeld in..."));
    load->setObjectName(QStringLiteral("importPhoto"));
    connect(load, &QAction::triggered, this, &PaySheetForm::importPhoto);
    QAction *remove = menu->addAction(QStringLiteral("Verwyder huidige beeld"));
    remove->setObjectName(QStringLiteral("removePhoto"));
    connect(remove, &QAction::triggered, this, &PaySheetForm::removeShownPhoto);
    connect(photo, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(photo->mapToGlobal(at)); });
    photoLayout->addWidget(photo);
    photoLayout->addStretch();
    pages->addTab(photoPage, QStringLiteral("Foto"));
    layout->addWidget(pages, 1);
    return page;
}

// Moves the pay sheet as the strip's navigator does and shows the side pages
// afresh.
NavigatorWidget *PaySheetForm::sideNavigator(QWidget *parent)
{
    auto *navigator = new NavigatorWidget({NavigatorButton::Prior, NavigatorButton::Next}, parent);
    const auto moveAndReload = [this](void (Table::*move)()) {
        moveShown(move);
        loadRatings();
    };
    navigator->onPress(NavigatorButton::Prior, [moveAndReload] { moveAndReload(&Table::prior); });
    navigator->onPress(NavigatorButton::Next, [moveAndReload] { moveAndReload(&Table::next); });
    return navigator;
}

void PaySheetForm::importPhoto()
{
    const auto image = choosePicture(session_.prompt, session_.programFolder);
    if (!image)
        return;
    run([&] { storePhoto(data_.employees, *image); });
    showCurrent();
}

void PaySheetForm::removeShownPhoto()
{
    run([&] { removePhoto(session_, data_.employees); });
    showCurrent();
}

} // namespace velder
