// LoadSignature: the employer's signature picture the landscape UI-19 forms
// print (`signature`), read afresh each time the journal dialog shows.
#pragma once

#include <QByteArray>
#include <QString>

namespace velder {

struct EmployerSignature {
    QByteArray picture; // the picture file's bytes
    bool used = false;  // print the picture and the print date
};

// From the payroll's signature settings in `folder` (signatureFolder): the
// picture only when UseSignature is true and its file can be read; otherwise
// no picture and Use false.
EmployerSignature loadSignature(const QString &folder);

} // namespace velder
