// Changing the sliding-scale method.
#include "capture/piecework/bundles/sliding_scale.h"

#include "data/data_module.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Reads the current bundle's sliding-scale number and, after a confirmation, writes a new one.
// Both functions answer with what the table holds, so a refused change comes back as the old value
// and the caller can show the result as it is.
int storedSlidingScale(DataModule &data)
{
    const Field method = data.pieceworkBundles.field(QStringLiteral("SlidingScale"));
    return method.isNull() ? -1 : int(method.asInteger());
}

int changeSlidingScale(Prompt &prompt, DataModule &data, int chosen)
{
    Table &bundles = data.pieceworkBundles;
    // Without a bundle, or with the stored method chosen again, there is nothing to ask.
    if (bundles.isEmpty() || chosen == storedSlidingScale(data))
        return storedSlidingScale(data);
    if (askDefaultNo(prompt, QStringLiteral("Change sliding scale?"), QuestionKind::Confirmation) ==
        Answer::Yes) {
        bundles.edit();
        bundles.field(QStringLiteral("SlidingScale")).setInteger(chosen);
        bundles.post();
    }
    return storedSlidingScale(data);
}

} // namespace velder
