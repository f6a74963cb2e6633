// The body of the country lookup's reply, as the game takes it: the lookup is started as the player's flag
// starts it, the service answers at once with these bytes, and whatever code they give is stored and shown.
// A reply of any bytes may be refused, but must neither crash the game nor store an empty code.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "competition/RegisterTypes.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "core/helpers/CoroutineRunner.h"
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Http.h"
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzGame.h"

using namespace Engine;

namespace {

constexpr std::string_view countryKey = "playerCountryCode";

/// A service that answers every request at once, with the body that the fuzzer gives.
class FuzzedService : public IHttpClient {
public:
    std::shared_ptr<HttpRequest> Get(const std::string&, const HttpLimits&) override {
        return std::make_shared<DoneHttpRequest>(HttpReply{.completed = true, .status = 200, .body = body});
    }

    std::string body;
};

const std::shared_ptr<FuzzedService> service = std::make_shared<FuzzedService>();

void Require(bool holds, std::string_view what) {
    if (!holds) {
        fmt::print(stderr, "{}\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame game([](LaunchSettings& settings) {
        settings.host.http = service;
        settings.options[std::string(Competition::geoUrlOption)] = "http://lookup.invalid/json.gp";
    });
    static const Ref<NationalFlagManagerSO> flags = Content::Load<NationalFlagManagerSO>("profile/flags");

    service->body.assign(reinterpret_cast<const char*>(data), size);
    Preferences::DeleteKey(countryKey);
    flags->FetchCountryCode();

    if (Preferences::HasKey(countryKey)) {
        const std::string code = Preferences::GetString(countryKey);
        Require(!code.empty(), "an empty code was stored");
        Require(flags->GetNationalFlag(code) != nullptr,
                "a stored code shows no flag, not even the fallback's");
    }
    // A refused reply leaves the lookup waiting to ask again: it ends with this input.
    for (const Ref<VantorGames::CoroutineRunner> runner : FindAllOfType<VantorGames::CoroutineRunner>()) {
        Destroy(runner->GetObject());
    }
    game.Step();
    return 0;
}
