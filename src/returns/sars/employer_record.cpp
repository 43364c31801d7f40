// The employer record's rows and its writing.
#include "returns/sars/employer_record.h"

#include "platform/db/table/table.h"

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
    return source.creator->field("Indikator").asString();
}

QString live(const EmployerSource &)
{
    return QStringLiteral("LIVE");
}

QString currency(const EmployerSource &)
{
    return QStringLiteral("ZAR");
}

QString tradeClass(const EmployerSource &source)
{
    const Field trade = source.company->field("TradeClass");
    return trade.isNull() ? QString()
                          : QString::number(trade.asInteger()).rightJustified(4, QLatin1Char('0'));
}

template <const char *Field> QString creatorField(const EmployerSource &source)
{
    return source.creator->field(Field).asString();
}

constexpr char Kontakpersoon[] = "Kontakpersoon", Telefoon[] = "Telefoon";

constexpr auto employerYes = &always<EmployerSource>;
constexpr unsigned EmployerInNewFiles =
    writtenIn(SarsFileKind::Certificate, SarsFileKind::Registration);
constexpr unsigned EmployerInOlderFiles =
    writtenIn(SarsFileKind::OldRegistration, SarsFileKind::CertificateLayout);

// Fields without a value function are the company record's.
const EmployerRow Rows[] = {
    {.code = u"2010", .field = "FirmaNaam", .width = 90, .required = employerYes},
    {.code = u"2015", .value = indicator, .width = 4, .required = employerYes},
    {.code = u"2020",
     .value = payeReference,
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 10,
     .required = employerYes,
     .invalidReference = "2020 - PAYE REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2022",
     .field = "SDLRefNo",
     .width = 10,
     .invalidReference = "2022 - SDL REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2024",
     .field = "UIFRefNo",
     .width = 10,
     .invalidReference = "2024 - UIF REFERENCE NUMBER OF EMPLOYER IS INVALID"},
    {.code = u"2025", .value = creatorField<Kontakpersoon>, .width = 50, .required = employerYes},
    {.code = u"2036",
     .value = creatorField<Kontakpersoon>,
     .width = 50,
     .required = employerYes,
     .files = EmployerInNewFiles},
    {.code = u"2038",
     .field = "Position",
     .width = 30,
     .required = employerYes,
     .files = EmployerInNewFiles},
    {.code = u"2026", .value = creatorField<Telefoon>, .width = 11, .required = employerYes},
    {.code = u"2040",
     .field = "Fax",
     .width = 11,
     .required = employerYes,
     .files = EmployerInNewFiles},
    {.code = u"2027", .field = "Epos", .width = 70},
    {.code = u"2028", .value = software, .width = 12},
    {.code = u"2029", .value = software, .width = 12, .files = EmployerInNewFiles},
    {.code = u"2030",
     .value = employerTaxYear,
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 4,
     .required = employerYes,
     .files = writtenIn(SarsFileKind::Certificate)},
    {.code = u"2031",
     .value = reconPeriod,
     .writer = SarsWriter::CodeAndNumber,
     .width = 6,
     .required = employerYes,
     .files = writtenIn(SarsFileKind::Certificate)},
    {.code = u"2082",
     .field = "SIC",
     .width = 5,
     .required = employerYes,
     .files = writtenIn(SarsFileKind::Certificate, SarsFileKind::Registration,
                        SarsFileKind::CertificateLayout)},
    {.code = u"2083",
     .value = currency,
     .width = 3,
     .required = employerYes,
     .files = writtenIn(SarsFileKind::CertificateLayout)},
    {.code = u"2035",
     .value = tradeClass,
     .writer = SarsWriter::CodeAndNumber,
     .width = 4,
     .required = employerYes,
     .files = EmployerInOlderFiles},
    {.code = u"2037",
     .field = "Diplomatic",
     .width = 1,
     .required = employerYes,
     .files = EmployerInNewFiles},
    {.code = u"2061", .field = "ComplexNo", .width = 8},
    {.code = u"2062", .field = "Complex", .width = 26},
    {.code = u"2063", .field = "Adreslyn1", .width = 8},
    {.code = u"2064", .field = "Adreslyn2", .width = 26, .required = employerYes},
    {.code = u"2065", .field = "Adreslyn3", .width = 33},
    {.code = u"2066", .field = "Adreslyn4", .width = 21, .required = employerYes},
    {.code = u"2080",
     .field = "Poskode",
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 4,
     .required = employerYes},
    {.code = u"2081",
     .field = "Diplomatiek",
     .width = 2,
     .required = employerYes,
     .files = EmployerInNewFiles},
};

// What the registration file and the two older files write otherwise.
const SarsFieldChanges<EmployerSource> EmployerChanges[] = {
    {.code = u"2015", .registration = {.value = live}, .certificateLayout = {.value = indicator}},
    {.code = u"2025", .oldRegistration = {.width = 30}, .certificateLayout = {.width = 30}},
    {.code = u"2061", .oldRegistration = {.width = 5}},
    {.code = u"2062", .oldRegistration = {.width = 25}},
    {.code = u"2063", .oldRegistration = {.width = 5}},
    {.code = u"2064", .oldRegistration = {.width = 25}},
    {.code = u"2065", .oldRegistration = {.width = 34}},
    {.code = u"2066", .oldRegistration = {.width = 23}},
};

} // namespace

QString EmployerSource::text(const char *field) const
{
    return company->field(field).asString();
}

std::span<const SarsFieldRow<EmployerSource>> employerRows(SarsFileKind kind)
{
    static const SarsRowsByKind<EmployerSource> rows =
        rowsOfEveryKind<EmployerSource>(Rows, EmployerChanges);
    return rows[std::size_t(kind)];
}

EmployerRecord writeEmployerRecord(Table &company, Table &creator, const QString &reconPeriod,
                                   ErrorLog &log, bool eng, SarsFileKind kind)
{
    EmployerSource source{&company, &creator, reconPeriod,
                          company.field("LBSnommer").asString().trimmed(),
                          wholeNumberText(company.field("Belastingjaar"))};
    FieldContext who;
    who.eng = eng;
    SarsRecord record;
    writeFields(employerRows(kind), source, log, who, record);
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
