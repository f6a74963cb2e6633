/*
 * Writes small text files into a temporary content folder, loads them and compares the
 * translations and the logged errors, then reads two terms from the project's own content.
 */
#include "engine/services/Localization.h"

#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Localization, FillsOnlyTheNamedPlaceholdersAndOnlyOnce) {
    const TempFolder content;
    content.Write("text/en.yaml", "Win: '} {NAME} won {value} and {{PRIZE}}, {NAME} {'");
    Localization::Load(content.Path());

    // The text is filled in one pass, so the {PRIZE} that NAME brings in stays as it is. {value}
    // has no argument and stays too, while {{PRIZE}} loses its inner braces and becomes {5}.
    EXPECT_EQ(Localization::Translate("Win", {{"NAME", "{PRIZE}"}, {"PRIZE", "5"}}),
              "} {PRIZE} won {value} and {5}, {PRIZE} {");
}

TEST(Localization, ReportsAMissingTermOnceAndShowsItsName) {
    // Nothing is loaded yet, so this lookup must leave no error: the list at the end holds just
    // the one for Unknown.
    EXPECT_EQ(Localization::Translate("Before-Load"), "Before-Load");

    const TempFolder content;
    content.Write("text/en.yaml", "Known: Yes");
    Localization::Load(content.Path());
    EXPECT_EQ(Localization::Translate("Unknown"), "Unknown");
    EXPECT_EQ(Localization::Translate("Unknown"), "Unknown");
    EXPECT_EQ(Localization::Translate(""), "");

    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(HasSubstr("no text for the term Unknown")));
}

TEST(Localization, ReportsMistakesAtTheirLine) {
    // An unquoted {PERCENT} is a YAML mapping and costs its own term alone, while a repeated key
    // or a list at the top costs the whole file.
    const struct {
        const char *file, *error;
        bool keepsOthers;
    } cases[] = {
        {"Good: a\nBad: {PERCENT}\nLast: b", "text/en.yaml:2: Bad", true},
        {"Good: a\nGood: b\nLast: b", "text/en.yaml:2", false},
        {"- Last", "text/en.yaml:1", false},
    };
    for (const auto& [file, error, keepsOthers] : cases) {
        const TempFolder content;
        content.Write("text/en.yaml", file);
        Localization::Load(content.Path());

        EXPECT_EQ(Localization::HasTerm("Last"), keepsOthers) << file;
        EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(HasSubstr(error))) << file;
    }
}

TEST(Localization, ReadsTheGamesOwnTexts) {
    Localization::Load(ProjectFolder() / "content");

    EXPECT_EQ(Localization::Translate("Settings-ON"), "ON");
    EXPECT_EQ(Localization::Translate("Shop-Discount", {{"PERCENT", "20"}}), "20% OFF");
}
