// The UIF reference number: the check digit of the UIF's examples, and each
// way a typed number falls short of one.
#include "core/uif_reference.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(UifReference, SoundNumbersAreZeroFilledAndOthersNamedByTheirFault)
{
    using F = UifReferenceFault;
    const struct {
        const char *typed;
        const char *digits;
        UifReferenceFault fault;
    } cases[] = {
        {"1916733/3", "019167333", F::None},
        {" 19167333 ", "019167333", F::None},
        {"2648757", "002648757", F::None}, // an older number of seven digits
        {"123456/8", "001234568", F::None},
        {"001234568", "001234568", F::None}, // as the file carries it
        {"1916733/4", "", F::WrongCheckDigit},
        {"123456/7", "", F::WrongCheckDigit},
        {"", "", F::Empty},
        {"   ", "", F::Empty},
        {"U1916733/3", "", F::NotDigits},
        {"1916 733/3", "", F::NotDigits},
        {"19167/333", "", F::NotDigits},
        {"12345", "", F::TooShort},
        {"0000000/0", "", F::TooShort},
        {"119167333", "", F::TooLong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const UifReference reference = readUifReference(QString::fromLatin1(c.typed));
        EXPECT_EQ(reference.fault, c.fault);
        EXPECT_EQ(reference.digits, c.digits);
        EXPECT_EQ(uifReferenceFaultText(QString::fromLatin1(c.typed), true).isEmpty(),
                  c.fault == F::None);
    }
}

TEST(UifReference, EveryCheckDigitButOneFails)
{
    int sound = 0;
    for (char check = '0'; check <= '9'; ++check)
        sound += readUifReference(QStringLiteral("264875") + QLatin1Char(check)).fault ==
                 UifReferenceFault::None;
    EXPECT_EQ(sound, 1);
}

} // namespace
} // namespace velder
