/*
 * Checks how a reply's JSON text becomes a GeoPluginData: known members are copied, absent or null
 * ones keep their defaults, and anything malformed throws. Parse does not judge the status, so 206
 * and 404 come through as plain numbers for the caller to weigh.
 */
#include "competition/profile/GeoPluginData.h"

#include <gtest/gtest.h>

TEST(GeoPluginData, ReadsTheMembersThatItKnowsAndLeavesTheOthersAtTheirDefaults) {
    const GeoPluginData full = GeoPluginData::Parse(R"({
        "geoplugin_request": "127.0.0.1", "geoplugin_status": 206, "geoplugin_delay": "2ms",
        "geoplugin_city": "Paris", "geoplugin_region": "Ile-de-France", "geoplugin_regionCode": "IDF",
        "geoplugin_regionName": "Ile-de-France", "geoplugin_countryCode": "FR",
        "geoplugin_countryName": "France", "geoplugin_latitude": 48.85, "geoplugin_inEU": 1})");
    EXPECT_EQ(full.geoplugin_request, "127.0.0.1");
    EXPECT_EQ(full.geoplugin_status, 206);
    EXPECT_EQ(full.geoplugin_city, "Paris");
    EXPECT_EQ(full.geoplugin_regionCode, "IDF");
    EXPECT_EQ(full.geoplugin_countryCode, "FR");
    EXPECT_EQ(full.geoplugin_countryName, "France");

    // A null member counts as absent, so the city stays empty instead of failing the parse.
    const GeoPluginData sparse = GeoPluginData::Parse(R"({"geoplugin_status": 404, "geoplugin_city": null})");
    EXPECT_EQ(sparse.geoplugin_status, 404);
    EXPECT_EQ(sparse.geoplugin_city, "");
    EXPECT_EQ(sparse.geoplugin_countryCode, "");
    // An empty object is valid, and its status of 0 cannot be mistaken for a 200.
    EXPECT_EQ(GeoPluginData::Parse("{}").geoplugin_status, 0);
}

// One bad member fails the whole body, even the city beside a good status and code, so a caller
// never gets a half-filled result. The number 99999999999 is whole but beyond the 2,147,483,647
// that a 32-bit int can hold.
TEST(GeoPluginData, RefusesABodyThatIsNoObjectOrGivesAMemberOfTheWrongKind) {
    for (
        const char* body : {
            "",
            "{\"geoplugin_status\": 200",
            "null",
            "[{\"geoplugin_status\": 200}]",
            "\"FR\"",
            R"({"geoplugin_status": "200", "geoplugin_countryCode": "FR"})",
            R"({"geoplugin_status": 200.5, "geoplugin_countryCode": "FR"})",
            R"({"geoplugin_status": 99999999999, "geoplugin_countryCode": "FR"})",
            R"({"geoplugin_status": true, "geoplugin_countryCode": "FR"})",
            R"({"geoplugin_status": 200, "geoplugin_countryCode": 33})",
            R"({"geoplugin_status": 200, "geoplugin_countryCode": ["FR"]})",
            R"({"geoplugin_status": 200, "geoplugin_countryCode": "FR", "geoplugin_city": {"name": "Paris"}})",
        }) {
        EXPECT_THROW(GeoPluginData::Parse(body), std::runtime_error) << body;
    }
}
