// `printPort`: the printer port a print straight to a port goes to, chosen by
// two questions, "Print to LPT1 ?" and then "Print to LPT2 ?".  Each print
// says in its own words that No to both prints nothing.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class Prompt;

// "LPT1" or "LPT2"; nothing when both questions were answered No.
std::optional<QString> askPrintPort(Prompt &prompt, bool english);

} // namespace velder
