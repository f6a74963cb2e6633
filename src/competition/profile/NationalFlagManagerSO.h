#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/data/SerializedDictionary.h"
#include "engine/object/Asset.h"
#include "engine/routines/Routine.h"

class PPrefStringVariable;

namespace Engine {
class Sprite;
struct HttpReply;
}  // namespace Engine

namespace VantorGames {
class CoroutineRunner;
}

/// The table of country flags by two-letter code, and the player's own country. While no country is stored,
/// it looks the player's up once the game has started, from the geolocation service whose address is the
/// launch option Competition::geoUrlOption, and asks again every half second until one answer succeeds.
/// Without that option it asks nothing.
class NationalFlagManagerSO : public Engine::Asset {
public:
    /// One country of the table.
    class CountryInfo {
    public:
        static void Describe(Engine::Type<CountryInfo>& type);

        CountryInfo() = default;
        explicit CountryInfo(Engine::Ref<Engine::Sprite> nationalFlag) : m_NationalFlag(nationalFlag) {}

        /// Its picture is read only when something shows it.
        Engine::Ref<Engine::Sprite> NationalFlag() const { return m_NationalFlag; }

    private:
        Engine::Ref<Engine::Sprite> m_NationalFlag;
    };

    /// A country's code and its entry.
    using Country = std::pair<std::string, CountryInfo>;

    static void Describe(Engine::Type<NationalFlagManagerSO>& type);

    /// The player's code, stored as the service gave it: it may be missing from the table.
    virtual Engine::Ref<PPrefStringVariable> PlayerCountryCode() const { return m_PlayerCountryCode; }

    /// Starts the lookup on a runner of its own, kept across scene loads, which goes once a code is stored.
    virtual void FetchCountryCode();

    virtual bool ContainsCountry(const std::string& code) const;
    /// None when the table lacks the code.
    virtual std::optional<CountryInfo> GetCountryInfo(const std::string& code) const;
    virtual std::optional<CountryInfo> GetCountryInfoOfLocalPlayer() const;
    /// The flag of the code, or of "US" when the table lacks it; none when it lacks both.
    virtual Engine::Ref<Engine::Sprite> GetNationalFlag(const std::string& code) const;
    /// Any country of the table, drawn evenly; none when the table is empty.
    virtual std::optional<Country> GetRandomCountryInfo() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Engine::Routine FetchCountryCode_CR(Engine::Ref<VantorGames::CoroutineRunner> runner);

private:
    static constexpr std::string_view k_RunnerName = "CountryCodeDetection_CoroutineRunner";
    static constexpr std::string_view k_FallbackCountry = "US";
    /// Real time, so that a paused game still finds its country.
    static constexpr float retrySeconds = 0.5f;

    /// Stores the code of a reply whose service status is a success and that gives a code, and tells whether
    /// it did.
    bool TryStoreCountryCode(const Engine::HttpReply& reply);

    Engine::Ref<PPrefStringVariable> m_PlayerCountryCode;
    /// Walked in the order authored.
    Quenloft::SerializedDataStructure::SerializedDictionary<std::string, CountryInfo> m_CountryInfoDictionary;
};
