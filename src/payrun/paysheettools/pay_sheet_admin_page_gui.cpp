// The function panel's page "Admin": the clothing and tools issued to the
// employee shown (ten flags each of the employee master, captioned with the
// names kept in "RESET.INI"), the page that names them, and the ranges of
// work teams and employees that the boxes' pop-up menus tick or clear an item
// for.  The boxes take clicks only after their page's "Redigeer", until the
// sub-page changes.  Its last sub-page holds the employee's letters.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheettools/issued_items.h"
#include "payrun/paysheettools/pay_sheet_letters_gui.h"
#include "platform/i18n/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The company's ranges for the pop-up menus: caption and field.
const std::pair<const char *, const char *> MenuRanges[] = {
    {"Begin werkspan", "BWspan"},
    {"Eind werkspan", "EWspan"},
    {"Begin werker", "BKlok"},
    {"Eind werker", "EKlok"},
};

} // namespace

// Builds the sub-pages in tab order. The two item pages come first because they fill
// `clothingBoxes` and `toolBoxes`, which the names page and the tab-change handler then use.
QWidget *PaySheetForm::adminPage()
{
    auto *pages = new QTabWidget;
    auto *clothing = issuedItemsPage(clothingBoxes, life_.settings.clothing, 0);
    auto *sizes = new QHBoxLayout;
    for (const auto &[caption, field] :
         {std::pair("Oorpakgrootte", "Oorpakgrootte"), std::pair("Skoengrootte", "Skoengrootte")}) {
        sizes->addWidget(new QLabel(QString::fromLatin1(caption), clothing));
        sizes->addWidget(master_.display(QString::fromLatin1(field), clothing));
    }
    // The cast relies on issuedItemsPage() giving its page a QVBoxLayout. In it the grid is entry
    // 0 and "Redigeer" entry 1, so inserting at 1 puts the sizes between the two.
    static_cast<QVBoxLayout *>(clothing->layout())->insertLayout(1, sizes);
    addExportButton(clothing, PayDataExport::Clothing);
    pages->addTab(clothing, pick(session_.english, QStringLiteral("Klerasie uitgereik"),
                                 QStringLiteral("Clothing issued")));
    QWidget *tools = issuedItemsPage(toolBoxes, life_.settings.tools, IssuedItemCount);
    addExportButton(tools, PayDataExport::Tools);
    pages->addTab(tools, pick(session_.english, QStringLiteral("Gereedskap uitgereik"),
                              QStringLiteral("Tools issued")));
    pages->addTab(issuedNamesPage(), QStringLiteral("Opstelling"));
    // The action is looked up by object name among the form's children, so it has to exist before
    // this page is built; otherwise LettersPage receives a null pointer.
    letters =
        new LettersPage(session_, data_, findChild<QAction *>(QStringLiteral("EditName")), pages);
    pages->addTab(letters, session_.english ? QStringLiteral("Letters") : QStringLiteral("Briewe"));
    // The signal tells which sub-page was entered, not which was left, so both sets are locked
    // again.
    connect(pages, &QTabWidget::currentChanged, this, [this] {
        for (QCheckBox *box : clothingBoxes)
            box->setEnabled(false);
        for (QCheckBox *box : toolBoxes)
            box->setEnabled(false);
    });
    return pages;
}

