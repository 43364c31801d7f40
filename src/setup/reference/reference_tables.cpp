// The five reference tables' descriptions.
#include "setup/reference/reference_tables.h"

#include "data/data_module.h"

namespace velder {

namespace {

using Input = ReferenceField::Input;

ReferenceField textField(const char *field, const char *column, const char *label)
{
    return {QString::fromLatin1(field), QString::fromLatin1(column), QString::fromLatin1(label)};
}

const ReferenceField DescriptionField = textField("Omskrywing", "Description", "Description: ");

} // namespace

const ReferenceTable &workGroupsTable()
{
    static const ReferenceTable table{
        QStringLiteral("Work Groups"),
        &DataModule::workgroups,
        {textField("Werkspan", "Work Group", "Work Group: ")},
        QStringLiteral("Delete Work Group : "),
        {},
        {QStringLiteral("Each worker must be linked to a WORK GROUP. Pay slips and attendance "
                        "registers are printed per work group.")}};
    return table;
}

const ReferenceTable &banksTable()
{
    static const ReferenceTable table{
        QStringLiteral("Banks"),
        &DataModule::banks,
        {textField("Bank", "Bank", "Bank: ")},
        QStringLiteral("Delete Bank : "),
        {},
        {QStringLiteral("Setup of Banks."),
         QStringLiteral("Workers paid by BANK TRANSFER must be linked to a bank.")}};
    return table;
}

const ReferenceTable &gradesTable()
{
    static const ReferenceTable table{
        QStringLiteral("Grades"),
        &DataModule::grades,
        {textField("Gradering", "Grade", "Grade: "), DescriptionField},
        QStringLiteral("Delete Grade : "),
        {},
        {QStringLiteral("Optional field."),
         QStringLiteral("Grade your Workers. Examples: Schooled, Unschooled, Half Schooled")}};
    return table;
}

const ReferenceTable &departmentsTable()
{
    static const ReferenceTable table{
        QStringLiteral("Departments"),
        &DataModule::departments,
        {textField("Departement", "Department", "Department: ")},
        QStringLiteral("Delete Department : "),
        {},
        {QStringLiteral("Optional field."),
         QStringLiteral(
             "Costing can be done per Department. Examples: Production, Admin, Labour, etc.")}};
    return table;
}

const ReferenceTable &jobTitlesTable()
{
    static const ReferenceTable table{
        QStringLiteral("Job Titles"),
        &DataModule::jobTitles,
        {textField("Posbenaming", "Job Title", "Job Title: "),
         {QStringLiteral("Ure"), QStringLiteral("Days or Hours per Pay Period"),
          QStringLiteral("Days or Hours per Pay Period: "), Input::Number},
         {QStringLiteral("Uurtarief"), QStringLiteral("Daily or Hourly rate"),
          QStringLiteral("Daily or Hourly rate: "), Input::Number, GridColumn::Shown::Amount},
         {DescriptionField.field, DescriptionField.column, DescriptionField.label, Input::Memo}},
        QStringLiteral("Delete Job Title : "),
        QStringLiteral("Verify the figures in the second and third fields."),
        {}};
    return table;
}

} // namespace velder
