// The names the file server's folders and files may carry.
#include "platform/ftp/ftp_transport.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(FtpNames, OnlyPlainNamesStayWhereTheyArePut)
{
    const struct {
        const char *name;
        bool segment;
        bool bare;
        bool exchange;
    } cases[] = {
        {"sss.txt", true, true, true},       {"Hours week 1.xlsx", true, true, true},
        {"1_attlog.dat", true, true, false}, {"velder.example", true, true, false},
        {"O'Brien", true, false, false},     {"", false, false, false},
        {".", false, false, false},          {"..", false, false, false},
        {"a..b.txt", false, false, false},   {"..\\x", false, false, false},
        {"/x", false, false, false},         {"c:x.txt", false, false, false},
        {"a\tb.txt", false, false, false},
    };
    for (const auto &test : cases) {
        const QString name = QString::fromLatin1(test.name);
        EXPECT_EQ(isPlainPathSegment(name), test.segment) << test.name;
        EXPECT_EQ(isBareFileName(name), test.bare) << test.name;
        EXPECT_EQ(isExchangeFileName(name), test.exchange) << test.name;
    }
}

} // namespace
} // namespace velder
