/*
 * Checks which addresses OpenUrl passes on to the installed link opener and what it does when none
 * is installed.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Services.h"

namespace lullwick {
namespace {

TEST(Links, OnlyWebAndStoreLinksReachTheSystem) {
    Log::SetStderr(false);
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://play.google.com/store/apps/details?id=org.lullwick", true},
                 {"http://lullwick.org/privacy", true},
                 {"market://details?id=org.lullwick", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"https://a.org/ --help", false},
                 {"https://a.org/\nrm", false},
                 {"", false}};
    for (Case c : cases) {
        Services services;
        std::vector<std::string> seen;
        // The opener accepts whatever it gets, so a false result can only come from OpenUrl's own
        // check. The count of seen links shows that a refused one never gets this far.
        services.SetLinkOpener([&](const std::string& url) {
            seen.push_back(url);
            return true;
        });
        EXPECT_EQ(services.OpenUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(seen.size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST(Links, WithoutAnOpenerTheyAreOnlyRecorded) {
    Log::SetStderr(false);
    LogCapture log;
    Services services;
    // With no opener the call still reports success, and the link is kept in OpenedLinks and
    // written to the log.
    EXPECT_TRUE(services.OpenUrl("https://lullwick.org"));
    ASSERT_EQ(services.OpenedLinks().size(), 1u);
    EXPECT_TRUE(log.Contains("open link: https://lullwick.org"));
}

}  // namespace
}  // namespace lullwick
