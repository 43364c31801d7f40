// Turning a failed step into a message.
#include "platform/forms/show_errors.h"

#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool showingErrors(Prompt &prompt, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const Error &error) {
        prompt.error(error.message());
    } catch (const Abort &) {
        // The rule chose to say nothing.
    }
    return false;
}

} // namespace velder
