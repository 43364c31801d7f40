// The refusals the bundle operations share.
#include "capture/piecework/bundle_refusals.h"

#include "data/formdata.h"

namespace velder {

bool bundlePosted(TFormdata &data)
{
    return data.TablePWMain.field(QStringLiteral("Posted")).asBool();
}

std::optional<QString> refuseBundleWork(TFormdata &data)
{
    if (data.TablePWMain.isEmpty())
        return QStringLiteral("There is no bundle.");
    if (bundlePosted(data))
        return QStringLiteral("Bundle has been posted before.");
    if (data.TablePWDetail.isEmpty())
        return QStringLiteral("Bundle has no workers.");
    return std::nullopt;
}

} // namespace velder
