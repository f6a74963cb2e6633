/*
 * Passes balance changes on to each currency's asset and stages grants as flying icons. A full
 * grant credits the balance first, then hides the same amount from the bars; each landing icon
 * reveals its share, and the end of the grant settles the hidden value. Hide, Reveal and EndGrant
 * therefore belong together: one Hide, reveals that add up to it, then one EndGrant. Overlapping
 * grants of a currency share one count and one starting value.
 */
#include "shell/economy/CurrencyManager.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "shell/audio/SoundManager.h"
#include "shell/economy/MainCurrencyUI.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;
using VantorGames::Template::SoundManager;

namespace {

/// Coins and gems ring and thud as each icon lands; medals land quietly.
void PlayArrival(CurrencyType type) {
    if (type == CurrencyType::Medal) {
        return;
    }

    // Whatever is neither Medal nor Standard takes the premium sound, so a currency added to the
    // enum would sound like gems until it gets a case here.
    SoundManager::TryPlaySFX(type == CurrencyType::Standard ? GeneralSFX::UIFillUpStandardCurrency
                                                            : GeneralSFX::UIFillUpPremiumCurrency,
                             1);
    HapticManager::TryPlayFlashHaptic(HapticTypes::HeavyImpact);
}

}  // namespace

void CurrencyManager::Describe(Type<CurrencyManager>& type) {
    type.Base<Singleton>();
    type.Field("currencyIconsEmitter", &CurrencyManager::currencyIconsEmitter);
}

Ref<CurrencySO> CurrencyManager::GetCurrencySO(CurrencyType type) const {
    return GetCurrencyDictionarySO()->Get(type);
}

// Every lookup goes through the emitter, so its reference must be set even for a plain spend that
// shows no icons.
Ref<CurrencyDictionarySO> CurrencyManager::GetCurrencyDictionarySO() const {
    return currencyIconsEmitter->CurrencySODictionary();
}

Ref<CurrencyEmitterConfigSO> CurrencyManager::GetEmitterConfigSO() const {
    return currencyIconsEmitter->CurrencyEmitterConfig();
}

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(
    CurrencyType type, float amountOfCurrency, Vector3 from, Vector3 to, std::optional<float> emitDuration,
    std::optional<float> moveDuration, std::optional<float> startRadius, std::optional<float> endRadius) {
    return CreateEmission(type, GetEmitterConfigSO()->GetIconAmount(type, amountOfCurrency), from, to,
                          emitDuration, moveDuration, startRadius, endRadius);
}

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(
    CurrencyType type, int iconAmount, Vector3 from, Vector3 to, std::optional<float> emitDuration,
    std::optional<float> moveDuration, std::optional<float> startRadius, std::optional<float> endRadius) {
    const CurrencyEmitterConfigSO& config = *GetEmitterConfigSO();
    // Only an absent option falls back to the settings. A radius or duration given as 0 is kept as
    // 0.
    const auto emission = currencyIconsEmitter->CreateEmission(
        type, iconAmount, from, to, emitDuration.value_or(config.emitDuration),
        moveDuration.value_or(config.moveDuration), startRadius.value_or(config.startRadius),
        endRadius.value_or(config.endRadius));
    // Attached here so that callers who start the emission themselves get the arrival effects too.
    // The listener holds the type by value because it runs after this call has returned.
    emission->OnEachMoveComplete(Listener<>::Unowned([type] { PlayArrival(type); }));
    return emission;
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amount, Vector3 from, Listener<> callback,
                                           AmountListener onStartEmission,
                                           AmountListener onEachMoveComplete) {
    const Ref<MainCurrencyUI> bar = MainCurrencyUI::Instance();
    if (!bar) {
        // The grant itself must not fail with its picture: whoever waits on it still hears the amount and
        // the end, as when the amount is too small for an icon.
        Log::Error("There is no currency bar for the {} icons to fly to, so the amount shows at once",
                   NameOf(type));
        // The order is that of a real flight: start, share, end. The listeners of the other
        // overloads hide, reveal and settle in these three calls, so leaving one out would keep
        // the amount hidden or the count of grants too high.
        onStartEmission(amount);
        onEachMoveComplete(amount);
        callback();
        return;
    }
    PlayAcquireAnimation(type, amount, from, bar->GetIconPostion(type), std::move(callback),
                         std::move(onStartEmission), std::move(onEachMoveComplete));
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amount, Vector3 from,
                                           Listener<> callback) {
    PlayAcquireAnimation(type, amount, from,
                         {this,
                          [this, type, callback] {
                              // The hidden value is settled before the callback runs, so a
                              // callback that reads the showing value or begins another grant
                              // finds it exact.
                              EndGrant(type);
                              callback();
                          }},
                         {this, [this, type](float hidden) { Hide(type, hidden); }},
                         {this, [this, type](float share) { Reveal(type, share); }});
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amount, Vector3 from, Vector3 to,
                                           Listener<> callback, AmountListener onStartEmission,
                                           AmountListener onEachMoveComplete) {
    // Counted once and passed on as an int, so the number of icons that fly and the divisor of the
    // share cannot differ.
    const int iconCount = GetEmitterConfigSO()->GetIconAmount(type, amount);
    // Runs before anything flies, so that the whole amount is hidden before the first share is
    // revealed.
    onStartEmission(amount);

    const auto emission = CreateEmission(type, iconCount, from, to);
    if (iconCount > 0) {
        // Each icon carries an even share, but those do not add up to the amount in floats: the last one
        // carries whatever is left, so that a grant reveals exactly what it hid.
        const float share = amount / static_cast<float>(iconCount);
        // One listener serves all the icons, so what is left has to outlive each of its runs and
        // is held by pointer. With an amount of 10 and 3 icons, the first two carry about 3.333
        // each; the third brings iconsLeft to 0 and takes whatever amountLeft still holds.
        auto left = std::make_shared<std::pair<int, float>>(iconCount, amount);
        emission->OnEachMoveComplete(Listener<>::Unowned([left, share, onEachMoveComplete] {
            auto& [iconsLeft, amountLeft] = *left;
            const float carried = --iconsLeft == 0 ? amountLeft : share;
            amountLeft -= carried;
            onEachMoveComplete(carried);
        }));
        emission->OnAllMoveComplete(Listener<>::Unowned([callback] { callback(); }));
    } else {
        // Nothing flies, so nothing may stay hidden.
        emission->OnAllMoveComplete(Listener<>::Unowned([amount, callback, onEachMoveComplete] {
            onEachMoveComplete(amount);
            callback();
        }));
    }
    // Started only once the listeners are attached, so that none of them can miss an arrival, or
    // the end of an emission without icons.
    emission->RadiateEmit();
}

