#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/pools/ObjectPooling.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "shell/economy/CurrencyDictionarySO.h"
#include "shell/economy/CurrencyEmitterConfigSO.h"

/// Sends reward icons flying across the overlay canvas that it sits on, from where currency was earned to a
/// currency bar. Each flight is an Emission, made here and started by the caller; the icons are pooled.
/// Positions are those of the canvas's screen space.
class CurrencyIconsEmitter : public Engine::Component {
public:
    class Emission;
    using IconPool = VantorGames::Utils::ObjectPooling<Engine::RectTransform>;

    static void Describe(Engine::Type<CurrencyIconsEmitter>& type);

    // Each gives a new emission that has not started yet.
    std::shared_ptr<Emission> CreateEmission(CurrencyType type, int iconAmount, Engine::Vector3 from,
                                             Engine::Vector3 to, float emitDuration, float moveDuration,
                                             float startRadius, float endRadius);
    /// With the timing and scatter of the settings.
    std::shared_ptr<Emission> CreateEmission(CurrencyType type, Engine::Vector3 from, Engine::Vector3 to,
                                             int iconAmount);
    /// As many icons as the settings show for that amount.
    std::shared_ptr<Emission> CreateEmission(CurrencyType type, Engine::Vector3 from, Engine::Vector3 to,
                                             float amountOfCurrency);

    Engine::Ref<CurrencyDictionarySO> CurrencySODictionary() const { return currencySODictionary; }
    Engine::Ref<CurrencyEmitterConfigSO> CurrencyEmitterConfig() const { return currencyEmitterConfigSO; }

protected:
    void OnWake() override;

private:
    friend class Emission;

    /// An active icon showing the currency's flying picture.
    Engine::Ref<Engine::RectTransform> TakeIcon(CurrencyType type);
    void ReturnIcon(Engine::Ref<Engine::RectTransform> icon);
    Engine::Ref<Engine::RectTransform> CreateMarker(Engine::Vector3 position);
    /// A started emission lives here until its last icon has arrived.
    void Keep(std::shared_ptr<Emission> emission);
    void Release(const Emission& emission);

    Engine::Ref<Engine::SceneObject> currencyIconPrefab;  ///< A rectangle with an image.
    Engine::Ref<Engine::SceneObject> baseSrcDes;          ///< An empty rectangle that marks either end.
    Engine::Ref<CurrencyDictionarySO> currencySODictionary;
    int poolPrewarmAmount = 10;  ///< How many icons the pool makes whenever it runs out.
    Engine::Ref<CurrencyEmitterConfigSO> currencyEmitterConfigSO;
    std::optional<IconPool> imagePooling;

    std::vector<std::shared_ptr<Emission>> flying;
    /// Where the icons scatter is only seen, so it draws on a source of its own.
    Engine::RandomSource random;
};
