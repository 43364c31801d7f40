// Typed reading and writing of one field of the current record.
#include "platform/db/table/field.h"

#include "platform/db/table/table.h"
#include "platform/error.h"

#include <cmath>
#include <limits>

namespace velder {

namespace {

// Serves the slower ways only: parseDate tries it after the digit-by-digit read has failed, and
// dateText uses it for years that do not fit four digits.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
// Puts ten characters of date and the T ahead of the time, so the time starts at index 11. asTime
// cuts a timestamp at that index, and storedDate reads its first ten characters, so a change of
// layout must reach both.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Logical counts as an integer type because it is kept as the number 0 or 1; checkedInteger then
// narrows the value to those two.
bool isIntegerType(FieldType type)
{
    return type == FieldType::Short || type == FieldType::LongInt || type == FieldType::AutoInc ||
           type == FieldType::Logical;
}

// Being noreturn lets callers read a parsed number or dereference an optional right after the
// check, with no else branch.
[[noreturn]] void notValid(const QString &text, const char *kind)
{
    throw Error(QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(kind)));
}

// The number the digits of text[start, start + width) write, or -1 where
// one is no digit.
int digitsAt(QStringView text, int start, int width)
{
    // There is no bounds check, so the caller must have tested the length of the text first.
    // "2024" builds up as 2, 20, 202, 2024.
    int number = 0;
    for (int i = start; i < start + width; ++i) {
        const char16_t digit = text[i].unicode();
        if (digit < u'0' || digit > u'9')
            return -1;
        number = number * 10 + (digit - u'0');
    }
    return number;
}

// Writes value into text[at, at + digits) with leading zeros.
void putDigits(char *text, int at, int value, int digits)
{
    // Fills from the right, so 7 in three places gives "007". Digits of a value too wide for its
    // places are dropped, and a negative value would not give digits, so callers pass only values
    // that fit.
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        text[at + i] = char('0' + value % 10);
}

// The date a stored "yyyy-MM-dd" text names, or an invalid date for any
// other text; QDate::fromString costs many times more per date.
QDate storedDate(QStringView text)
{
    // The length test must come before the indexing. Text after the tenth character is ignored, so
    // the stored timestamp "2024-03-05T14:30:00.000" gives its date as well.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return QDate();
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return QDate();
    // The digits may still name no real day, such as month 13 or 30 February; QDate then comes out
    // invalid, which parseDate tests for.
    return QDate(year, month, day);
}

// The time a text names: the stored form read digit by digit, any other ISO
// form (and "24:00:00.000", midnight) through QTime, which costs many times more.
QTime parseTime(QStringView text)
{
    // Text that names no time gives an invalid QTime rather than an error, unlike parseDate, which
    // throws.
    const QTime stored = storedTime(text);
    return stored.isValid() ? stored : QTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// A time as stored, "HH:mm:ss.zzz".
QString timeText(const QTime &time)
{
    // The pattern is a buffer whose letters are overwritten while its separators stay. The time
    // must be valid, since an invalid QTime reports -1 for its parts; both callers test this
    // first.
    char text[] = "HH:mm:ss.zzz";
    putDigits(text, 0, time.hour(), 2);
    putDigits(text, 3, time.minute(), 2);
    putDigits(text, 6, time.second(), 2);
    putDigits(text, 9, time.msec(), 3);
    return QString::fromLatin1(text, 12);
}

QDate parseDate(const QString &text)
{
    const QDate stored = storedDate(text);
    if (stored.isValid())
        return stored;
    // Only the first ten characters count here too, so "2024/03/05 extra" is read as 5 March 2024.
    // Empty text matches neither format and ends in the error below.
    for (const QString &format : {DateFormat, QStringLiteral("yyyy/MM/dd")}) {
        const QDate date = QDate::fromString(text.left(10), format);
        if (date.isValid())
            return date;
    }
    notValid(text, "date");
}

// A date as stored, "yyyy-MM-dd"; QDate's own formatting costs several
// times what the rest of setting a field does.
QString dateText(const QDate &date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // Four places hold only the years 1 to 9999. An invalid date gives year 0 and also leaves
    // here, as empty text.
    if (year < 1 || year > 9999)
        return date.toString(DateFormat);
    char text[] = "yyyy-MM-dd";
    putDigits(text, 0, year, 4);
    putDigits(text, 5, month, 2);
    putDigits(text, 8, day, 2);
    return QString::fromLatin1(text, 10);
}

} // namespace

QTime storedTime(QStringView text)
{
    // The length must be exactly 12, whereas storedDate allows text to follow.
    if (text.size() != 12 || text[2] != u':' || text[5] != u':' || text[8] != u'.')
        return QTime();
    const int hour = digitsAt(text, 0, 2);
    const int minute = digitsAt(text, 3, 2);
    const int second = digitsAt(text, 6, 2);
    const int millisecond = digitsAt(text, 9, 3);
    return QTime(hour, minute, second, millisecond); // invalid where a part is no digits
}

QString storedText(FieldType type, const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (type) {
    case FieldType::Number:
        // Fifteen significant digits hide the binary remainder of a double: 0.30000000000000004 is
        // written as "0.3".
        return QString::number(value.toDouble(), 'g', 15);
    case FieldType::Money:
        return Money::fromUnits(value.toLongLong()).toExactString();
    case FieldType::Logical:
        return value.toLongLong() ? QStringLiteral("True") : QStringLiteral("False");
    // The bytes of a blob have no text form here, so the result is empty even when the field holds
    // data; asBytes reads them.
    case FieldType::Blob:
        return QString();
    default:
        return value.toString();
    }
}

const FieldDef &Field::def() const
{
    return table_->fieldDef(position_);
}

bool Field::isCalculated() const
{
    return table_->isCalculatedField(position_);
}

// The getters read through this one call and keep no copy, so a handle shows the new values as
// soon as the table's buffer changes.
const QVariant &Field::raw() const
{
    return table_->bufferValue(position_);
}

// The setters all end in this call, after any conversion and range check, so a value that fails a
// check leaves the field as it was.
void Field::store(const QVariant &value) const
{
    table_->setBufferValue(position_, value);
}

bool Field::isNull() const
{
    return raw().isNull();
}

QVariant Field::storedValue() const
{
    return raw();
}

QString Field::asString() const
{
    return storedText(type(), raw());
}

qint64 Field::asInteger() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return 0;
    switch (type()) {
    case FieldType::Number:
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        return std::llround(value.toDouble());
    case FieldType::Money:
        // Drops the cents instead of rounding: an amount of 7.90 gives 7, where a Number field
        // holding 7.9 gives 8.
        return Money::fromUnits(value.toLongLong()).units() / Money::UnitsPerRand;
    case FieldType::Alpha:
    case FieldType::Memo: {
        // Blank text counts as 0, like null, but other text must be a whole number: "12.5" is an
        // error.
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (!ok)
            notValid(text, "integer");
        return number;
    }
    default:
        return value.toLongLong();
    }
}

