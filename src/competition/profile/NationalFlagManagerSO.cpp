/*
 * Keeps the flag table and finds the player's country once. OnEnable hooks the lookup to the end
 * of the game's spawning, FetchCountryCode starts a routine on its own runner, and that routine
 * asks until TryStoreCountryCode accepts a reply. The stored code is the state that ties these
 * together: its key decides whether to ask at all, and the local player's lookups read its value.
 * The remaining methods only read the table.
 */
#include "competition/profile/NationalFlagManagerSO.h"

#include "competition/RegisterTypes.h"
#include "competition/profile/GeoPluginData.h"
#include "core/helpers/CoroutineRunner.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "engine/services/Http.h"
#include "shell/startup/GameManager.h"

using namespace Engine;
using VantorGames::CoroutineRunner;
using VantorGames::GameManagement::GameManager;

namespace {

// Both ends are included, and they are compared with the status inside the reply's body, not the
// HTTP one.
constexpr int firstSuccessStatus = 200;
constexpr int lastSuccessStatus = 299;

/// The reply's content; none, with the reason logged, when it cannot be read.
std::optional<GeoPluginData> ReadReply(const HttpReply& reply) {
    try {
        return GeoPluginData::Parse(reply.body);
    } catch (const std::runtime_error& error) {
        // A malformed reply is logged and turned into none, so it counts as one failed attempt and
        // the routine goes on to the next.
        Log::Exception(error);
        return std::nullopt;
    }
}

}  // namespace

void NationalFlagManagerSO::CountryInfo::Describe(Type<CountryInfo>& type) {
    type.Field("nationalFlag", &CountryInfo::m_NationalFlag);
}

void NationalFlagManagerSO::Describe(Type<NationalFlagManagerSO>& type) {
    type.Field("playerCountryCode", &NationalFlagManagerSO::m_PlayerCountryCode);
    type.Field("countryInfoDictionary", &NationalFlagManagerSO::m_CountryInfoDictionary);
    type.Operation("FetchCountryCode", &NationalFlagManagerSO::FetchCountryCode);
}

void NationalFlagManagerSO::OnEnable() {
    // Once a code is stored the lookup is never needed again.
    if (m_PlayerCountryCode && !m_PlayerCountryCode->HasKey()) {
        GameManager::onSpawnCompleted.Add({this, &NationalFlagManagerSO::FetchCountryCode});
    }
}

void NationalFlagManagerSO::OnDisable() {
    // The key is not tested here: a code stored since OnEnable would make such a test skip a
    // listener that was added.
    GameManager::onSpawnCompleted.Remove({this, &NationalFlagManagerSO::FetchCountryCode});
}

void NationalFlagManagerSO::FetchCountryCode() {
    if (Application::Option(Competition::geoUrlOption).empty()) {
        Log::Info("The player's country is not looked up, as no address is set for the lookup");
        return;
    }

    const Ref<CoroutineRunner> runner = CoroutineRunner::CreateCoroutineRunner(true);
    runner->GetObject()->SetName(std::string(k_RunnerName));
    // The routine is handed its own runner, because it has to destroy that object when it
    // finishes.
    runner->StartManagedCoroutine(FetchCountryCode_CR(runner), CoroutineRunner::InteruptBehaviour::Replace);
}

Routine NationalFlagManagerSO::FetchCountryCode_CR(Ref<CoroutineRunner> runner) {
    if (m_PlayerCountryCode->HasKey()) {
        co_return;
    }

    const std::string url = Application::Option(Competition::geoUrlOption);
    const Wait retry = RealSeconds(retrySeconds);
    while (true) {
        std::shared_ptr<HttpRequest> request = Http::Get(url);
        // Polls once a frame, so the game keeps running while the exchange is under way.
        while (!request->IsDone()) {
            co_await NextFrame();
        }

        // A failed exchange, an HTTP error, a failure that the service reports or an answer without a
        // country: try again, quietly.
        const bool isStored = request->Reply().Succeeded() && TryStoreCountryCode(request->Reply());
        // The result is worked out above because the reply is reached through the request. Letting
        // go of it here keeps a finished exchange from being held through the wait.
        request.reset();
        if (isStored) {
            // This runner carries the routine itself, so nothing but the return follows.
            Destroy(runner->GetObject());
            co_return;
        }
        co_await retry;
    }
}

bool NationalFlagManagerSO::TryStoreCountryCode(const HttpReply& reply) {
    const std::optional<GeoPluginData> data = ReadReply(reply);
    // The order matters, as the status can be read only when there is data. A reply without a
    // status keeps the default 0 and fails here, as 404 does, while 206 passes.
    if (!data || data->geoplugin_status < firstSuccessStatus || data->geoplugin_status > lastSuccessStatus) {
        return false;
    }
    // A stored code ends the lookup for good, so an answer without one must not be taken for a country.
    if (data->geoplugin_countryCode.empty()) {
        return false;
    }
    // As it comes: a code that the table lacks shows the fallback's flag.
    m_PlayerCountryCode->SetValue(data->geoplugin_countryCode);
    return true;
}

bool NationalFlagManagerSO::ContainsCountry(const std::string& code) const {
    return m_CountryInfoDictionary.ContainsKey(code);
}

std::optional<NationalFlagManagerSO::CountryInfo> NationalFlagManagerSO::GetCountryInfo(
    const std::string& code) const {
    CountryInfo info;
    return m_CountryInfoDictionary.TryGetValue(code, info) ? std::optional(info) : std::nullopt;
}

std::optional<NationalFlagManagerSO::CountryInfo> NationalFlagManagerSO::GetCountryInfoOfLocalPlayer() const {
    // Gives none for a stored code that the table lacks; only GetNationalFlag turns to the
    // fallback.
    return GetCountryInfo(m_PlayerCountryCode->GetValue());
}

Ref<Sprite> NationalFlagManagerSO::GetNationalFlag(const std::string& code) const {
    const std::optional<CountryInfo> info = GetCountryInfo(code);
    // The fallback stands in for a missing entry, not for a missing picture: a code that is in the
    // table with no flag set gives no flag.
    const std::optional<CountryInfo> shown = info ? info : GetCountryInfo(std::string(k_FallbackCountry));
    return shown ? shown->NationalFlag() : nullptr;
}

std::optional<NationalFlagManagerSO::Country> NationalFlagManagerSO::GetRandomCountryInfo() const {
    // Must come first: in an empty table begin() is already the end, and there would be no entry
    // to read below.
    if (m_CountryInfoDictionary.Count() == 0) {
        return std::nullopt;
    }
    auto entry = m_CountryInfoDictionary.begin();
    // Walks to the drawn entry, which needs Range to leave out its upper bound: with 3 entries, 0
    // to 2 steps land on the first to the last, while 3 would reach the end.
    for (int index = Random::Range(0, m_CountryInfoDictionary.Count()); index > 0; --index) {
        ++entry;
    }
    return Country(entry->first, entry->second);
}
