// Changing the sliding-scale method.
#include "capture/piecework/sliding_scale.h"

#include "data/formdata.h"
#include "platform/prompt/prompt.h"

namespace velder {

int storedSlidingScale(TFormdata &data)
{
    const Field method = data.TablePWMain.field(QStringLiteral("SlidingScale"));
    return method.isNull() ? -1 : int(method.asInteger());
}

int changeSlidingScale(Prompt &prompt, TFormdata &data, int chosen)
{
    Table &bundles = data.TablePWMain;
    if (bundles.isEmpty() || chosen == storedSlidingScale(data))
        return storedSlidingScale(data);
    if (prompt.ask(QStringLiteral("Change sliding scale?"), QuestionKind::Confirmation,
                   Buttons::YesNo) == Answer::Yes) {
        bundles.edit();
        bundles.field(QStringLiteral("SlidingScale")).setInteger(chosen);
        bundles.post();
    }
    return storedSlidingScale(data);
}

} // namespace velder
