#pragma once

#include <string>
#include <string_view>

/// The geolocation service's answer. Only the status and the country code are read.
struct GeoPluginData {
    /// Takes the members that it knows from a JSON object and ignores the rest; a member that is missing or
    /// null keeps its default. Throws std::runtime_error for a body that is no JSON object, or that gives a
    /// member of the wrong kind, such as a status in quotes.
    static GeoPluginData Parse(std::string_view body);

    std::string geoplugin_request;
    int geoplugin_status = 0;  ///< The service's own status, which is not the HTTP one.
    std::string geoplugin_city;
    std::string geoplugin_region;
    std::string geoplugin_regionCode;
    std::string geoplugin_regionName;
    std::string geoplugin_countryCode;
    std::string geoplugin_countryName;
};
