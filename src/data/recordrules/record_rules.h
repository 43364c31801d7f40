// The data module's other record rules: employee, company, period, posted pay
// sheet, history filter, job title, activity, duty, contract, SARS code,
// hours, register, piecework, declaration and ETI views.
#pragma once

namespace velder {

class DataModule;

void installRecordRules(DataModule &data);

} // namespace velder
