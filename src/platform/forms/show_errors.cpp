// Turning a failed step into a message.
#include "platform/forms/show_errors.h"

#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

int failuresTold = 0; // the messages open now, one inside another

struct Telling {
    Telling() { ++failuresTold; }
    ~Telling() { --failuresTold; }
    Telling(const Telling &) = delete;
    Telling &operator=(const Telling &) = delete;
};

} // namespace

bool tellingFailure()
{
    return failuresTold > 0;
}

void tellFailure(Prompt &prompt, const QString &text)
{
    const Telling telling;
    prompt.error(text);
}

bool showingErrors(Prompt &prompt, const std::function<void()> &step)
{
    if (tellingFailure())
        return false;
    try {
        step();
        return true;
    } catch (const Error &error) {
        tellFailure(prompt, error.message());
    } catch (const Abort &) {
        // The rule chose to say nothing.
    }
    return false;
}

} // namespace velder
