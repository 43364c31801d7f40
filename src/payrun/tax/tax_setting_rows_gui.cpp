// The tax settings' rows.
#include "payrun/tax/tax_setting_rows_gui.h"

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>

namespace velder {

void addTaxSettingRows(QFormLayout *form, FieldEditors &company, Prompt &prompt, QWidget *parent)
{
    form->addRow(QStringLiteral("BelastingTabelle"),
                 company.comboBox(QStringLiteral("BelastingTabelle"),
                                  {QStringLiteral("R.S.A."), QStringLiteral("Namibia"),
                                   QStringLiteral("Swaziland")},
                                  parent));
    form->addRow(
        QStringLiteral("Belastingjaar"),
        company.comboBox(QStringLiteral("Belastingjaar"),
                         {QStringLiteral("2022"), QStringLiteral("2023"), QStringLiteral("2024"),
                          QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")},
                         parent));
    form->addRow(QStringLiteral("BetaalPeriode"),
                 company.comboBox(QStringLiteral("BetaalPeriode"),
                                  {QStringLiteral("Jaarliks"), QStringLiteral("Maandeliks"),
                                   QStringLiteral("Vier Weekliks"), QStringLiteral("Drie Weekliks"),
                                   QStringLiteral("Twee Weekliks"), QStringLiteral("Weekliks"),
                                   QStringLiteral("Daagliks")},
                                  parent));
    auto *navigator = new NavigatorWidget(
        {NavigatorButton::First, NavigatorButton::Post, NavigatorButton::Cancel}, parent);
    navigator->onPress(NavigatorButton::First, [&company, &prompt] {
        showingErrors(prompt, [&company] { company.first(); });
    });
    navigator->onPress(NavigatorButton::Post, [&company, &prompt] {
        showingErrors(prompt, [&company] { company.post(); });
    });
    navigator->onPress(NavigatorButton::Cancel, [&company] { company.cancel(); });
    form->addRow(navigator);
}

} // namespace velder
