// "Enroll List to VELDER LONE": every person of the scanned-ID list becomes
// an employee under his row's payroll number, with the page's common choices,
// written as the add-employee wizard writes a person.
//
// The choices are checked as the wizard checks its pages, and the numbers by
// the list's check, before anything is written; the whole list is then
// written in one transaction, so a failure at any person leaves nobody
// enrolled.  The list keeps its rows.  The caller keeps idScans and the
// employee master open.
#pragma once

namespace velder {

class DataModule;
struct NewEmployeeChoices;

void enrollScannedList(DataModule &data, const NewEmployeeChoices &choices);

} // namespace velder
