/*
 * Turns the geolocation service's JSON reply into a GeoPluginData. Parse insists on an object,
 * then passes each known member to a reader for text or for whole numbers. Both readers go through
 * FindMember, so missing and null members are treated alike and leave the default in place. A
 * member of the wrong kind throws, which gives up the whole reply instead of returning a
 * half-filled record.
 */
#include "competition/profile/GeoPluginData.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Json.h"

using Engine::DataNode;

namespace {

/// The member's node, or none when it is missing or null.
const DataNode* FindMember(const DataNode& reply, std::string_view name) {
    const DataNode* member = reply.Find(name);
    return member && !member->IsNull() ? member : nullptr;
}

// The messages name the member and never repeat what the reply holds: it comes from outside.

void ReadText(const DataNode& reply, std::string_view name, std::string& text) {
    if (const DataNode* member = FindMember(reply, name)) {
        // The quotes decide the kind: a bare 84 is refused as text, although it could be copied.
        if (!member->IsQuoted()) {
            throw std::runtime_error(fmt::format("The country lookup's {} is not text", name));
        }
        text = member->Text();
    }
}

bool ParseWholeNumber(const std::string& text, int& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed, as from_chars stops at the first character that it cannot use: 200
    // passes, 200.5 stops at the dot and fails, and a number too large for an int gives an error.
    return error == std::errc() && stop == end;
}

void ReadWholeNumber(const DataNode& reply, std::string_view name, int& number) {
    if (const DataNode* member = FindMember(reply, name)) {
        if (!member->IsScalar() || member->IsQuoted() || !ParseWholeNumber(member->Text(), number)) {
            throw std::runtime_error(fmt::format("The country lookup's {} is not a whole number", name));
        }
    }
}

}  // namespace

GeoPluginData GeoPluginData::Parse(std::string_view body) {
    const DataNode reply = Engine::ParseJson(body, "the country lookup's reply");
    if (!reply.IsMap()) {
        throw std::runtime_error("The country lookup's reply is no JSON object");
    }

    GeoPluginData data;
    ReadText(reply, "geoplugin_request", data.geoplugin_request);
    ReadWholeNumber(reply, "geoplugin_status", data.geoplugin_status);
    ReadText(reply, "geoplugin_city", data.geoplugin_city);
    ReadText(reply, "geoplugin_region", data.geoplugin_region);
    ReadText(reply, "geoplugin_regionCode", data.geoplugin_regionCode);
    ReadText(reply, "geoplugin_regionName", data.geoplugin_regionName);
    ReadText(reply, "geoplugin_countryCode", data.geoplugin_countryCode);
    ReadText(reply, "geoplugin_countryName", data.geoplugin_countryName);
    return data;
}
