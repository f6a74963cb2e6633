// The board's blasts: the bombs and rockets that clear part of it between stages, and the dynamite power-up.

#include <algorithm>
#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/base/Random.h"
#include "engine/content/Instantiate.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/routines/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/FXPooling.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr float effectSeconds = 1;
constexpr int minBombs = 3;
// Inclusive: the draw below adds one because the upper bound of Range is left out.
constexpr int maxBombs = 5;
constexpr float bombStagger = 0.1f;
constexpr float bombDropHeight = 5;
constexpr float fallSeconds = 0.5f;
constexpr float rocketCellSeconds = 0.1f;
constexpr float dynamiteDropHeight = 2;
constexpr float dynamiteEffectDivisor = 2.5f;

/// The effect plays at `position` now, scaled, and goes back to its pool a second later at scale 1.
void PlayEffect(Ref<Object> owner, FXPooling::FX type, Vector3 position, float scale) {
    // Without a pool, or when it gives no effect, nothing is played and the caller isn't told.
    const Ref<FXPooling> effects = FXPooling::Instance();
    const Ref<ParticleSystem> effect = effects ? effects->Get(type) : nullptr;
    if (!effect) {
        return;
    }
    effect->GetTransform()->SetPosition(position);
    effect->GetTransform()->SetLocalScale(Vector3(scale));
    effect->Play();
    // The pool is looked up again when the time comes, since the one used above may be gone by
    // then. The scale is put back before the effect is handed over.
    CallAfter(owner, effectSeconds, [type, effect] {
        const Ref<FXPooling> pool = FXPooling::Instance();
        if (effect && pool) {
            effect->GetTransform()->SetLocalScale(Vector3(1));
            pool->Add(type, effect);
        }
    });
}

}  // namespace

// Bombs follow stage 0 and rockets stage 1; after any other stage nothing is cleared and the board
// is only filled. The returned seconds are the ones FillBoard gets, so the caller can wait for the
// blasts and the refill together.
float Board::HandleOnClearStage(int finishedStage) {
    const int w = grid.Count();
    const int l = w > 0 ? grid[0].Count() : 0;
    const int bombs = Random::Range(minBombs, maxBombs + 1);
    float maxDuration = 0;
    if (finishedStage == 0) {
        maxDuration = BombClear(w, l, bombs);
    } else if (finishedStage == 1) {
        maxDuration = RocketClear(w, l);
    }
    // With 4 bombs the blasts take 4 * 0.1 + 0.5 = 0.9 seconds, to which the refill time is added.
    const float duration = maxDuration + refillSeconds;
    FillBoard(duration);
    return duration;
}

// The time returned counts the bombs asked for, even if the board runs out of places for them. It
// leaves one stagger after the last landing: 3 bombs give 0.8 seconds, while the third lands at
// 0.7.
float Board::BombClear(int w, int l, int bombs) {
    const float maxDuration = static_cast<float>(bombs) * bombStagger + fallSeconds;
    std::vector<Vector2Int> candidates;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < l; ++y) {
            // Holes are left out because DropBomb reads the position of the slot at its centre. A
            // slot without a box can still be hit.
            if (grid[x][y]) {
                candidates.emplace_back(x, y);
            }
        }
    }
    // A small board can be used up before all the bombs are placed, and then the rest are not
    // dropped.
    for (int i = 0; i < bombs && !candidates.empty(); ++i) {
        const Vector2Int centre =
            candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        const float delay = static_cast<float>(i) * bombStagger;
        DropBomb(centre, w, l, delay);
        // Each blast covers the centre and its eight neighbours, cut off at the edges of the grid.
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
                if (x < 0 || y < 0 || x >= w || y >= l) {
                    continue;
                }
                // No later bomb can be centred on a cell already blasted, but blasts may still
                // overlap: centres two columns apart share the column between them. The earlier
                // bomb takes the boxes there, as ClearCell has emptied those slots.
                std::erase(candidates, Vector2Int(x, y));
                ClearCell(x, y, fallSeconds + delay);
            }
        }
    }
    return maxDuration;
}