double Field::asFloat() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return 0.0;
    switch (type()) {
    case FieldType::Money:
        return Money::fromUnits(value.toLongLong()).toDouble();
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok)
            notValid(text, "floating point");
        return number;
    }
    default:
        return value.toDouble();
    }
}

Money Field::asMoney() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return Money();
    switch (type()) {
    case FieldType::Money:
        return Money::fromUnits(value.toLongLong());
    case FieldType::Number:
        return Money::fromDouble(value.toDouble());
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return Money();
        const auto amount = Money::parse(text);
        if (!amount)
            notValid(text, "currency");
        return *amount;
    }
    default:
        // A whole number means rands, not units, so 5 becomes five rands. setInteger converts the
        // same way in the other direction.
        return Money::fromRands(value.toLongLong());
    }
}

QDate Field::asDate() const
{
    const QVariant &value = raw();
    return value.isNull() ? QDate() : parseDate(value.toString());
}

QTime Field::asTime() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return QTime();
    const QString text = value.toString();
    // Skips the date and the T of a timestamp: "2024-03-05T14:30:00.000" leaves "14:30:00.000",
    // which has the 12 characters storedTime wants. The view points into text, which must outlive
    // the call.
    return parseTime(type() == FieldType::Timestamp ? QStringView(text).mid(11) : text);
}

