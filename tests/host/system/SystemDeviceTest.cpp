#include "host/system/SystemDevice.h"

#include <gtest/gtest.h>

#include "engine/base/DateFormat.h"
#include "engine/storage/Files.h"
#include "host/system/SystemCulture.h"
#include "support/Eventually.h"
#include "support/LogWatch.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

using namespace Engine;

TEST(SystemDevice, OpensOnlyWebLinksAndPassesThemOnUntouched) {
    const TempFolder folder;
    // The script logs its argument count and first argument, so a link that was split or expanded
    // by a shell would show in the log.
    folder.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", folder.Path());
    SystemDevice device;

    for (const std::string url :
         {"file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a\nb", ""}) {
        device.OpenLink(url);
        EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "Not opening")) << url;
    }

    const std::string url = "HTTPS://example.com/?a=$(id);b='1'&c";
    device.OpenLink(url);
    // The opener runs as a process of its own, so its log may appear only after OpenLink returns.
    EXPECT_TRUE(Eventually([&] { return Files::Read(folder.Path() / "xdg-open.log") == "1:" + url + "\n"; }));
}

TEST(SystemCulture, WritesDatesAsTheLocalesFormatWould) {
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"%d.%m.%Y", "05.03.2025"},
        {"%m/%d/%y", "03/05/25"},
        {"%r", "02:07:09 PM"},
        {"%Hh'%M", "14h'07"},
    };
    // Literal letters and quotes, as in "%Hh'%M", must come through as text rather than as pattern
    // letters.
    for (const auto& [format, shown] : cases) {
        EXPECT_EQ(FormatDate(DateTime(2025, 3, 5, 14, 7, 9), ToDatePattern(format).value()), shown);
    }
    // An unsupported conversion or a dangling percent sign gives no pattern at all.
    EXPECT_FALSE(ToDatePattern("%Ey"));
    EXPECT_FALSE(ToDatePattern("%d%"));
}