// Only shows the bomb; BombClear removes the boxes. `centre` must be a cell with a slot.
void Board::DropBomb(Vector2Int centre, int w, int l, float delay) {
    const Vector3 above = CellOrigin() + Vector3(tileSize.x * Centred(centre.x, w, 1), bombDropHeight,
                                                 tileSize.z * Centred(centre.y, l, 1));
    const Ref<SceneObject> bomb = Instantiate(bombPrefab, {.parent = GetObject(), .position = above});
    const Ref<Transform> transform = bomb->GetTransform();
    Tweens::MoveY(transform, tileSize.y, fallSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InFlash)
        .OnComplete({bomb, [bomb] { Destroy(bomb); }});

    // The place is worked out now and copied into the callback, so the slot isn't needed when the
    // bomb lands.
    const Vector3 blast =
        grid[centre.x][centre.y]->GetTransform()->Position() + Vector3(0, tileSize.y / 2, 0);
    // The same sum times the tween's end and the boxes' disappearance, so all three have to change
    // together.
    CallAfter(this, fallSeconds + delay, [this, blast] {
        SoundManager::TryPlaySFX(SFX::BombExplosion);
        HapticManager::TryPlayFlashHaptic(HapticTypes::MediumImpact);
        PlayEffect(this, FXPooling::FX::ROUND_EXPLOSION, blast, 1);
    });
}

// Rockets fly along every second column and every second row, starting from 0, so cells with both
// x and y odd are spared. The result is the delay of the last box hit, or 0 when there was none.
float Board::RocketClear(int w, int l) {
    float maxDuration = 0;
    // `maxDuration` is captured by reference, which holds because this lambda is only called
    // before the function returns. The delayed callback inside it takes copies instead.
    const auto clear = [this, &maxDuration](int x, int y, float delay) {
        const Ref<BoardSlot> slot = grid[x][y];
        const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
        if (!box) {
            return;
        }
        const Vector3 splash = box->GetTransform()->Position() + Vector3(0, tileSize.y / 2, 0);
        // The slot is emptied at once although the box vanishes later. A box where a column and a
        // row cross is therefore taken by the column's rocket, and the row pass finds nothing
        // there.
        ClearCell(x, y, delay);
        CallAfter(this, delay,
                  [this, splash] { PlayEffect(this, FXPooling::FX::SPLASH_EXPLOSION, splash, 1); });
        maxDuration = std::max(maxDuration, delay);
    };

    // Each rocket starts and ends half a tile beyond half the board's size. For a length of 6 it
    // goes from -3.5 to 3.5 tiles and takes 0.6 seconds.
    const float halfWidth = static_cast<float>(w) / 2;
    const float halfLength = static_cast<float>(l) / 2;
    const Vector3 origin = CellOrigin();
    for (int x = 0; x < w; x += 2) {
        const float across = tileSize.x * Centred(x, w, 1);
        LaunchRocket(origin + Vector3(across, tileSize.y / 2, tileSize.z * (-0.5f - halfLength)),
                     origin + Vector3(across, tileSize.y / 2, tileSize.z * (halfLength + 0.5f)),
                     static_cast<float>(l) * rocketCellSeconds, false);
        for (int y = 0; y < l; ++y) {
            clear(x, y, static_cast<float>(y) * rocketCellSeconds);
        }
    }
    for (int y = 0; y < l; y += 2) {
        const float along = tileSize.z * Centred(y, l, 1);
        LaunchRocket(origin + Vector3(tileSize.x * (-0.5f - halfWidth), tileSize.y / 2, along),
                     origin + Vector3(tileSize.x * (halfWidth + 0.5f), tileSize.y / 2, along),
                     static_cast<float>(w) * rocketCellSeconds, true);
        for (int x = 0; x < w; ++x) {
            clear(x, y, static_cast<float>(x) * rocketCellSeconds);
        }
    }

    SoundManager::TryPlaySFX(SFX::FireworkWhistle);
    // This has to follow both passes, as the rumble lasts until the last box that either of them
    // hits.
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
        haptics->PlayContinuousHaptic(1, 1, maxDuration, HapticTypes::LightImpact);
    }
    return maxDuration;
}

