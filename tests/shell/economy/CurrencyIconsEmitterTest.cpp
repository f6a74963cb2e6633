/*
 * Flies currency icons between two points and checks their timing, positions, handler calls and
 * reuse. A test makes an emission, may attach counting handlers or adjust it, and then starts it
 * in one of three ways: one at a time, as a burst, or radiating. Icons are children of the emitter
 * that are switched on for a flight and return to its pool afterwards, so the tests find them by
 * name and by whether they are active. The fixture has to author the config before it spawns the
 * emitter that refers to it.
 */
#include "shell/economy/CurrencyIconsEmitter.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/routines/Time.h"
#include "shell/ShellGame.h"
#include "shell/economy/Emission.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr Vector3 from{300, 400, 0};
constexpr Vector3 to{300, 900, 0};

/// An emitter on a canvas of its own, where a canvas unit is a pixel.
class CurrencyIconsEmitterTest : public testing::Test {
protected:
    // The curve runs straight from 0 to 10, so a Standard amount in that range equals its icon
    // count before rounding. The other currencies have no curve. The random delay range is closed
    // to zero to keep the times exact.
    void SetUp() override {
        game.Author<CurrencyEmitterConfigSO>("test/emitter", R"(
            CurrencyEmitterConfigSO:
              moveDelayRange: [0, 0]
              delayToMove: 2
              currencyIconAmountCurve: {Standard: {straight: [[0, 0], [10, 10]]}}
        )");
        emitter = game.Spawn<CurrencyIconsEmitter>(R"(
            rect: stretch
            components: [Canvas]
            children:
              - name: Emitter
                rect: stretch
                components:
                  - CurrencyIconsEmitter:
                      currencyIconPrefab: economy/currency-icon
                      baseSrcDes: economy/icon-marker
                      currencySODictionary: currencies/dictionary
                      currencyEmitterConfigSO: test/emitter
                      poolPrewarmAmount: 4
        )");
    }

    // Without the active filter the result includes icons that are resting in the pool.
    std::vector<Ref<SceneObject>> Children(std::string_view name, bool activeOnly) const {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<SceneObject> child : emitter->GetObject()->Children()) {
            if (child->Name() == name && (!activeOnly || child->IsActive())) {
                found.push_back(child);
            }
        }
        return found;
    }

    std::vector<Ref<SceneObject>> FlyingIcons() const { return Children("CurrencyIcon", true); }

    /// How far each flying icon is from the start, nearest first.
    std::vector<float> Distances() const {
        // Sorted, because the order of the children says nothing about how far each one has popped
        // out.
        std::vector<float> distances;
        for (const Ref<SceneObject> icon : FlyingIcons()) {
            distances.push_back(glm::distance(icon->GetTransform()->Position(), from));
        }
        std::ranges::sort(distances);
        return distances;
    }

    /// Counts the calls of each kind of handler.
    std::shared_ptr<CurrencyIconsEmitter::Emission> Watched(
        std::shared_ptr<CurrencyIconsEmitter::Emission> emission) {
        emission->OnEachMoveStart(Listener<>::Unowned([this] { ++started; }));
        emission->OnEachMoveComplete(Listener<>::Unowned([this] { ++arrived; }));
        emission->OnAllMoveComplete(Listener<>::Unowned([this] { ++completed; }));
        return emission;
    }

    ShellGame game;
    Ref<CurrencyIconsEmitter> emitter;
    int started = 0;
    int arrived = 0;
    int completed = 0;
};

}  // namespace