QDateTime Field::asDateTime() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return QDateTime();
    if (type() == FieldType::Date)
        return QDateTime(asDate(), QTime(0, 0));
    // Text that is no ISO date and time gives an invalid QDateTime, not an error.
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

bool Field::asBool() const
{
    const QVariant &value = raw();
    if (value.isNull())
        return false;
    // In a text field only "True", in any case, is true; "1" reads as false, although setString
    // accepts it for a Logical field.
    if (type() == FieldType::Alpha || type() == FieldType::Memo)
        return value.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    return value.toLongLong() != 0;
}

QByteArray Field::asBytes() const
{
    const QVariant &value = raw();
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                   : value.toString().toUtf8();
}

qint64 Field::checkedInteger(qint64 value) const
{
    // The 32-bit range holds for LongInt and AutoInc; Short narrows it below. So 40000 passes for
    // a LongInt field and is an error for a Short one.
    qint64 low = std::numeric_limits<qint32>::min();
    qint64 high = std::numeric_limits<qint32>::max();
    if (type() == FieldType::Short) {
        low = std::numeric_limits<qint16>::min();
        high = std::numeric_limits<qint16>::max();
    } else if (type() == FieldType::Logical) {
        // Logical has no range to break: a value such as 5 is stored as 1.
        return value != 0 ? 1 : 0;
    }
    if (value < low || value > high)
        throw Error(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is "
                                   "%3 to %4")
                        .arg(value)
                        .arg(name())
                        .arg(low)
                        .arg(high));
    return value;
}

void Field::clear() const
{
    store(QVariant());
}

void Field::setString(const QString &value) const
{
    // These three types take the text with its spaces, and an empty text stays a value. The types
    // further down trim it and turn blank text into null.
    switch (type()) {
    case FieldType::Alpha:
        // Longer text is cut without an error: "Johannesburg" in a field of size 5 becomes
        // "Johan". A size of 0 or less means no limit.
        store(def().size > 0 ? value.left(def().size) : value);
        return;
    case FieldType::Memo:
        store(value);
        return;
    case FieldType::Blob:
        store(value.toUtf8());
        return;
    default:
        break;
    }
    const QString text = value.trimmed();
    if (text.isEmpty()) {
        clear();
        return;
    }
    bool ok = true;
    // The text is only parsed here and then passed to the typed setter, which does the conversion
    // and range check, so text and typed values follow the same rules.
    switch (type()) {
    case FieldType::Number: {
        const double number = text.toDouble(&ok);
        if (!ok)
            notValid(text, "floating point");
        setFloat(number);
        return;
    }
    case FieldType::Money: {
        const auto amount = Money::parse(text);
        if (!amount)
            notValid(text, "currency");
        setMoney(*amount);
        return;
    }
    case FieldType::Date:
        setDate(parseDate(text));
        return;
    case FieldType::Time:
        // A text that names no time arrives as an invalid QTime, which setTime stores as null.
        setTime(parseTime(text));
        return;
    case FieldType::Timestamp:
        setDateTime(QDateTime::fromString(text, Qt::ISODateWithMs));
        return;
    case FieldType::Logical:
        // Text other than "True" or "1" stores false and raises no error.
        setBool(text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || text == u"1");
        return;
    default: {
        const qint64 number = text.toLongLong(&ok);
        if (!ok)
            notValid(text, "integer");
        setInteger(number);
        return;
    }
    }
}

