// The UIF's rules on the fields of a declaration that the bare field writers
// do not know: the employer's UIF reference, the employee's identity, his
// service status and his reason for not contributing.  Each fault is one line
// of the error log "FOUTE.TXT" naming the field (a label beginning "Verwerp
// agv") and the employee, and it rejects the declaration, so that no file the
// UIF would refuse is written.
#pragma once

#include <QString>

namespace velder {

class ErrorLog;
struct FieldContext;

// The reference as the file carries it: nine digits, or what was typed when
// it is no sound reference, which is then a fault of its own.
QString checkedUifReference(ErrorLog &log, const FieldContext &who, const QString &uifNumber);

// The identity number field: a valid South African identity number's
// thirteen digits (blanks and hyphens between them dropped), else empty.  An
// employee without one is declared by his other (passport) number; one with
// neither, or with an identity number that is not valid, is a fault.
QString checkedIdNumber(ErrorLog &log, const FieldContext &who, const QString &idNumber,
                        const QString &passport);

// The two-digit service status, empty when it is none of the UIF's (a fault).
QString checkedServiceStatus(ErrorLog &log, const FieldContext &who, const QString &status);

// The two-digit reason for not contributing: empty for a contributor, one of
// "01" to "06" for anyone else; a non-contributor without one is a fault.
QString checkedReasonCode(ErrorLog &log, const FieldContext &who, const QString &reason,
                          bool contributes);

} // namespace velder
