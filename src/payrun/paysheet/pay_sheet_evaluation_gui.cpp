// The function panel's page "Evaluering": the eleven ratings of the employee
// master row linked to the pay sheet, each a list from "Nog nie ge-evalueer"
// (0) to "Goed" (5), and their average.  The lists stay grey and disabled
// until "Redigeer" and lock again when the page is left; choosing an item
// stores the row at once.
#include "payrun/paysheet/pay_sheet_form.h"

#include "data/data_module.h"
#include "platform/db/table/field.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/form_pieces_gui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The lists in the page's order: field and caption.
const std::pair<const char *, const char *> RatingLists[] = {
    {"Bekwaamheid", "Bekwaamheid"},   {"Gedrag", "Gedrag"},
    {"Kwaliteit", "Kwaliteit werk"},  {"Werktempo", "Werktempo"},
    {"Netheid", "Netheid"},           {"Teenwoordig", "Teenwoordigheid"},
    {"Houding", "Houding"},           {"Lojaliteit", "Lojaliteit"},
    {"Fisiek", "Fisieke toestand"},   {"Geestes", "Geestes toestand"},
    {"Betroubaar", "Betroubaarheid"},
};

const char *const Ratings[] = {"Nog nie ge-evalueer", "Swak",        "Ondergemiddeld",
                               "Gemiddeld",           "Bogemiddeld", "Goed"};

} // namespace

QWidget *PaySheetForm::evaluationPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *person = new QHBoxLayout;
    person->addWidget(sideNavigator(page));
    const std::pair<const char *, const char *> personFields[] = {
        {"Nommer", "EvaluationNumber"}, {"Van & voorletters", "EvaluationName"}};
    for (const auto &[field, name] : personFields) {
        QLabel *shown = master_.display(QString::fromLatin1(field), page);
        shown->setObjectName(QString::fromLatin1(name));
        person->addWidget(shown);
    }
    person->addStretch();
    layout->addLayout(person);
    auto *lists = new QFormLayout;
    QStringList ratings;
    for (const char *rating : Ratings)
        ratings.append(QString::fromLatin1(rating));
    for (const auto &[field, caption] : RatingLists) {
        auto *list = new QComboBox(page);
        const QString name = QString::fromLatin1(field);
        list->setObjectName(name);
        list->addItems(ratings);
        connect(list, &QComboBox::activated, this, [this, name](int rating) {
            run([&] {
                data_.employees.edit();
                data_.employees.field(name).setInteger(rating);
                data_.employees.post();
            });
            showCurrent();
        });
        lists->addRow(QString::fromLatin1(caption), list);
        ratingBoxes.append(list);
    }
    QLabel *average = master_.display(QStringLiteral("evalpunt"), page, [](const Field &value) {
        return QString::number(value.asFloat(), 'f', 1);
    });
    lists->addRow(QStringLiteral("Gemiddeld - totaal uit 5"), average);
    layout->addLayout(lists);
    auto *edit = new QPushButton(QStringLiteral("Redigeer"), page);
    edit->setObjectName(QStringLiteral("EditRatings"));
    connect(edit, &QPushButton::clicked, this, [this] { unlockRatings(true); });
    layout->addWidget(edit, 0, Qt::AlignLeft);
    addExportButton(page, PayDataExport::Evaluation);
    layout->addStretch();
    unlockRatings(false);
    return page;
}

// Each list shows its field of the master row; nothing without one.
void PaySheetForm::loadRatings()
{
    Table &master = data_.employees;
    const bool hasRow = master.isActive() && !master.isEmpty();
    for (QComboBox *list : ratingBoxes) {
        int shown = -1;
        if (hasRow)
            if (const Field rating = master.field(list->objectName()); !rating.isNull())
                shown = int(rating.asInteger());
        list->setCurrentIndex(shown);
    }
}

void PaySheetForm::unlockRatings(bool editing)
{
    setListsWritable(ratingBoxes, editing, QStringLiteral("lightgray"));
}

} // namespace velder
