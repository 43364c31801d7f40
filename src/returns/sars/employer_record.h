// The employer record of the SARS e-filing certificate file: its fields as a
// table of rows, and what the certificate records take from it.
#pragma once

#include "returns/sars/sars_record.h"

#include <span>

namespace velder {

class Table;

// What the employer rows read: the company record FIRMA, the certificate
// creator "Skepper" and the reconciliation period "yyyymm".
struct EmployerSource {
    Table *company = nullptr;
    Table *creator = nullptr;
    QString reconPeriod;
    QString payeReference; // `LBSnommer` as a whole number
    QString taxYear;       // `Belastingjaar` as a whole number
    SarsFileKind kind = SarsFileKind::Certificate;

    QString text(const char *field) const; // the company record's field
};

std::span<const SarsFieldRow<EmployerSource>> employerRows();

struct EmployerRecord {
    QString line;
    qint64 codeSum = 0;
    bool sdlReference = false; // 4142 lines only with one
    bool uifReference = false; // 4141 lines only with one
    // PAYE reference, tax year, return month and "000000": the start of
    // every certificate number (3010).
    QString certificateBase;
};

// Writes the record from the current company and creator rows; its findings
// go to the log.  The registration file is always "LIVE" and carries no tax
// year nor return month (2030, 2031).
EmployerRecord writeEmployerRecord(Table &company, Table &creator, const QString &reconPeriod,
                                   ErrorLog &log, bool eng,
                                   SarsFileKind kind = SarsFileKind::Certificate);

} // namespace velder
