/*
 * Builds icon flights for callers and lends them what they need while they run: pooled icons, end
 * markers and a place to live. The CreateEmission overloads narrow down to one that fills in every
 * value, and the emission reaches the private helpers as a friend. The pool exists only once
 * OnWake has run, so no icon can be taken before that.
 */
#include "shell/economy/CurrencyIconsEmitter.h"

#include "engine/base/Static.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Image.h"
#include "shell/economy/Emission.h"

using namespace Engine;

namespace {

/// Out of sight, where a new icon waits until it is first taken.
constexpr Vector3 parkingPosition{0, 100000, 0};

/// Gives each emitter a source of its own, which starts alike at every launch.
Static<RandomSource> seeds;

}  // namespace

void CurrencyIconsEmitter::Describe(Type<CurrencyIconsEmitter>& type) {
    type.Field("currencyIconPrefab", &CurrencyIconsEmitter::currencyIconPrefab);
    type.Field("baseSrcDes", &CurrencyIconsEmitter::baseSrcDes);
    type.Field("currencySODictionary", &CurrencyIconsEmitter::currencySODictionary);
    type.Field("poolPrewarmAmount", &CurrencyIconsEmitter::poolPrewarmAmount);
    type.Field("currencyEmitterConfigSO", &CurrencyIconsEmitter::currencyEmitterConfigSO);
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(
    CurrencyType type, int iconAmount, Vector3 from, Vector3 to, float emitDuration, float moveDuration,
    float startRadius, float endRadius) {
    return std::make_shared<Emission>(this, type, baseSrcDes, from, to, iconAmount, emitDuration,
                                      moveDuration, startRadius, endRadius);
}

// The type of the number picks the overload: an int 5 means five icons, while 5.0f means the
// curve's value at an amount of 5.
std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType type,
                                                                                     Vector3 from, Vector3 to,
                                                                                     int iconAmount) {
    const CurrencyEmitterConfigSO& config = *currencyEmitterConfigSO;
    return CreateEmission(type, iconAmount, from, to, config.emitDuration, config.moveDuration,
                          config.startRadius, config.endRadius);
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType type,
                                                                                     Vector3 from, Vector3 to,
                                                                                     float amountOfCurrency) {
    return CreateEmission(type, from, to, currencyEmitterConfigSO->GetIconAmount(type, amountOfCurrency));
}

void CurrencyIconsEmitter::OnWake() {
    random = RandomSource(seeds->NextBits());

    const auto create = [this] {
        const Ref<SceneObject> icon = Instantiate(currencyIconPrefab, {.parent = GetObject()});
        icon->GetTransform()->SetPosition(parkingPosition);
        return icon->GetRectTransform();
    };
    // The pool holds rectangles, but destroying or switching off has to act on the whole object
    // that carries them.
    const auto destroy = [](Ref<RectTransform> icon) { Destroy(icon->GetObject()); };
    const auto park = [](Ref<RectTransform> icon) { icon->GetObject()->SetActive(false); };
    imagePooling.emplace(create, destroy, nullptr, park);
    imagePooling->SetPregenerateOffset(poolPrewarmAmount);
}

// Nothing here resets position or scale, so a reused icon comes back as its last flight left it
// and the caller must place it.
Ref<RectTransform> CurrencyIconsEmitter::TakeIcon(CurrencyType type) {
    const Ref<RectTransform> icon = imagePooling->Get();
    // The search has to include inactive objects, because a parked icon is switched on only after
    // its sprite is set. That order keeps it from appearing with the previous currency's picture.
    if (const Ref<Image> image = icon->GetObject()->GetComponentInChildren<Image>(Search::IncludeInactive)) {
        image->SetSprite(currencySODictionary->Get(type)->EmittedIcon());
    }
    icon->GetObject()->SetActive(true);
    return icon;
}

void CurrencyIconsEmitter::ReturnIcon(Ref<RectTransform> icon) {
    imagePooling->Add(icon);
}

// A new object at each call, outside the pool, so its removal is up to the caller.
Ref<RectTransform> CurrencyIconsEmitter::CreateMarker(Vector3 position) {
    return Instantiate(baseSrcDes, {.parent = GetObject(), .position = position})->GetRectTransform();
}

void CurrencyIconsEmitter::Keep(std::shared_ptr<Emission> emission) {
    flying.push_back(std::move(emission));
}

// Matches by address, and does nothing if the emission is not kept. The list may hold the last
// reference, so the caller must not use the emission afterwards unless it holds one itself.
void CurrencyIconsEmitter::Release(const Emission& emission) {
    std::erase_if(flying, [&emission](const auto& kept) { return kept.get() == &emission; });
}
