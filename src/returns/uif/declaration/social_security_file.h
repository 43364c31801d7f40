// The monthly Namibia social security file (the journal dialog's
// hidden "Bou SS lêer"), built like the UIF declaration file (uif_declaration_file.h)
// from the company record, the creator record "Skepper" and the employee
// master after the UIF processing has filled their figures, with its own
// layout: one "SSCR" line, one "SSCC" line per employee of the master (in its
// order) who is "Geregistreer", excluded or not, and one "SSCM" line whose
// totals and count are the sums of the "SSCC" lines written.  Fields are
// joined by "|" (which no text may then hold); text fields are quoted,
// numbers not; dates yyyymmdd, amounts dollars with two decimals and ".".
//
// The file takes the UIF file's name (the first eight digits of the
// employer's number, "." and the payroll id), so it replaces a UIF file of
// the same payroll id.  A file the office would reject (among others, one
// without the employer's number) is not written; "FOUTE.TXT" and the copy
// "SSExcelReport.csv" are written either way, all whole, Windows-1252 with
// CR LF, in the payroll folder.  The copy is the spreadsheet program's: its
// fields are joined by commas and marked as "wvfverslag.csv"'s are.  Then the totals and the number
// of "SSCC" lines go into FIRMA `TBBB`, `TBUIF`, `TUIF2` and `Aantal`.
#pragma once

#include "returns/uif/declaration/uif_declaration_file.h"

namespace velder {

extern const QString SocialSecurityCopyName; // "SSExcelReport.csv"

// The file's full path: the payroll folder, the first eight digits of
// `employerNumber` zero-filled to eight, "." and the payroll id.
QString socialSecurityFileName(const QString &payrollFolder, const QString &employerNumber,
                               const QString &suffix);

// Writes the file for the pay month `payMonth` (yyyymm) under the payroll id
// `suffix`, which is kept in "VERWERK.INI" first.  Uses company, payrollCreator and
// employees and leaves the master on its first row.  Raises Error when a file
// cannot be written.
UifDeclarationFile writeSocialSecurityFile(Session &session, DataModule &data,
                                           const QString &payMonth, const QString &suffix);

} // namespace velder
