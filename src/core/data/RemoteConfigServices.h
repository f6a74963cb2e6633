#pragma once

#include "core/data/IRemoteConfigService.h"
#include "core/data/SerializedDictionary.h"

namespace VantorGames {

/// Answers from the engine's remote settings, which it refreshes when it wakes.
class EngineRemoteSettingImplementation : public RemoteConfigServiceMono, public IRemoteConfigService {
public:
    Engine::Ref<IRemoteConfigService> GetService() override { return this; }

    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::optional<std::string> GetString(const std::string& key,
                                         const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

protected:
    void OnWake() override;
};

/// A service with nothing behind it: every answer is the default.
class PlaceholderRemoteConfigService : public RemoteConfigServiceMono, public IRemoteConfigService {
public:
    Engine::Ref<IRemoteConfigService> GetService() override { return this; }

    float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
    int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
    std::optional<std::string> GetString(const std::string&, const std::string& defaultValue) const override {
        return defaultValue;
    }
    bool GetBool(const std::string&, bool defaultValue) const override { return defaultValue; }
};

class EngineRemoteConfigImplementation : public PlaceholderRemoteConfigService {};

/// A placeholder that can also be asked for its keys, and has none.
class FirebaseRemoteConfig : public PlaceholderRemoteConfigService {
public:
    static void Describe(Engine::Type<FirebaseRemoteConfig>& type);

    bool HasKey(const std::string&) const { return false; }

private:
    bool developerMode = false;
};

/// Answers from an authored table of texts. A text that is not of the type asked for throws FormatError.
class LocalDictionaryRemoteConfigService : public RemoteConfigServiceMono, public IRemoteConfigService {
public:
    static void Describe(Engine::Type<LocalDictionaryRemoteConfigService>& type);

    Engine::Ref<IRemoteConfigService> GetService() override { return this; }

    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::optional<std::string> GetString(const std::string& key,
                                         const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

private:
    template <class T, class Parser>
    T GetParsed(const std::string& key, T defaultValue, Parser parse) const;

    Quenloft::SerializedDataStructure::SerializedDictionary<std::string, std::string> localConfigDictionary;
};

}  // namespace VantorGames
