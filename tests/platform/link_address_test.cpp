// Links from settings: web pages and local files open, any other scheme,
// which would start whatever program the desktop keeps for it, does not.
#include "platform/launcher/link_address.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(LinkAddress, OnlyWebPagesAndLocalFilesOpen)
{
    const struct {
        const char *address;
        const char *opened; // empty: refused
    } cases[] = {
        {"https://www.example.com/leave-video-1", "https://www.example.com/leave-video-1"},
        {"HTTP://www.example.com", "http://www.example.com"},
        {" https://www.example.com/help ", "https://www.example.com/help"},
        {"/opt/velder/help/index.html", "file:///opt/velder/help/index.html"},
        {"file:///opt/velder/help/index.html", "file:///opt/velder/help/index.html"},
        {"ms-msdt:/id PCWDiagnostic /skip force", ""},
        {"search-ms:query=payroll", ""},
        {"javascript:alert(1)", ""},
        {"mailto:support@example.com", ""},
        {"https:///no-host", ""},
        {"help/index.html", ""},
        {"www.example.com", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(openableLink(QString::fromUtf8(c.address)), QString::fromUtf8(c.opened));
    }
}

} // namespace
} // namespace velder
