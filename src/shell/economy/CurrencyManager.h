#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/helpers/Singleton.h"
#include "shell/economy/Emission.h"

/// The usual door for spending and earning currency, and for granting it with flying icons. It finds each
/// currency's asset through the icon emitter's dictionary.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    using Emission = CurrencyIconsEmitter::Emission;
    using AmountListener = Engine::Listener<float>;

    static void Describe(Engine::Type<CurrencyManager>& type);

    /// None for a type that the dictionary lacks.
    virtual Engine::Ref<CurrencySO> GetCurrencySO(CurrencyType type) const;
    virtual Engine::Ref<CurrencyDictionarySO> GetCurrencyDictionarySO() const;
    virtual Engine::Ref<CurrencyEmitterConfigSO> GetEmitterConfigSO() const;

    /// As many icons as the settings show for the amount.
    virtual std::shared_ptr<Emission> CreateEmission(CurrencyType type, float amountOfCurrency,
                                                     Engine::Vector3 from, Engine::Vector3 to,
                                                     std::optional<float> emitDuration = {},
                                                     std::optional<float> moveDuration = {},
                                                     std::optional<float> startRadius = {},
                                                     std::optional<float> endRadius = {});
    /// Not started yet. What is not given comes from the settings. Each coin or gem that arrives is heard
    /// and felt; medals arrive quietly.
    virtual std::shared_ptr<Emission> CreateEmission(CurrencyType type, int iconAmount, Engine::Vector3 from,
                                                     Engine::Vector3 to,
                                                     std::optional<float> emitDuration = {},
                                                     std::optional<float> moveDuration = {},
                                                     std::optional<float> startRadius = {},
                                                     std::optional<float> endRadius = {});

    /// Towards the current main currency bar. With none left, an error is logged and it all completes at
    /// once.
    virtual void PlayAcquireAnimation(CurrencyType type, float amount, Engine::Vector3 from,
                                      Engine::Listener<> callback, AmountListener onStartEmission,
                                      AmountListener onEachMoveComplete);
    /// Shows an amount credited elsewhere arriving at the main bar: it is hidden from the bars at the start,
    /// and each icon reveals its share.
    virtual void PlayAcquireAnimation(CurrencyType type, float amount, Engine::Vector3 from,
                                      Engine::Listener<> callback = nullptr);
    /// `onStartEmission` hears the whole amount, `onEachMoveComplete` each icon's share; the shares add up to
    /// the amount exactly. Without icons, all of it completes at once. `callback` runs after the last
    /// arrival.
    virtual void PlayAcquireAnimation(CurrencyType type, float amount, Engine::Vector3 from,
                                      Engine::Vector3 to, Engine::Listener<> callback,
                                      AmountListener onStartEmission, AmountListener onEachMoveComplete);
    /// Credits and reports the amount at once, and lets the bars count up to it icon by icon. `from` is in
    /// the screen space of the overlay canvas.
    virtual void AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                      const std::string& itemId, Engine::Vector3 from,
                                      Engine::Listener<> callback = nullptr,
                                      AmountListener onStartEmission = nullptr,
                                      AmountListener onEachMoveComplete = nullptr);

    virtual bool IsAffordable(CurrencyType type, float amount) const;
    virtual void Acquire(CurrencyType type, float amount, ResourceLocation location,
                         const std::string& itemId);
    virtual void AcquireWithoutLogEvent(CurrencyType type, float amount);
    virtual bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
    virtual bool SpendWithoutLogEvent(CurrencyType type, float amount);

    Engine::Ref<CurrencySO> operator[](CurrencyType type) const { return GetCurrencySO(type); }

private:
    /// What is hidden of a currency while grants fly, so that the last arrival leaves exactly what was
    /// hidden before the first, with no rounding left over.
    struct HiddenGrants {
        int inFlight = 0;
        float before = 0;
    };

    void Hide(CurrencyType type, float amount);
    void Reveal(CurrencyType type, float amount);
    void EndGrant(CurrencyType type);

    Engine::Ref<CurrencyIconsEmitter> currencyIconsEmitter;
    std::map<CurrencyType, HiddenGrants> hiddenGrants;
};
