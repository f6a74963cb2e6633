#pragma once

#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/routines/Routine.h"
#include "shell/economy/CurrencyIconsEmitter.h"

/// One flight of icons, from a start point to an end point, in one of three patterns: one after another
/// (Emit), all together along straight lines (BurstEmit), or popping out around the start and then flying
/// (RadiateEmit, which the game uses). It ends when its last icon has arrived, and is never used again.
class CurrencyIconsEmitter::Emission : public Engine::Record {
public:
    struct BurstData {
        Engine::Ref<Engine::RectTransform> IconInstance;
        Engine::Vector2 FromPosition;
    };

    Emission(Engine::Ref<CurrencyIconsEmitter> emitter, CurrencyType currencyType,
             Engine::Ref<Engine::SceneObject> baseSrcDes, Engine::Vector3 from, Engine::Vector3 to,
             int amount, float emitDuration, float moveDuration, float startRadius, float endRadius);

    void OnEachMoveStart(Engine::Listener<> action) { eachMoveStart.Add(std::move(action)); }
    void OnEachMoveComplete(Engine::Listener<> action) { eachMoveComplete.Add(std::move(action)); }
    void OnAllMoveComplete(Engine::Listener<> action) { allMoveComplete.Add(std::move(action)); }

    /// Seconds before each icon of the other patterns than RadiateEmit sets off.
    void SetStartDelay(float seconds) { startDelay = seconds; }
    /// Seconds of the way from the spawn position to the start, where there is one.
    void SetSpawnToFromPosDuration(float seconds) { spawnToFromPosDuration = seconds; }
    /// Where the icons appear before they gather at the start; zero is none.
    void SetSpawnPosition(Engine::Vector3 position) { spawnPos = position; }

    int Amount() const { return amount; }
    CurrencyType GetCurrencyType() const { return currencyType; }

    /// Without icons, each of these completes inside the call.
    void Emit();
    void BurstEmit();
    void RadiateEmit();

private:
    /// Returns false when there is nothing to fly, having completed already.
    bool Begin();
    bool HasSpawnPosition() const;
    Engine::Vector2 StartPoint();
    Engine::Vector2 EndPoint();

    static Engine::Routine EmitEachInTurn(std::shared_ptr<Emission> self);
    void EmitOne();
    void Fly(Engine::Ref<Engine::RectTransform> icon);
    static Engine::Routine BurstAll(std::shared_ptr<Emission> self);
    void Radiate(int index);
    void FlyAfterPopping(Engine::Ref<Engine::RectTransform> icon);
    void Arrive(Engine::Ref<Engine::RectTransform> icon);
    void Finish();

    Engine::Ref<CurrencyIconsEmitter> emitter;
    CurrencyType currencyType;
    Engine::Ref<Engine::SceneObject> baseSrcDes;
    Engine::Vector3 spawnPos{0};
    Engine::Vector3 from;
    Engine::Vector3 to;
    int amount;  ///< Of icons.
    float emitDuration;
    float moveDuration;
    float spawnToFromPosDuration = 0;
    float startRadius;
    float endRadius;
    float startDelay = 0;
    Engine::CallbackList<> eachMoveStart;
    Engine::CallbackList<> eachMoveComplete;
    Engine::CallbackList<> allMoveComplete;

    Engine::Ref<Engine::RectTransform> startMarker;
    Engine::Ref<Engine::RectTransform> endMarker;
    int arrivedCount = 0;
};