void CurrencyManager::AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                           const std::string& itemId, Vector3 from, Listener<> callback,
                                           AmountListener onStartEmission,
                                           AmountListener onEachMoveComplete) {
    // The credit does not wait for the icons: the player can spend the amount while it is still
    // flying.
    Acquire(type, amount, location, itemId);
    PlayAcquireAnimation(type, amount, from,
                         {this,
                          [this, type, callback] {
                              EndGrant(type);
                              callback();
                          }},
                         {this,
                          [this, type, onStartEmission](float hidden) {
                              // The caller's listeners run after the hidden value has changed,
                              // here and in the reveal below, so they read the same showing value
                              // as the bars.
                              Hide(type, hidden);
                              onStartEmission(hidden);
                          }},
                         {this, [this, type, onEachMoveComplete](float share) {
                              Reveal(type, share);
                              onEachMoveComplete(share);
                          }});
}

bool CurrencyManager::IsAffordable(CurrencyType type, float amount) const {
    return GetCurrencySO(type)->IsAffordable(amount);
}

void CurrencyManager::Acquire(CurrencyType type, float amount, ResourceLocation location,
                              const std::string& itemId) {
    GetCurrencySO(type)->Acquire(amount, location, itemId, true);
}

void CurrencyManager::AcquireWithoutLogEvent(CurrencyType type, float amount) {
    GetCurrencySO(type)->AcquireWithoutLogEvent(amount);
}

bool CurrencyManager::Spend(CurrencyType type, float amount, ResourceLocation location,
                            const std::string& itemId) {
    return GetCurrencySO(type)->Spend(amount, location, itemId, true);
}

bool CurrencyManager::SpendWithoutLogEvent(CurrencyType type, float amount) {
    return GetCurrencySO(type)->SpendWithoutLogEvent(amount);
}

// The first grant in flight notes what was hidden before it; later ones only raise the count. If
// grants of 5 and 3 overlap from a hidden value of 0, `before` stays 0, inFlight reaches 2 and 8
// is hidden.
void CurrencyManager::Hide(CurrencyType type, float amount) {
    const Ref<CurrencySO> currency = GetCurrencySO(type);
    HiddenGrants& grants = hiddenGrants[type];
    if (grants.inFlight++ == 0) {
        grants.before = currency->HiddenValue();
    }
    currency->SetHiddenValue(currency->HiddenValue() + amount);
}

// May leave a tiny remainder, even below zero, which EndGrant clears.
void CurrencyManager::Reveal(CurrencyType type, float amount) {
    const Ref<CurrencySO> currency = GetCurrencySO(type);
    currency->SetHiddenValue(currency->HiddenValue() - amount);
}

void CurrencyManager::EndGrant(CurrencyType type) {
    // Grants that overlap add and take away in another order than they began, which floats remember.
    HiddenGrants& grants = hiddenGrants[type];
    const Ref<CurrencySO> currency = GetCurrencySO(type);
    // Only the last grant to end restores the value, since an earlier one would reveal icons still
    // in flight. It also overwrites any change that other code made to the hidden value meanwhile.
    // The comparison spares the listeners a call, because setting an equal value would still
    // notify them.
    if (--grants.inFlight == 0 && currency->HiddenValue() != grants.before) {
        currency->SetHiddenValue(grants.before);
    }
}
