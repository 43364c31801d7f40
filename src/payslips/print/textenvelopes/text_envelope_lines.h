// The standard lines of the text pay envelopes, in English or Afrikaans by the
// run's language.  Texts are cut to their widths here: names, titles and the
// message to 60, dates to 12, descriptions to 15; the contact, address and
// hours lines are composed whole and then cut to 60.  A number longer than its
// field widens the line (see text_line_pieces.h).
#pragma once

#include "payslips/print/textenvelopes/text_envelope_values.h"

#include <QString>

namespace velder {

// The three envelope formats: "A5 Teksstaat", "A5 Ure Koevert", "A6 Teksstaat".
enum class TextEnvelopeFormat { A5, A5Hours, A6 };

// The one customer whose A5 envelopes print a day rate in place of the leave.
inline constexpr char16_t DayRateCompany[] = u"GRUMVALDIK BOERDERYE";

QString titleLine(const TextEnvelopeValues &values, bool english);
QString nameLine(const TextEnvelopeValues &values);
QString a6NameLine(const TextEnvelopeValues &values);
QString periodLine(const TextEnvelopeValues &values, bool english);
QString workTeamLine(const TextEnvelopeValues &values, bool english);
QString ruleLine();
QString columnHeading(bool english, bool balances);
// Account line k, 1..10.
QString accountLine(const TextEnvelopeValues &values, int k, bool balances);
QString firstTotalsLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english);
QString secondTotalsLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english);
// The A5 formats' line under the totals.
QString netLine(const TextEnvelopeValues &values, const TextEnvelopeOptions &options);
QString messageLine(const TextEnvelopeValues &values);
QString contactLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english);
QString addressLine(const TextEnvelopeValues &values, bool english);
QString hoursLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english);

// The day rate of the customer's net line: nine hours to the day.
Money dayRate(const TextEnvelopeValues &values);

} // namespace velder