// Ten boxes of item choices `first` + 1 .. `first` + 10, disabled until "Redigeer".
QWidget *PaySheetForm::issuedItemsPage(std::array<QCheckBox *, IssuedItemCount> &boxes,
                                       const std::array<QString, IssuedItemCount> &names, int first)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    for (int item = 1; item <= IssuedItemCount; ++item) {
        // `first` moves the tools past the clothing: item 3 on the tools page is choice 10 + 3 =
        // 13, which issuedItemField() turns into `Tool3`.
        const int choice = first + item;
        auto *box = new QCheckBox(names[item - 1], page);
        // The object name is also the field name: the click handler below writes to it and
        // showIssuedItems() reads from it, so a box can't be renamed freely.
        box->setObjectName(issuedItemField(choice));
        box->setEnabled(false);
        // `clicked` comes only from the user, unlike `toggled`. The setChecked() calls in
        // showIssuedItems() therefore don't write to the master when another employee is shown.
        connect(box, &QCheckBox::clicked, this, [this, box](bool issued) {
            run([&] {
                data_.employees.edit();
                data_.employees.field(box->objectName()).setBool(issued);
                data_.employees.post();
            });
            showCurrent();
        });
        auto *menu = new QMenu(box);
        const std::pair<const char *, bool> commands[] = {{"Tick according options", true},
                                                          {"Untick according options", false}};
        for (const auto &[caption, issued] : commands) {
            QAction *command = menu->addAction(QString::fromLatin1(caption));
            command->setObjectName(issued ? QStringLiteral("TickIssued")
                                          : QStringLiteral("UntickIssued"));
            // `choice` and `issued` are copied because the loop variables are gone by the time the
            // command runs. The choice goes into the session first, since markIssuedChoice() takes
            // it from there.
            connect(command, &QAction::triggered, this, [this, choice, issued = issued] {
                session_.issueItemChoice = choice;
                markIssuedChoice(issued);
            });
        }
        // This policy makes Qt send the signal connected below, whose position is relative to the
        // box and has to be mapped to the screen. A disabled box gets no such event, so the menu
        // too waits for "Redigeer".
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [box, menu](const QPoint &at) { menu->popup(box->mapToGlobal(at)); });
        // Fills five rows downwards, then the second column: item 5 lands at row 4, column 0, and
        // item 6 at row 0, column 1.
        grid->addWidget(box, (item - 1) % 5, (item - 1) / 5);
        boxes[item - 1] = box;
    }
    layout->addLayout(grid);
    auto *edit = new QPushButton(QStringLiteral("Redigeer"), page);
    edit->setObjectName(first == 0 ? QStringLiteral("EditClothing") : QStringLiteral("EditTools"));
    // The array is captured by reference, so `boxes` must be a member of the form that outlives
    // the button, not a local of the caller.
    connect(edit, &QPushButton::clicked, this, [&boxes] {
        for (QCheckBox *box : boxes)
            box->setEnabled(true);
    });
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// The names of the clothing and the tools, each list stored onto its boxes,
// and the ranges of the pop-up menus.
QWidget *PaySheetForm::issuedNamesPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // Builds one column of names with its store button. The heading also forms the object names of
    // the edits, with the item number from 1 after it.
    const auto namesColumn = [this, page, grid](int column, const QString &heading,
                                                const QString &store,
                                                std::array<QString, IssuedItemCount> &names,
                                                std::array<QCheckBox *, IssuedItemCount> &boxes) {
        grid->addWidget(new QLabel(heading, page), 0, column);
        std::array<QLineEdit *, IssuedItemCount> edits{};
        for (int item = 0; item < IssuedItemCount; ++item) {
            edits[item] = new QLineEdit(names[item], page);
            edits[item]->setObjectName(heading + QString::number(item + 1));
            grid->addWidget(edits[item], 1 + item, column);
        }
        auto *button = new QPushButton(store, page);
        // `edits` is a local array and is copied into the handler, while `names` and `boxes` refer
        // to the settings and the form's own boxes. Until the button is clicked, typed names
        // change neither of them. The boxes must have been created by then.
        connect(button, &QPushButton::clicked, this, [edits, &names, &boxes] {
            for (int item = 0; item < IssuedItemCount; ++item) {
                names[item] = edits[item]->text();
                boxes[item]->setText(names[item]);
            }
        });
        grid->addWidget(button, 1 + IssuedItemCount, column);
    };
    namesColumn(0, QStringLiteral("Beskermende klere - beskrywing"), QStringLiteral("&Stoor"),
                life_.settings.clothing, clothingBoxes);
    namesColumn(1, QStringLiteral("Gereedskap - beskrywing"), QStringLiteral("S&toor"),
                life_.settings.tools, toolBoxes);
    grid->addWidget(new QLabel(QStringLiteral("Opsies vir regskliek menu's"), page), 0, 2, 1, 2);
    int row = 1;
    // Each edit is bound to its company field, the same four fields markIssuedItem() filters by.
    // Rows start at 1, below the heading that spans both columns.
    for (const auto &[caption, field] : MenuRanges) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), page), row, 2);
        grid->addWidget(company_.lineEdit(QString::fromLatin1(field), page), row, 3);
        ++row;
    }
    // Row 0 holds the headings, rows 1 to 10 the names and row 11 the store buttons, so the empty
    // row 12 takes the spare height.
    grid->setRowStretch(2 + IssuedItemCount, 1);
    return page;
}

// The typed ranges are stored first.
void PaySheetForm::markIssuedChoice(bool issued)
{
    run([&] {
        // markIssuedItem() reads its ranges from the company table, not from the edits, so a range
        // just typed has to be posted before the call.
        company_.post();
        markIssuedItem(data_, session_.issueItemChoice, issued);
    });
    showCurrent();
}

// Each box shows its flag of the employee shown.
void PaySheetForm::showIssuedItems()
{
    Table &master = data_.employees;
    // With a closed or empty master every box is cleared and no field is read. The active test
    // must come first, as it guards the question after it.
    const bool hasRow = master.isActive() && !master.isEmpty();
    // Both arrays must already hold their boxes, so adminPage() has to run before this.
    for (const auto *boxes : {&clothingBoxes, &toolBoxes})
        for (QCheckBox *box : *boxes)
            box->setChecked(hasRow && master.field(box->objectName()).asBool());
}

} // namespace velder