TEST_F(CurrencyIconsEmitterTest, RadiatingIconsPopOutFromNearAndSoonToFarAndLateThenAllArrive) {
    const double start = Time::UnscaledNow();
    Watched(emitter->CreateEmission(CurrencyType::Standard, from, to, 5))->RadiateEmit();
    // All the icons are out and counted as started inside the call, though none has left the start
    // point yet.
    EXPECT_EQ(started, 5);
    EXPECT_THAT(Distances(), ElementsAre(0, 0, 0, 0, 0));

    // The pop-out delays are 0, 0.075, 0.15, 0.225 and 0.3 seconds.
    for (const auto [seconds, moving] :
         {std::pair{0.05f, 1}, {0.11f, 2}, {0.19f, 3}, {0.26f, 4}, {0.34f, 5}}) {
        // Waits up to a moment measured from the start, so that the overshoot of one wait isn't
        // added to the next. At 0.11 seconds the delays of 0 and 0.075 are over, so two icons are
        // moving.
        game.Wait(seconds - static_cast<float>(Time::UnscaledNow() - start));
        EXPECT_EQ(std::ranges::count_if(Distances(), [](float distance) { return distance > 0.01f; }), moving)
            << seconds;
    }

    game.Wait(0.5f);
    // Five icons share the span from 10 to 100 evenly, in steps of 90 / 4 = 22.5.
    EXPECT_THAT(Distances(), Pointwise(FloatNear(0.01f), {10.0f, 32.5f, 55.0f, 77.5f, 100.0f}));
    for (const Ref<SceneObject> icon : FlyingIcons()) {
        EXPECT_EQ(icon->GetTransform()->LocalScale(), Vector3(1));
    }
    // The delay of two seconds before the main flight still holds them.
    EXPECT_EQ(arrived, 0);

    game.Wait(2.5f);
    EXPECT_EQ(arrived, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_TRUE(Children("IconMarker", false).empty());
}

TEST_F(CurrencyIconsEmitterTest, ALoneRadiatingIconPopsOutLeastAndFirst) {
    // The whole number is taken as the icon count itself. Premium has no curve, so going through
    // one would give no icon.
    emitter->CreateEmission(CurrencyType::Premium, from, to, 1)->RadiateEmit();
    EXPECT_EQ(FlyingIcons().at(0)->GetTransform()->LocalScale(), Vector3(1.3f));
    game.Wait(0.5f);
    // With one icon there are no gaps to divide the span by, so it takes the near end.
    EXPECT_THAT(Distances(), Pointwise(FloatNear(0.01f), {10.0f}));
}

TEST_F(CurrencyIconsEmitterTest, OneAtATimeLetsIconsGoEvenlyOverRealTimeEvenWhileTheGameIsFrozen) {
    Time::SetScale(0);
    const double start = Time::UnscaledNow();
    // Four icons over one second leave at 0, 0.25, 0.5 and 0.75 seconds, the first inside the
    // call. The flight takes half a second, so the last one arrives at about 1.25.
    Watched(emitter->CreateEmission(CurrencyType::Standard, 4, from, to, 1, 0.5f, 0, 0))->Emit();
    EXPECT_EQ(started, 1);

    for (const auto [seconds, count] : {std::pair{0.1f, 1}, {0.35f, 2}, {0.6f, 3}, {0.85f, 4}, {1.2f, 4}}) {
        game.Wait(seconds - static_cast<float>(Time::UnscaledNow() - start));
        EXPECT_EQ(started, count) << seconds;
    }
    game.Wait(0.2f);
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(CurrencyIconsEmitterTest, ABurstGathersAtTheStartFromItsSpawnPositionThenFliesAsOne) {
    const auto emission = Watched(emitter->CreateEmission(CurrencyType::Medal, 3, from, to, 1, 0.5f, 50, 0));
    emission->SetSpawnPosition({40, -60, 0});
    emission->SetSpawnToFromPosDuration(0.25f);
    emission->SetStartDelay(0.5f);
    emission->BurstEmit();

    const Vector3 spawnOnScreen = FlyingIcons().at(0)->GetTransform()->Position();
    for (const Ref<SceneObject> icon : FlyingIcons()) {
        // Every icon appears at one shared point before it spreads out.
        EXPECT_EQ(icon->GetTransform()->Position(), spawnOnScreen);
    }
    game.Wait(0.3f);
    // By now the 0.25 seconds to the start point are over but the start delay of 0.5 is not. The
    // icons rest within the radius of 50 around the start.
    EXPECT_THAT(Distances(), testing::Each(testing::Le(50.01f)));
    EXPECT_EQ(arrived, 0);

    // Reaches 1.5 seconds, which is enough even if gathering, delay and flight run one after
    // another: 0.25 + 0.5 + 0.5 = 1.25.
    game.Wait(1.2f);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(CurrencyIconsEmitterTest, AFlightWithoutIconsCompletesInsideTheCall) {
    using Start = void (CurrencyIconsEmitter::Emission::*)();
    for (const Start start :
         {&CurrencyIconsEmitter::Emission::Emit, &CurrencyIconsEmitter::Emission::BurstEmit,
          &CurrencyIconsEmitter::Emission::RadiateEmit}) {
        // A negative amount counts as none. No frame passes before the check, so the completion
        // has to come from the start call itself.
        for (const int amount : {0, -2}) {
            completed = 0;
            (*Watched(emitter->CreateEmission(CurrencyType::Standard, from, to, amount)).*start)();
            EXPECT_EQ(completed, 1) << amount;
        }
    }
    // Not reset between the passes, so it covers all six of them.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(Children("IconMarker", false).empty());
}

TEST_F(CurrencyIconsEmitterTest, IconsComeBackToThePoolAndServeTheNextFlight) {
    emitter->CreateEmission(CurrencyType::Standard, 3, from, to, 1, 0.1f, 0, 0)->Emit();
    game.Wait(2);
    const size_t made = Children("CurrencyIcon", false).size();
    // Three icons were needed, and the four made in advance are still all there are.
    EXPECT_EQ(made, 4u);

    // Takes the whole pool at once and still must not make a fifth icon.
    emitter->CreateEmission(CurrencyType::Premium, 4, from, to, 0.5f, 0.1f, 0, 0)->Emit();
    game.Wait(2);
    EXPECT_EQ(Children("CurrencyIcon", false).size(), made);
}

TEST_F(CurrencyIconsEmitterTest, AnAmountShowsTheIconsOfItsCurveRoundedHalfToEven) {
    const auto config = emitter->CurrencyEmitterConfig();
    const struct {
        CurrencyType type;
        // A float, so the emission gets its count from the curve and does not take the number as
        // it is.
        float amount;
        // The ties 2.5 and 3.5 go to the even neighbours 2 and 4. An amount of 40 lies past the
        // end of the curve and keeps its last value of 10, and a currency without a curve gives 0.
        int icons;
    } cases[] = {{CurrencyType::Standard, 2.5f, 2},
                 {CurrencyType::Standard, 3.5f, 4},
                 {CurrencyType::Standard, 0.4f, 0},
                 {CurrencyType::Standard, 40, 10},
                 {CurrencyType::Premium, 100, 0}};
    for (const auto& [type, amount, icons] : cases) {
        EXPECT_EQ(config->GetIconAmount(type, amount), icons) << amount;
        EXPECT_EQ(emitter->CreateEmission(type, from, to, amount)->Amount(), icons) << amount;
    }
}
