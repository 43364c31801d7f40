// The reason code of an IT3(a) (4150, a certificate without employees' tax)
// judged as SARS judges it: a value from 1 to 9, a zero before it allowed,
// each only in the years of assessment and beside the certificate lines
// SARS ties it to.  1 has not been valid since 2003.
#pragma once

#include "returns/sars/certificate_record.h"

#include <QString>
#include <vector>

namespace velder {

enum class ReasonVerdict {
    Accepted,
    Missing,     // empty, "00" or no reason code at all
    NotAccepted, // a reason code SARS refuses for this certificate
};

// `reason` is the first two characters of the employee's `RedeKode`.
ReasonVerdict judgeReasonCode(const QString &reason, int yearOfAssessment,
                              const std::vector<CertificateLine> &lines);

} // namespace velder
