// The employer record's rows and its writing.
#include "returns/sars/employer_record.h"

#include "platform/db/table.h"

namespace velder {

namespace {

using EmployerRow = SarsFieldRow<EmployerSource>;

// The name the file gives as payroll software and package.
const QString SoftwareName = QStringLiteral("Velder Lone");

QString payeReference(const EmployerSource &source)
{
    return source.payeReference;
}

QString employerTaxYear(const EmployerSource &source)
{
    return source.taxYear;
}

QString reconPeriod(const EmployerSource &source)
{
    return source.reconPeriod;
}

QString software(const EmployerSource &)
{
    return SoftwareName;
}

// The certificate file is a test or a live one as the creator says.
QString indicator(const EmployerSource &source)
{
    if (source.kind == SarsFileKind::Registration)
        return QStringLiteral("LIVE");
    return source.creator->field("Indikator").asString();
}

bool certificateFile(const EmployerSource &source)
{
    return source.kind == SarsFileKind::Certificate;
}

template <const char *Field>
QString creatorField(const EmployerSource &source)
{
    return source.creator->field(Field).asString();
}

constexpr char Kontakpersoon[] = "Kontakpersoon",
               Telefoon[] = "Telefoon";

constexpr auto employerYes = &always<EmployerSource>;
using enum SarsWriter;

// Fields without a value function are the company record's.
const EmployerRow Rows[] = {
    {.code = u"2010", .field = "FirmaNaam", .width = 90, .required = employerYes},
    {.code = u"2015", .value = indicator, .width = 4, .required = employerYes},
    {.code = u"2020", .value = payeReference, .writer = VNPresies, .width = 10, .required = employerYes,
     .invalidReference = "2020 - PAYE REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2022", .field = "SDLRefNo", .width = 10,
     .invalidReference = "2022 - SDL REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2024", .field = "UIFRefNo", .width = 10,
     .invalidReference = "2024 - UIF REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2025", .value = creatorField<Kontakpersoon>, .width = 50, .required = employerYes},
    {.code = u"2036", .value = creatorField<Kontakpersoon>, .width = 50, .required = employerYes},
    {.code = u"2038", .field = "Position", .width = 30, .required = employerYes},
    {.code = u"2026", .value = creatorField<Telefoon>, .width = 11, .required = employerYes},
    {.code = u"2040", .field = "Fax", .width = 11, .required = employerYes},
    {.code = u"2027", .field = "Epos", .width = 70},
    {.code = u"2028", .value = software, .width = 12},
    {.code = u"2029", .value = software, .width = 12},
    {.code = u"2030", .value = employerTaxYear, .writer = VNPresies, .width = 4,
     .condition = certificateFile, .required = employerYes},
    {.code = u"2031", .value = reconPeriod, .writer = VN, .width = 6, .condition = certificateFile,
     .required = employerYes},
    {.code = u"2082", .field = "SIC", .width = 5, .required = employerYes},
    {.code = u"2037", .field = "Diplomatic", .width = 1, .required = employerYes},
    {.code = u"2061", .field = "ComplexNo", .width = 8},
    {.code = u"2062", .field = "Complex", .width = 26},
    {.code = u"2063", .field = "Adreslyn1", .width = 8},
    {.code = u"2064", .field = "Adreslyn2", .width = 26, .required = employerYes},
    {.code = u"2065", .field = "Adreslyn3", .width = 33},
    {.code = u"2066", .field = "Adreslyn4", .width = 21, .required = employerYes},
    {.code = u"2080", .field = "Poskode", .writer = VNPresies, .width = 4, .required = employerYes},
    {.code = u"2081", .field = "Diplomatiek", .width = 2, .required = employerYes},
};

} // namespace

QString EmployerSource::text(const char *field) const
{
    return company->field(field).asString();
}

std::span<const SarsFieldRow<EmployerSource>> employerRows()
{
    return Rows;
}

EmployerRecord writeEmployerRecord(Table &company, Table &creator, const QString &reconPeriod,
                                   ErrorLog &log, bool eng, SarsFileKind kind)
{
    EmployerSource source{&company, &creator, reconPeriod,
                          wholeNumberText(company.field("LBSnommer")),
                          wholeNumberText(company.field("Belastingjaar")), kind};
    FieldContext who;
    who.eng = eng;
    SarsRecord record;
    writeFields(employerRows(), source, log, who, record);
    EmployerRecord written;
    written.line = record.finish();
    written.codeSum = record.codeSum();
    written.sdlReference = !company.field("SDLRefNo").asString().isEmpty();
    written.uifReference = !company.field("UIFRefNo").asString().isEmpty();
    written.certificateBase =
        source.payeReference + source.taxYear + reconPeriod.mid(4, 2) + QStringLiteral("000000");
    return written;
}

} // namespace velder
