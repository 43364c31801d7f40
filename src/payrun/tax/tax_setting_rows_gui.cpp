// The tax settings' rows.
#include "payrun/tax/tax_setting_rows_gui.h"

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/taxtables/tax_table.h"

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
    form->addRow(QStringLiteral("Belastingjaar"),
                 company.comboBox(QStringLiteral("Belastingjaar"), taxYearChoices(), parent));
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
