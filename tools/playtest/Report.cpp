/*
 * Gives the playtest tools their JSON: ToJson tries the types that a value may hold one after
 * another, going down into groups, and Report prints the finished object.
 */
#include "playtest/Report.h"

#include <ostream>

#include "shell/analytics/AnalyticsParameters.h"

namespace Playtest {

void Report(std::ostream& output, const Json& result) {
    // An indent of -1 keeps the result on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    output << result.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

Json ToJson(const Engine::Value& value) {
    if (const auto text = value.TryGet<std::string>()) {
        return *text;
    }
    if (const auto truth = value.TryGet<bool>()) {
        return *truth;
    }
    // Asked before the general number, so that an int stays an integer in the JSON.
    if (const auto whole = value.TryGet<int>()) {
        return *whole;
    }
    if (const auto number = value.TryGetNumber()) {
        return *number;
    }
    if (const auto group = value.TryGet<VantorGames::Analytics::AnalyticsParameters>()) {
        Json entries = Json::object();
        for (const auto& [name, entry] : *group) {
            entries[name] = ToJson(entry);
        }
        return entries;
    }
    return nullptr;
}

}  // namespace Playtest