// The prefab's own direction serves for the columns; `across` gives it a quarter turn for the
// rows.
void Board::LaunchRocket(Vector3 from, Vector3 to, float duration, bool across) {
    const Ref<SceneObject> rocket = Instantiate(rocketPrefab, {.parent = GetObject(), .position = from});
    if (across) {
        rocket->GetTransform()->SetRotation(FromEuler(Vector3(0, 90, 0)));
    }
    // The speed is constant because the cells' delays grow in even steps; another ease would part
    // the rocket from the boxes it clears.
    Tweens::Move(rocket->GetTransform(), to, duration).SetEase(Ease::Linear).OnComplete({rocket, [rocket] {
                                                                                             Destroy(rocket);
                                                                                         }});
}

// The slot lets go of its box immediately and only the animation waits for `delay`, so code that
// runs next already sees an empty slot. Returns false for a hole or a slot without a box.
bool Board::ClearCell(int x, int y, float delay) {
    const Ref<BoardSlot> slot = grid[x][y];
    if (!slot) {
        return false;
    }
    const Ref<Box> box = slot->BoxOnSlot();
    slot->SetBoxOnSlot(nullptr);
    if (box) {
        box->AnimateDisappear(delay);
    }
    return bool(box);
}

// Takes every box on the board at one moment, then gives back the fragile ones and starts the
// refill.
void Board::UsePowerUpDynamite() {
    const int w = grid.Count();
    const int l = w > 0 ? grid[0].Count() : 0;
    const float size = static_cast<float>(std::max(w, l));

    std::vector<Ref<Box>> destroyed;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < l; ++y) {
            const Ref<BoardSlot> slot = grid[x][y];
            if (slot && slot->BoxOnSlot()) {
                // The box is noted before ClearCell, which takes it off the slot.
                destroyed.push_back(slot->BoxOnSlot());
                ClearCell(x, y, fallSeconds);
            }
        }
    }
    // This comes before FillBoard, so the controller has the colours back when the refill is asked
    // for.
    ReturnFragile(destroyed);

    const Vector3 origin = CellOrigin();
    const Ref<SceneObject> dynamite = Instantiate(
        dynamitePrefab, {.parent = GetObject(), .position = origin + Vector3(0, dynamiteDropHeight, 0)});
    Tweens::MoveY(dynamite->GetTransform(), tileSize.y, fallSeconds)
        .SetEase(Ease::InFlash)
        .OnComplete({dynamite, [dynamite] { Destroy(dynamite); }});
    const Vector3 blast = origin + Vector3(0, tileSize.y / 2, 0);
    CallAfter(this, fallSeconds, [this, blast, size] {
        SoundManager::TryPlaySFX(SFX::BombExplosion);
        HapticManager::TryPlayFlashHaptic(HapticTypes::MediumImpact);
        // The blast grows with the longer side of the board: 5 by 7 gives 7 / 2.5 = 2.8.
        PlayEffect(this, FXPooling::FX::ROUND_EXPLOSION, blast, size / dynamiteEffectDivisor);
    });
    FillBoard(refillSeconds);
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {PowerUpType::DYNAMITE});
}

// A colour goes in once for each fragile box, so two boxes of one colour give two entries. With no
// fragile box the controller isn't called.
void Board::ReturnFragile(const std::vector<Ref<Box>>& boxes) {
    BoxController::ColorList colors;
    for (const Ref<Box> box : boxes) {
        if (box->BoxType() == BoxType::FRAGILE) {
            colors.push_back(box->ColorType());
        }
    }
    if (!colors.empty()) {
        boxController->ReturnFragileColors(colors);
    }
}

}  // namespace Carrowind
