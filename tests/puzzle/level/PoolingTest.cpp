/*
 * Checks that boxes, drones and effects handed back to their pools come to rest there and come out
 * again plain. Most tests take an object with Get, set something going on it such as a tween, an
 * outline or a flight, return it with Add and let time pass before looking for leftovers. Getting
 * the very same object back shows that it was really waiting in the pool. The last test uses no
 * fixture and asks the game's own pool templates for their kinds.
 */
#include "core/helpers/GameObjectExt.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshOutline.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/FragileBox.h"
#include "puzzle/drones/DroneFixture.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/DronePooling.h"
#include "puzzle/level/FXPooling.h"

using namespace Engine;
using namespace Carrowind;

namespace {

class PoolingTest : public BoardFixture {
protected:
    PoolingTest() { SpawnBoard("", {Slot(0), Slot(1), Slot(2)}); }

    Ref<SceneObject> Container() const { return board->Find("Pool"); }

    /// Back in the pool, and nothing about it still moves.
    testing::AssertionResult IsParked(Ref<Box> box) {
        // Parked means four things at once: under the container, at scale zero, at the local
        // origin and with no tween running. The failure text gives only depth and width scale, so
        // "at 0, scale 0" hints at a wrong parent or a live tween.
        const Ref<Transform> transform = box->GetTransform();
        if (transform->Parent()->GetObject() != Container() || transform->LocalScale() != Vector3(0) ||
            transform->LocalPosition() != Vector3() || Tweens::IsTweening(transform)) {
            return testing::AssertionFailure()
                   << "at " << transform->LocalPosition().z << ", scale " << transform->LocalScale().x;
        }
        return testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(PoolingTest, TheFirstPoolInTheScenesStaysTheInstanceAndAKindWithoutATemplateGivesNone) {
    const Ref<BoxPooling> first = BoxPooling::Instance();
    const Ref<SceneObject> second = game.Spawn("components: [BoxPooling]");
    // The newcomer is already gone when Spawn returns, so the reference is empty and the first
    // pool keeps its role.
    EXPECT_FALSE(second);
    EXPECT_EQ(BoxPooling::Instance(), first);

    game.Write("templates/drone.yaml", "components: [Drone: {droneType: NORMAL}]");
    game.Spawn("{name: Drones, components: [DronePooling: {container: ., dronePrefabs: [drone]}]}");
    EXPECT_TRUE(DronePooling::Instance()->Get(DroneType::NORMAL));
    // Only the normal drone was given a template, and a kind without one yields an empty
    // reference, not an exception.
    EXPECT_FALSE(DronePooling::Instance()->Get(DroneType::COLORED));
    EXPECT_EQ(first->BoxPoolings().size(), 2);
}

TEST_F(PoolingTest, AReturnedBoxSitsAtScaleZeroUnderTheContainerWhileAnEffectKeepsItsScale) {
    const Ref<Box> box = BoxPooling::Instance()->Get(BoxType::NORMAL);
    // Puts the box on a slot first, so that its return has a place and a scale to undo.
    box->ChainedAnimateAppear(SlotAt(0));
    BoxPooling::Instance()->Add(box);
    EXPECT_TRUE(IsParked(box));
    EXPECT_EQ(BoxPooling::Instance()->Get(BoxType::NORMAL), box);

    const Ref<FXPooling> effects = game.Spawn<FXPooling>(
        "{name: Effects, components: [FXPooling: {container: ., fxPrefab: {ROUND_EXPLOSION: "
        "fx/explosion}}]}");
    const Ref<ParticleSystem> explosion = effects->Get(FXPooling::FX::ROUND_EXPLOSION);
    // Takes the effect out of the pool's hierarchy and scales it, so the checks below show that
    // Add moves it back but leaves the scale alone.
    explosion->GetObject()->SetParent(board);
    explosion->GetTransform()->SetLocalScale(Vector3(2));
    effects->Add(FXPooling::FX::ROUND_EXPLOSION, explosion);
    // The container was written as ".", which is the pool's own object.
    EXPECT_EQ(explosion->GetTransform()->Parent(), effects->GetTransform());
    EXPECT_EQ(explosion->GetTransform()->LocalScale(), Vector3(2));

    // The two calls treat a kind without a template differently: Get gives an empty reference,
    // while Add throws.
    EXPECT_FALSE(effects->Get(FXPooling::FX::STAR_EXPLOSION));
    EXPECT_THROW(effects->Add(FXPooling::FX::STAR_EXPLOSION, explosion), std::out_of_range);
}

TEST_F(PoolingTest, ABoxClearedWhileItWaitsToEnterOrSlidesStaysInThePool) {
    const Ref<Box> waiting = BoxPooling::Instance()->Get(BoxType::NORMAL);
    waiting->AnimateAppear(SlotAt(0), {0, 0, 3}, 0.4f, 0.5f);
    const Ref<Box> sliding = BoxPooling::Instance()->Get(BoxType::NORMAL);
    sliding->ChainedAnimateAppear(SlotAt(1));
    sliding->GetTransform()->SetPosition({0, 0, 2});
    sliding->MoveOnBoard(SlotAt(1), 0.5f, 0);
    // A tenth of a second leaves both animations unfinished, as the entry was given 0.4 and 0.5
    // seconds and the slide 0.5.
    game.Wait(0.1f);

    waiting->AnimateDisappear(0);
    sliding->AnimateDisappear(0);
    // Long enough for the interrupted entry and slide to have run their course, so one that was
    // not stopped would have pulled its box out of place.
    game.Wait(2);
    EXPECT_TRUE(IsParked(waiting));
    EXPECT_TRUE(IsParked(sliding));
    // The entry never finished, yet the box must take clicks again for whoever gets it next.
    EXPECT_TRUE(waiting->EnableClick());
}

TEST_F(PoolingTest, ABoxComesOutOfThePoolWithoutChainOutlineOrHighlight) {
    const Ref<Box> box = BoxPooling::Instance()->Get(BoxType::NORMAL);
    // Two layers less one leaves a chain of one, with the removed layer's burst still to come when
    // the box is returned.
    box->InitChainLayer(2);
    box->RemoveChainLayer(1);
    box->ShowOutline(Color::Black(), 4);
    GameObjectExt::SetLayer(box->GetObject(), Layers::Find("FTUE"), true);
    BoxPooling::Instance()->Add(box);
    game.Wait(1.5f);
    // The chain that was about to burst stays quiet in the pool.
    EXPECT_TRUE(game.sound->played.empty());

    const Ref<Box> again = BoxPooling::Instance()->Get(BoxType::NORMAL);
    // The checks that follow speak of this box, so they mean something only if it is the one that
    // the pool gave out.
    ASSERT_EQ(again, box);
    EXPECT_EQ(box->ChainLayer(), 0);
    EXPECT_FALSE(box->GetObject()->Find("One")->IsActive() || box->GetObject()->Find("Two")->IsActive());
    // The removed layer must be back at full size, or the next chain of two would show it wrongly.
    EXPECT_EQ(box->GetObject()->Find("Two")->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_FALSE(box->GetObject()->Find("Body")->GetComponent<MeshOutline>()->IsEnabled());
    EXPECT_EQ(box->GetObject()->Layer(), Layers::defaultLayer);
    // A child is checked beside the root, because the layer had been set on the children too.
    EXPECT_EQ(box->GetObject()->Find("One")->Layer(), Layers::defaultLayer);
}

namespace {

// A grid of one red box, which the grab test lets its drone take.
class DronePoolingTest : public DroneFixture {
protected:
    DronePoolingTest() { SpawnGrid({"R"}); }
};

}  // namespace

TEST_F(DronePoolingTest, ADroneReturnedMidFlightStaysInThePoolWithItsPropellersAtRest) {
    const Ref<Drone> drone = Deal({{0, 0}})->Drones()[0].Drone;
    drone->FlyAway(3);
    game.Wait(1);
    DronePooling::Instance()->Add(drone);
    // Lets time run on after the return, so that a flight still going would show.
    game.Wait(2);

    // The flight would have handed it back a second time, and two takers would have shared it.
    ASSERT_EQ(DronePooling::Instance()->Get(DroneType::NORMAL), drone);
    // The drone is already out, so a second taker must be given another one.
    EXPECT_NE(DronePooling::Instance()->Get(DroneType::NORMAL), drone);
    EXPECT_EQ(drone->GetTransform()->LocalPosition(), Vector3());
    // The propeller speed is kept by the drone and also as an animator parameter, and both must be
    // back at zero.
    EXPECT_EQ(drone->FanRotationSpeed(), 0);
    EXPECT_EQ(drone->GetComponent<Animator>()->GetFloat("rotateSpeed"), 0);
}

TEST_F(DronePoolingTest, ADroneReturnedMidGrabSendsItsBoxToTheBoxPoolAndComesOutPlain) {
    const Ref<Drone> drone = Deal({{0, 0}})->Drones()[0].Drone;
    const Ref<Box> box = BoxAt(0, 0);
    drone->SetHoldingBox(box);
    drone->AnimateGrab();
    drone->StartFly();
    const Ref<Transform> rotor = drone->GetObject()->Find("Rotors/FrontLeft")->GetTransform();
    // Sets a tween on a part of the drone, to show that Add stops those below the root as well as
    // the drone's own.
    Tweens::RotateBy(rotor, {0, 720, 0}, 2);
    GameObjectExtensions::GetOrAddComponent<MeshOutline>(drone->GetObject()->Find("Body"))->SetEnabled(true);
    GameObjectExt::SetLayer(drone->GetObject(), Layers::Find("FTUE"), true);

    DronePooling::Instance()->Add(drone);
    // Checked before any time passes: the box is let go, moved to its own pool and made available
    // within the call to Add.
    EXPECT_FALSE(drone->HoldingBox());
    EXPECT_EQ(box->GetTransform()->Parent(), level->Find("Boxes")->GetTransform());
    EXPECT_EQ(BoxPooling::Instance()->Get(BoxType::NORMAL), box);
    EXPECT_FALSE(Tweens::IsTweening(rotor));
    EXPECT_FALSE(Tweens::IsTweening(drone));

    ASSERT_EQ(DronePooling::Instance()->Get(DroneType::NORMAL), drone);
    // Gives a leftover grab or flight time to act on the drone, which now belongs to its next
    // taker.
    game.Wait(1.5f);
    EXPECT_EQ(drone->FanRotationSpeed(), 0);
    EXPECT_TRUE(drone->GetObject()->GetComponentsInChildren<Box>().empty());
    EXPECT_FALSE(drone->GetObject()->Find("Body")->GetComponent<MeshOutline>()->IsEnabled());
    EXPECT_EQ(drone->GetObject()->Find("Rotors/FrontLeft")->Layer(), Layers::defaultLayer);
}

TEST_F(DronePoolingTest, AnEffectReturnedWhilePlayingComesOutStill) {
    const Ref<FXPooling> effects = game.Spawn<FXPooling>("from: pools/effects");
    const Ref<ParticleSystem> explosion = effects->Get(FXPooling::FX::ROUND_EXPLOSION);
    // The smoke is a particle system of its own below the explosion, so it has to be stilled too.
    const Ref<ParticleSystem> smoke = explosion->GetObject()->Find("Smoke")->GetComponent<ParticleSystem>();
    explosion->Play();
    // Just long enough for the burst to be playing while the smoke has not begun.
    game.Wait(0.03f);
    ASSERT_TRUE(explosion->IsPlaying());

    effects->Add(FXPooling::FX::ROUND_EXPLOSION, explosion);
    ASSERT_EQ(effects->Get(FXPooling::FX::ROUND_EXPLOSION), explosion);
    game.Wait(0.5f);
    // Neither the burst nor its smoke, which was yet to come, goes off in the taker's hands.
    EXPECT_FALSE(explosion->IsPlaying());
    EXPECT_TRUE(explosion->Particles().empty() && smoke->Particles().empty());
}

TEST(LevelPools, TheGamesPoolsGiveBoxesOfBothKindsAndEveryEffect) {
    PuzzleGame game;
    const Ref<BoxPooling> boxes = game.Spawn<BoxPooling>("from: pools/boxes");
    EXPECT_TRUE(boxes->Get(BoxType::NORMAL));
    // The cast shows that the fragile kind has its own class and is not a plain box under another
    // type.
    EXPECT_TRUE(boxes->Get(BoxType::FRAGILE).As<FragileBox>());

    const Ref<FXPooling> effects = game.Spawn<FXPooling>("from: pools/effects");
    // Walks the enum's members, so an effect added later without a template fails here under its
    // own name.
    for (const FXPooling::FX effect : MembersOf<FXPooling::FX>()) {
        EXPECT_TRUE(effects->Get(effect)) << EnumValue(effect).Name();
    }
}
