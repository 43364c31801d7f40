// The certificate record's rows: each field's value, writer, width and its
// condition and required rules, in the order of the record.
#include "returns/sars/certificate_rows.h"

#include "platform/db/table/fields_by_name.h"

namespace velder {

namespace {

using Row = SarsFieldRow<CertificateSource>;

bool isNature(const CertificateSource &source, const char *natures)
{
    return QLatin1String(natures).contains(source.nature);
}

bool filled(const CertificateSource &source, const char *field)
{
    return !source.text(field).isEmpty();
}

bool southAfrican(const CertificateSource &source, const char *countryField)
{
    return source.text(countryField).toUpper() == u"ZA";
}

// The rules, each named after what it asks.
bool named(const CertificateSource &s)
{
    return isNature(s, "ABCMNR");
}
bool idRequired(const CertificateSource &s)
{
    return isNature(s, "R") || (isNature(s, "AC") && !filled(s, "Paspoortno"));
}
bool passportRequired(const CertificateSource &s)
{
    return isNature(s, "AC") && !filled(s, "ID nommer");
}
bool hasPassport(const CertificateSource &s)
{
    return filled(s, "Paspoortno");
}
bool asylumSeeker(const CertificateSource &s)
{
    return isNature(s, "M");
}
bool birthDateStands(const CertificateSource &s)
{
    return !s.birthDate.isEmpty() || asylumSeeker(s);
}
bool irp5(const CertificateSource &s)
{
    return s.certificate == u"IRP5";
}
bool etiMarked(const CertificateSource &s)
{
    return s.eti == u"Y" || s.eti == u"N";
}
bool etiClaimed(const CertificateSource &s)
{
    return s.eti == u"Y";
}
bool notPensioner(const CertificateSource &s)
{
    return !isNature(s, "N");
}
// Of suburb and city either will do.
bool noBusinessCity(const CertificateSource &s)
{
    return !filled(s, "BusCity");
}
bool noBusinessSuburb(const CertificateSource &s)
{
    return !filled(s, "BusSuburb");
}
bool noResidentialCity(const CertificateSource &s)
{
    return !filled(s, "ResCity");
}
bool noResidentialSuburb(const CertificateSource &s)
{
    return !filled(s, "ResSuburb");
}
bool businessPostal(const CertificateSource &s)
{
    return notPensioner(s) && southAfrican(s, "CountryCode");
}
bool numberRequired(const CertificateSource &s)
{
    return isNature(s, "BN");
}
bool residentialPostal(const CertificateSource &s)
{
    return notPensioner(s) && southAfrican(s, "CCodeRes");
}
bool careOf(const CertificateSource &s)
{
    return s.text("PostalisCO") == u"Y";
}
bool structure(const CertificateSource &s, char kind)
{
    return s.postalStructure == QLatin1Char(kind);
}
bool box(const CertificateSource &s)
{
    return structure(s, '2');
}
bool boxCountry(const CertificateSource &s)
{
    return box(s) && notPensioner(s);
}
bool boxPostal(const CertificateSource &s)
{
    return boxCountry(s) && southAfrican(s, "CCodePostal");
}
bool street(const CertificateSource &s)
{
    return structure(s, '3');
}
bool streetCountry(const CertificateSource &s)
{
    return street(s) && notPensioner(s);
}
bool streetPostal(const CertificateSource &s)
{
    return streetCountry(s) && southAfrican(s, "CCodeStreet");
}
bool unstructured(const CertificateSource &s)
{
    return structure(s, '4');
}
bool unstructuredCountry(const CertificateSource &s)
{
    return unstructured(s) && notPensioner(s);
}
bool unstructuredPostal(const CertificateSource &s)
{
    return unstructuredCountry(s) && southAfrican(s, "CCodePostal");
}
// Cash (0) and a foreign account (7) carry no bank details.
bool banked(const CertificateSource &s)
{
    return s.accountType != u"0" && s.accountType != u"7";
}

// The older files' rules.
bool namedOlder(const CertificateSource &s)
{
    return isNature(s, "ABCN");
}
bool initialsOlder(const CertificateSource &s)
{
    return isNature(s, "ABC") || (isNature(s, "N") && filled(s, "Volle voorname"));
}
bool idRequiredOlder(const CertificateSource &s)
{
    return isNature(s, "AC") && !filled(s, "Paspoortno");
}
// A nature-B employee stands with the country "ZNC", passport or not.
bool countryOfIssueOlder(const CertificateSource &s)
{
    return hasPassport(s) || isNature(s, "B");
}
bool birthDateOlder(const CertificateSource &s)
{
    return countryOfIssueOlder(s) || !s.birthDate.isEmpty();
}
bool birthDateLayout(const CertificateSource &s)
{
    return hasPassport(s) || !s.birthDate.isEmpty();
}
// The older postal scheme: `Postal3218` "X" is the residential address,
// `PostalisStreet` "Y" a street-form address and "N" a post office.
bool residential(const CertificateSource &s)
{
    return s.text("Postal3218") == u"X";
}
bool postalUnmarked(const CertificateSource &s)
{
    return !filled(s, "Postal3218");
}
bool postOffice(const CertificateSource &s)
{
    return !residential(s) && s.text("PostalisStreet") != u"Y";
}
bool postBox(const CertificateSource &s)
{
    return postOffice(s) && filled(s, "PostalisBox");
}
bool privateBag(const CertificateSource &s)
{
    return postOffice(s) && filled(s, "PostalisBag");
}
bool branch(const CertificateSource &s)
{
    return !residential(s) && s.text("PostalisStreet") == u"N";
}
bool boxNumber(const CertificateSource &s)
{
    return postOffice(s) && (s.text("PostalisBox") == u"X" || s.text("PostalisBag") == u"X");
}
bool streetForm(const CertificateSource &s)
{
    return !residential(s) && s.text("PostalisStreet") != u"N";
}
bool bankCountry(const CertificateSource &s)
{
    return banked(s) && s.text("PostalisStreet") == u"N";
}

QString nature(const CertificateSource &s)
{
    return s.nature.isNull() ? QString() : QString(s.nature);
}
QString certificate(const CertificateSource &s)
{
    return s.certificate;
}
QString taxYear(const CertificateSource &s)
{
    return s.taxYear;
}
QString birthDate(const CertificateSource &s)
{
    return s.birthDate;
}
QString employeeNumber(const CertificateSource &s)
{
    return s.employeeNumber;
}
QString employedFromOf(const CertificateSource &s)
{
    return s.employedFrom;
}
QString employedToOf(const CertificateSource &s)
{
    return s.employedTo;
}
QString firstService(const CertificateSource &s)
{
    return s.firstService;
}
QString no(const CertificateSource &)
{
    return QStringLiteral("N");
}
QString accountTypeOf(const CertificateSource &s)
{
    return s.accountType;
}
QString holderRelationOf(const CertificateSource &s)
{
    return s.holderRelation;
}
QString itreg(const CertificateSource &)
{
    return QStringLiteral("ITREG");
}
QString countryOfIssue(const CertificateSource &s)
{
    return isNature(s, "B") ? QStringLiteral("ZNC") : s.text("PasspCountry");
}
QString southAfrica(const CertificateSource &)
{
    return QStringLiteral("ZAF");
}

constexpr auto yes = &always<CertificateSource>;
constexpr unsigned CertificateOnly = writtenIn(SarsFileKind::Certificate);
constexpr unsigned NewFiles = writtenIn(SarsFileKind::Certificate, SarsFileKind::Registration);
constexpr unsigned OlderFiles =
    writtenIn(SarsFileKind::OldRegistration, SarsFileKind::CertificateLayout);
constexpr unsigned Employed = writtenIn(SarsFileKind::Certificate, SarsFileKind::CertificateLayout);
constexpr unsigned LayoutOnly = writtenIn(SarsFileKind::CertificateLayout);

// Fields without a value function are the master's.
const Row Identity[] = {
    {.code = u"3015", .value = certificate, .width = 6, .required = yes},
    {.code = u"3020", .value = nature, .width = 1, .required = yes},
    {.code = u"3025",
     .value = taxYear,
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 4,
     .required = yes,
     .files = CertificateOnly},
    {.code = u"3026", .field = "ETI", .width = 1, .condition = etiMarked, .files = CertificateOnly},
    {.code = u"3030", .field = "Handelsnaam", .width = 120, .required = yes},
    {.code = u"3040", .field = "Volle voorname", .width = 90, .required = named},
    {.code = u"3050", .field = "Voorletters", .width = 5, .required = named},
    {.code = u"3060",
     .field = "ID nommer",
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 13,
     .required = idRequired},
    {.code = u"3070", .field = "Paspoortno", .width = 18, .required = passportRequired},
};

const Row Personal[] = {
    {.code = u"3075",
     .field = "PasspCountry",
     .width = 3,
     .condition = hasPassport,
     .required = hasPassport},
    {.code = u"3065",
     .field = "AltID",
     .writer = SarsWriter::CodeAndNumber,
     .width = 1,
     .condition = asylumSeeker,
     .required = asylumSeeker,
     .files = NewFiles},
    {.code = u"3066",
     .field = "AltIDNo",
     .width = 30,
     .condition = asylumSeeker,
     .required = asylumSeeker,
     .files = NewFiles},
    {.code = u"3080",
     .value = birthDate,
     .writer = SarsWriter::CodeAndExactNumber,
     .width = 8,
     .condition = birthDateStands},
};

const Row Employment[] = {
    {.code = u"3263",
     .field = "SIC",
     .width = 5,
     .condition = notPensioner,
     .required = yes,
     .files = CertificateOnly},
    {.code = u"3264", .field = "SEZ", .width = 3, .condition = irp5, .files = CertificateOnly},
    {.code = u"3125", .field = "Epos", .width = 70},
    {.code = u"3135", .field = "Huistelefoon", .width = 15},
    {.code = u"3136", .field = "Werktel", .width = 15, .required = yes},
    {.code = u"3137", .field = "Fax", .width = 11, .files = OlderFiles},
    {.code = u"3138", .field = "Cell", .width = 15},
    {.code = u"3144", .field = "BusUnitnr", .width = 8},
    {.code = u"3145", .field = "BusComplex", .width = 26},
    {.code = u"3146", .field = "BusStreetnr", .width = 8},
    {.code = u"3147",
     .field = "BusStreet",
     .width = 26,
     .condition = notPensioner,
     .required = notPensioner},
    {.code = u"3148",
     .field = "BusSuburb",
     .width = 33,
     .condition = notPensioner,
     .required = noBusinessCity},
    {.code = u"3149",
     .field = "BusCity",
     .width = 21,
     .condition = notPensioner,
     .required = noBusinessSuburb},
    {.code = u"3150",
     .field = "BusPostal",
     .width = 10,
     .condition = businessPostal,
     .required = yes},
    {.code = u"3151",
     .field = "CountryCode",
     .width = 2,
     .condition = notPensioner,
     .required = yes,
     .files = NewFiles},
    {.code = u"3160", .value = employeeNumber, .width = 25, .required = numberRequired},
    {.code = u"3170",
     .value = employedFromOf,
     .writer = SarsWriter::CodeAndNumber,
     .width = 8,
     .required = yes,
     .files = Employed},
    {.code = u"3180",
     .value = employedToOf,
     .writer = SarsWriter::CodeAndNumber,
     .width = 8,
     .required = yes,
     .files = Employed},
    {.code = u"3190",
     .value = firstService,
     .writer = SarsWriter::CodeAndNumber,
     .width = 8,
     .condition = etiMarked,
     .required = etiClaimed,
     .files = CertificateOnly},
    {.code = u"3195",
     .value = no,
     .width = 1,
     .condition = irp5,
     .required = yes,
     .files = CertificateOnly},
};

const Row AddressAndBank[] = {
    {.code = u"3220",
     .value = no,
     .width = 1,
     .condition = irp5,
     .required = yes,
     .files = CertificateOnly},
    {.code = u"3211", .field = "ResUnitnr", .width = 8},
    {.code = u"3212", .field = "ResComplex", .width = 26},
    {.code = u"3213", .field = "ResStreetnr", .width = 8},
    {.code = u"3214", .field = "ResStreet", .width = 26, .required = yes},
    {.code = u"3215", .field = "ResSuburb", .width = 33, .required = noResidentialCity},
    {.code = u"3216", .field = "ResCity", .width = 21, .required = noResidentialSuburb},
    {.code = u"3217",
     .field = "ResPostal",
     .width = 10,
     .condition = residentialPostal,
     .required = residentialPostal},
    {.code = u"3285",
     .field = "CCodeRes",
     .width = 2,
     .condition = notPensioner,
     .required = notPensioner,
     .files = NewFiles},
    {.code = u"3279", .field = "PostalisCO", .width = 1, .required = yes, .files = NewFiles},
    {.code = u"3283",
     .field = "CareOfPerson",
     .width = 21,
     .condition = careOf,
     .required = careOf,
     .files = NewFiles},
    {.code = u"3288",
     .field = "Postal3218",
     .writer = SarsWriter::CodeAndNumber,
     .width = 1,
     .required = yes,
     .files = NewFiles},
    {.code = u"3249",
     .field = "BoxOrBag",
     .width = 12,
     .condition = box,
     .required = yes,
     .files = NewFiles},
    {.code = u"3262", .field = "PostalBoxNo", .width = 8, .condition = box, .files = NewFiles},
    {.code = u"3253", .field = "POBranch", .width = 22, .condition = box, .files = NewFiles},
    {.code = u"3254",
     .field = "Poskode",
     .width = 10,
     .condition = boxPostal,
     .required = boxPostal,
     .files = NewFiles},
    {.code = u"3286",
     .field = "CCodePostal",
     .width = 2,
     .condition = boxCountry,
     .required = boxCountry,
     .files = NewFiles},
    {.code = u"3255", .field = "PostalUnitNo", .width = 8, .condition = street, .files = NewFiles},
    {.code = u"3258",
     .field = "Posadreslyn2",
     .width = 26,
     .condition = street,
     .required = yes,
     .files = NewFiles},
    {.code = u"3259", .field = "Posadreslyn3", .width = 33, .condition = street, .files = NewFiles},
    {.code = u"3260",
     .field = "Posadreslyn4",
     .width = 21,
     .condition = street,
     .required = yes,
     .files = NewFiles},
    {.code = u"3261",
     .field = "PoskodeRes",
     .width = 10,
     .condition = streetPostal,
     .required = streetPostal,
     .files = NewFiles},
    {.code = u"3287",
     .field = "CCodeStreet",
     .width = 2,
     .condition = streetCountry,
     .required = streetCountry,
     .files = NewFiles},
    {.code = u"3289",
     .field = "Posadreslyn1",
     .width = 35,
     .condition = unstructured,
     .required = yes,
     .files = NewFiles},
    {.code = u"3290",
     .field = "Posadreslyn2",
     .width = 35,
     .condition = unstructured,
     .files = NewFiles},
    {.code = u"3293",
     .field = "Poskode",
     .width = 10,
     .condition = unstructuredPostal,
     .required = unstructuredPostal,
     .files = NewFiles},
    {.code = u"3294",
     .field = "CCodePostal",
     .width = 2,
     .condition = unstructuredCountry,
     .required = unstructuredCountry,
     .files = NewFiles},
    // The older postal scheme; each field is required when present.
    {.code = u"3218",
     .field = "Postal3218",
     .width = 1,
     .condition = residential,
     .required = residential,
     .files = LayoutOnly},
    {.code = u"3247",
     .field = "PostalisStreet",
     .width = 1,
     .condition = postalUnmarked,
     .required = postalUnmarked,
     .files = LayoutOnly},
    {.code = u"3249",
     .field = "PostalisBox",
     .width = 1,
     .condition = postBox,
     .required = postBox,
     .files = LayoutOnly},
    {.code = u"3250",
     .field = "PostalisBag",
     .width = 1,
     .condition = privateBag,
     .required = privateBag,
     .files = LayoutOnly},
    {.code = u"3253",
     .field = "POBranch",
     .width = 22,
     .condition = branch,
     .required = branch,
     .files = LayoutOnly},
    {.code = u"3254",
     .field = "Poskode",
     .width = 9,
     .condition = postOffice,
     .required = postOffice,
     .files = LayoutOnly},
    {.code = u"3262",
     .field = "PostalBoxNo",
     .width = 8,
     .condition = boxNumber,
     .required = boxNumber,
     .files = LayoutOnly},
    {.code = u"3258",
     .field = "Posadreslyn2",
     .width = 26,
     .condition = streetForm,
     .files = LayoutOnly},
    {.code = u"3259",
     .field = "Posadreslyn3",
     .width = 33,
     .condition = streetForm,
     .files = LayoutOnly},
    {.code = u"3260",
     .field = "Posadreslyn4",
     .width = 21,
     .condition = streetForm,
     .files = LayoutOnly},
    {.code = u"3261", .field = "Poskode", .width = 9, .condition = streetForm, .files = LayoutOnly},
    {.code = u"3240",
     .value = accountTypeOf,
     .writer = SarsWriter::CodeAndNumber,
     .width = 1,
     .required = yes},
    {.code = u"3241", .field = "Bankrekeningnr", .width = 16, .condition = banked, .required = yes},
    {.code = u"3242",
     .field = "Taknommer",
     .writer = SarsWriter::CodeAndNumber,
     .width = 6,
     .condition = banked,
     .required = yes},
    {.code = u"3243", .field = "Bank", .width = 50, .condition = banked, .required = yes},
    {.code = u"3244", .field = "Branchname", .width = 50, .condition = banked, .required = yes},
    {.code = u"3245", .field = "AccountHolder", .width = 49, .condition = banked, .required = yes},
    {.code = u"3246",
     .value = holderRelationOf,
     .writer = SarsWriter::CodeAndNumber,
     .width = 1,
     .condition = banked,
     .required = yes},
    {.code = u"3287",
     .value = southAfrica,
     .width = 3,
     .condition = bankCountry,
     .required = yes,
     .files = LayoutOnly},
};

constexpr bool (*never)(const CertificateSource &) = nullptr;
// As a condition: the field stands whenever it has a value.
constexpr bool (*unconditional)(const CertificateSource &) = nullptr;

// What the registration file and the two older files write otherwise.
const SarsFieldChanges<CertificateSource> CertificateChanges[] = {
    {.code = u"3015", .oldRegistration = {.value = itreg}},
    {.code = u"3040",
     .oldRegistration = {.required = namedOlder},
     .certificateLayout = {.required = namedOlder}},
    {.code = u"3050",
     .oldRegistration = {.required = initialsOlder},
     .certificateLayout = {.required = initialsOlder}},
    {.code = u"3060",
     .oldRegistration = {.required = idRequiredOlder},
     .certificateLayout = {.required = idRequiredOlder}},
    {.code = u"3070", .oldRegistration = {.width = 13}},
    {.code = u"3075",
     .oldRegistration = {.value = countryOfIssue,
                         .condition = countryOfIssueOlder,
                         .required = countryOfIssueOlder}},
    {.code = u"3080",
     .oldRegistration = {.condition = birthDateOlder},
     .certificateLayout = {.condition = birthDateLayout}},
    {.code = u"3135", .registration = {.width = 11}},
    {.code = u"3136", .registration = {.width = 11}},
    {.code = u"3138",
     .registration = {.width = 11},
     .oldRegistration = {.width = 10},
     .certificateLayout = {.width = 10}},
    {.code = u"3144", .oldRegistration = {.width = 5}},
    {.code = u"3145", .oldRegistration = {.width = 25}},
    {.code = u"3146", .registration = {.width = 6}, .oldRegistration = {.width = 5}},
    {.code = u"3147",
     .oldRegistration = {.width = 25, .condition = unconditional, .required = never}},
    {.code = u"3148",
     .registration = {.required = yes, .checkedWhenLeftOut = true},
     .oldRegistration = {.width = 34, .condition = unconditional}},
    {.code = u"3149",
     .registration = {.required = notPensioner},
     .oldRegistration = {.width = 23, .condition = unconditional, .required = never}},
    {.code = u"3150",
     .registration = {.width = 9, .checkedWhenLeftOut = true},
     .oldRegistration = {.condition = unconditional, .required = yes},
     .certificateLayout = {.condition = unconditional, .required = yes}},
    {.code = u"3151", .registration = {.checkedWhenLeftOut = true}},
    {.code = u"3211", .oldRegistration = {.width = 5}},
    {.code = u"3212", .oldRegistration = {.width = 25}},
    {.code = u"3213", .oldRegistration = {.width = 5}},
    {.code = u"3214", .oldRegistration = {.width = 25}},
    {.code = u"3215", .registration = {.required = never}, .oldRegistration = {.width = 34}},
    {.code = u"3216", .registration = {.required = yes}, .oldRegistration = {.width = 23}},
    {.code = u"3217",
     .oldRegistration = {.width = 9, .condition = unconditional, .required = yes},
     .certificateLayout = {.width = 9, .condition = unconditional, .required = yes}},
    {.code = u"3288", .registration = {.writer = SarsWriter::CodeAndText}},
    {.code = u"3241",
     .registration = {.writer = SarsWriter::CodeAndNumber},
     .oldRegistration = {.width = 17}},
    {.code = u"3245", .oldRegistration = {.width = 50}},
};

std::span<const Row> rowsOf(CertificateRowGroup group)
{
    switch (group) {
    case CertificateRowGroup::Identity:
        return Identity;
    case CertificateRowGroup::Personal:
        return Personal;
    case CertificateRowGroup::Employment:
        return Employment;
    case CertificateRowGroup::AddressAndBank:
        break;
    }
    return AddressAndBank;
}

} // namespace

QString CertificateSource::text(const char *field) const
{
    return (*master)[field].asString();
}

std::span<const SarsFieldRow<CertificateSource>> certificateRows(CertificateRowGroup group,
                                                                 SarsFileKind kind)
{
    static const SarsRowsByKind<CertificateSource> rows[] = {
        rowsOfEveryKind<CertificateSource>(rowsOf(CertificateRowGroup::Identity),
                                           CertificateChanges),
        rowsOfEveryKind<CertificateSource>(rowsOf(CertificateRowGroup::Personal),
                                           CertificateChanges),
        rowsOfEveryKind<CertificateSource>(rowsOf(CertificateRowGroup::Employment),
                                           CertificateChanges),
        rowsOfEveryKind<CertificateSource>(rowsOf(CertificateRowGroup::AddressAndBank),
                                           CertificateChanges),
    };
    return rows[std::size_t(group)][std::size_t(kind)];
}

} // namespace velder