void Field::setInteger(qint64 value) const
{
    // Integer fields must be taken here: setString hands their numbers back to this method. Other
    // fields get the digits as text, so an Alpha field cuts them to its size and a Date field
    // rejects them.
    if (isIntegerType(type()))
        store(checkedInteger(value));
    else if (type() == FieldType::Number)
        store(double(value));
    else if (type() == FieldType::Money)
        store(Money::fromRands(value).units());
    else
        setString(QString::number(value));
}

void Field::setFloat(double value) const
{
    if (type() == FieldType::Number)
        store(value);
    else if (type() == FieldType::Money)
        store(Money::fromDouble(value).units());
    else if (isIntegerType(type()))
        store(checkedInteger(std::llround(value)));
    else
        setString(QString::number(value, 'g', 15));
}

void Field::setMoney(Money value) const
{
    if (type() == FieldType::Money)
        store(value.units());
    else if (type() == FieldType::Number)
        store(value.toDouble());
    else if (isIntegerType(type()))
        store(checkedInteger(value.units() / Money::UnitsPerRand));
    else
        setString(value.toString(4));
}

void Field::setDate(const QDate &value) const
{
    // An invalid date means no value and becomes null; it never reaches dateText. A timestamp
    // field gets midnight of the day.
    if (!value.isValid())
        clear();
    else if (type() == FieldType::Timestamp)
        setDateTime(QDateTime(value, QTime(0, 0)));
    else
        store(dateText(value));
}

void Field::setTime(const QTime &value) const
{
    store(value.isValid() ? QVariant(timeText(value)) : QVariant());
}

void Field::setDateTime(const QDateTime &value) const
{
    // A Date field keeps only the day and a Time field only the time; the other part is lost.
    if (!value.isValid())
        clear();
    else if (type() == FieldType::Date)
        setDate(value.date());
    else if (type() == FieldType::Time)
        setTime(value.time());
    else
        store(value.toString(DateTimeFormat));
}

void Field::setBool(bool value) const
{
    if (type() == FieldType::Alpha || type() == FieldType::Memo)
        store(value ? QStringLiteral("True") : QStringLiteral("False"));
    else
        store(qint64(value ? 1 : 0));
}

void Field::setBytes(const QByteArray &value) const
{
    store(value);
}

// Nothing is converted, cut or range-checked, so the value must already be in stored form, as
// storedValue or toStoredValue gives it.
void Field::setStoredValue(const QVariant &value) const
{
    store(value);
}

QVariant toStoredValue(const FieldDef &field, const QVariant &value)
{
    if (value.isNull())
        return QVariant();
    // Money is compared by meta type ahead of the switch because its type id is assigned at run
    // time and cannot be a case label.
    if (value.metaType() == QMetaType::fromType<Money>()) {
        const Money amount = value.value<Money>();
        if (field.type == FieldType::Money)
            return amount.units();
        if (field.type == FieldType::Number)
            return amount.toDouble();
        return amount.toString(4);
    }
    // For dates, times and booleans the type of the value decides the form, whatever the field;
    // plain numbers and text fall through to the switch on the field's type.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return time.isValid() ? timeText(time) : QString();
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(DateTimeFormat);
    case QMetaType::Bool:
        return qint64(value.toBool() ? 1 : 0);
    default:
        break;
    }
    switch (field.type) {
    case FieldType::Number:
        return value.toDouble();
    case FieldType::Money: {
        if (value.typeId() == QMetaType::QString) {
            const auto amount = Money::parse(value.toString());
            if (!amount)
                notValid(value.toString(), "currency");
            return amount->units();
        }
        return Money::fromDouble(value.toDouble()).units();
    }
    case FieldType::Short:
    case FieldType::LongInt:
    case FieldType::AutoInc:
    case FieldType::Logical:
        // The number is not held to the field's range here; checkedInteger does that for the typed
        // setters.
        return value.toLongLong();
    case FieldType::Blob:
        return value.toByteArray();
    default:
        return value.toString();
    }
}

} // namespace velder
