// The descriptions of the SARS field codes, as the error log quotes them.
#include "returns/sars/fields/sars_code_descriptions.h"

#include <QByteArray>
#include <unordered_map>

namespace velder {

namespace {

// Verbatim, including the cut-off text of 3215 and the "?" of 3218.
constexpr SarsCodeText codeTexts[] = {
    {"2010", "Trading name of employer / Besigheid of Boerdery se naam"},
    {"2015", "TEST or LIVE submission indicator"},
    {"2020", "The reference number of the employer"},
    {"2022", "Skills Development Levy reference number of the Employer"},
    {"2024", "UIF Reference Number"},
    {"2025", "Employer Contact Person"},
    {"2026", "Employer Contact Number"},
    {"2027", "Employer E-mail address"},
    {"2028", "Payroll Software"},
    {"2030", "Transaction Year"},
    {"2031", "Period of Reconciliation"},
    {"2035", "Employer Trade Classification"},
    {"2061", "Employer Physical Address: Unit Number"},
    {"2062", "Employer Physical Address: Complex"},
    {"2063", "Employer Physical Address: Street Number"},
    {"2064", "Employer Physical Address: Street / Name of Farm"},
    {"2065", "Employer Physical Address: Suburb / District"},
    {"2066", "Employer Physical Address: City / Town"},
    {"2080", "Employer Physical Address: Postal Code"},
    {"3010", "Certificate Number"},
    {"3015", "Type of Certificate"},
    {"3020", "Nature of Person"},
    {"3025", "Year of Assessment"},
    {"3030", "Employee surname or trading name"},
    {"3040", "First Two Names"},
    {"3050", "Initials"},
    {"3060", "Identity number"},
    {"3070", "Passport number"},
    {"3075", "Country of Issue"},
    {"3080", "Date of birth"},
    {"3100", "Income tax reference number"},
    {"3125", "Employee contact E-mail"},
    {"3135", "Employee Home Tel No"},
    {"3136", "Employee Bus Tel No"},
    {"3137", "Employee Fax No"},
    {"3138", "Employee Cell No"},
    {"3144", "Employee Address Details - Business: Unit Number"},
    {"3145", "Employee Address Details - Business: Complex"},
    {"3146", "Employee Address Details - Business: Street Number"},
    {"3147", "Employee Address Details - Business: Street/Name of Farm"},
    {"3148", "Employee Address Details - Business: Suburb/District"},
    {"3149", "Employee Address Details - Business: City/Town"},
    {"3150", "Employee Address Details - Business: Postal Code"},
    {"3160", "Employee number"},
    {"3170", "Date Employed From"},
    {"3180", "Date Employed To"},
    {"3200", "Pay periods in year of assessment"},
    {"3210", "Pay periods worked"},
    {"3211", "Employee Address Details - Residential: Unit number"},
    {"3212", "Employee Address Details - Residential: Complex"},
    {"3213", "Employee Address Details - Residential: Street Number"},
    {"3214", "Employee Address Details - Residential: Street/Name of Farm"},
    {"3215", "Employee Address Details -"},
    {"3216", "Employee Address Details - Residential: City/Town"},
    {"3217", "Employee Address Details - Residential: Postal Code"},
    {"3218", "Mark here with an ?\"X\" if same as above or complete your Postal Address"},
    {"3221", "Employee Address Details - Postal: Line 1"},
    {"3222", "Employee Address Details - Postal: Line 2"},
    {"3223", "Employee Address Details - Postal: Line 3"},
    {"3229", "Employee Address Details - Postal: Postal Code"},
    {"3230", "Directive number"},
    {"3240", "Employee Bank Account Type"},
    {"3241", "Employee Bank Account Number"},
    {"3242", "Employee Bank Branch Number"},
    {"3243", "Employee Bank Name"},
    {"3244", "Employee Bank Branch Name"},
    {"3245", "Employee Account Holder Name"},
    {"3246", "Employee Account Holder Relationship"},
    {"3601", "Income received"},
    {"3696", "Non-taxable income"},
    {"3697", "Gross retirement funding income"},
    {"3698", "Gross non-retirement funding income"},
    {"4001", "Deductions / Contributions"},
    {"4497", "Total Deductions / Contributions"},
    {"4101", "SITE"},
    {"4102", "PAYE"},
    {"4115", "PAYE on retirement lump sum benefits"},
    {"4141", "Employee & Employer UIF Contribution"},
    {"4142", "Employer SDL Contribution"},
    {"4149", "Total Tax, SDL & UIF (employer and employee contribution)"},
    {"4150", "Reason code for IT3(a)"},
    {"6010", "Employer total number records"},
    {"6020", "Employer total code value"},
    {"6030", "Employer total amount"},
};

} // namespace

std::span<const SarsCodeText> sarsCodeTexts()
{
    return codeTexts;
}

QString sarsCodeDescription(const QString &code)
{
    // By number, made once: a file's findings name a description on almost
    // every line.  Only the four digits of a code read as its number.
    static const std::unordered_map<int, QString> descriptions = [] {
        std::unordered_map<int, QString> byCode;
        for (const SarsCodeText &entry : codeTexts)
            byCode.emplace(QByteArray(entry.code).toInt(), QString::fromLatin1(entry.text));
        return byCode;
    }();
    bool number = false;
    const int key = code.size() == 4 ? QStringView(code).toInt(&number) : 0;
    const auto found = number ? descriptions.find(key) : descriptions.end();
    return found == descriptions.end() ? QString() : found->second;
}

} // namespace velder
