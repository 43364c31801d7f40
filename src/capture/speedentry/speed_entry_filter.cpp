// The speed entries' filter and orders.
#include "capture/speedentry/speed_entry_filter.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

Filter speedEntryFilter(const SpeedFilterChoice &choice, Prompt &prompt, bool eng)
{
    Filter filter;
    const auto add = [&filter](const QString &field, const QVariant &value) {
        filter.andWhere(field, Filter::Equal, value);
    };
    if (choice.workGroup)
        add(QStringLiteral("Werkspan"), *choice.workGroup);
    if (choice.payGroup) {
        bool whole = false;
        const int group = choice.payGroup->trimmed().toInt(&whole);
        if (whole)
            add(QStringLiteral("BetaalGrp"), group);
        else
            prompt.error(pick(eng, NotAWholeNumber, NotAWholeNumberEnglish));
    }
    if (choice.sex)
        add(QStringLiteral("Geslag"), *choice.sex);
    if (choice.jobTitle)
        add(QStringLiteral("Posnaam"), *choice.jobTitle);
    if (choice.payStatus)
        add(QStringLiteral("Betaal"), *choice.payStatus);
    return filter;
}

void applySpeedEntryFilter(DataModule &data, const SpeedFilterChoice &choice, Prompt &prompt,
                           Progress *progress)
{
    const Filter filter = speedEntryFilter(choice, prompt, data.session().english);
    if (filter.isEmpty()) {
        for (Table *table : {&data.paySheet, &data.employees}) {
            table->setFiltered(false);
            table->setFilter({});
        }
    } else {
        data.paySheet.setFilter(filter);
        data.paySheet.setFiltered(true);
    }
    numberSpeedEntries(data, progress);
}

void sortSpeedEntries(DataModule &data, const QString &index, Progress *progress)
{
    data.paySheet.setIndexName(index);
    numberSpeedEntries(data, progress);
}

} // namespace velder
