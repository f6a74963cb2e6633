/*
 * Tests the object pools: when they create copies, in which order they hand them out and what
 * clearing destroys. Callbacks append one character per step to a string that TakeSteps returns
 * and empties, so a check sees the exact order of calls since the last one. Pooled objects are
 * made under anchor, whose children show which of them still exist. Clearing destroys the copies
 * that wait in the pool and leaves those in use alone.
 */
#include <gmock/gmock.h>

#include "core/RegisterTypes.h"
#include "core/pools/DictionaryObjectPoolSO.h"
#include "core/pools/GameObjectPoolSO.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/ParticlePoolSO.h"
#include "support/TestGame.h"

using namespace Engine;
using VantorGames::Utils::ObjectPooling;

namespace {

/// Makes objects that are named after their key.
class NamedPool : public DictionaryObjectPoolSO<std::string, SceneObject> {
public:
    // Fills red alone, so blue has nothing waiting until the first Get asks for it.
    void RefillAllPool() override { RefillPool("red"); }

protected:
    Ref<SceneObject> InstantiateMethod(const std::string& key) override {
        return SceneObject::Create(key, Anchor());
    }
    void DestroyMethod(const std::string&, Ref<SceneObject> value) override { DestroyNow(value); }
};

class PoolsTest : public testing::Test {
protected:
    auto Note(char step) {
        return [this, step](Ref<SceneObject>) { steps += step; };
    }

    Listener<Ref<SceneObject>> Noting(char step) { return {anchor, Note(step)}; }
    std::string TakeSteps() { return std::exchange(steps, {}); }

    TestGame game{Core::RegisterTypes};
    Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    std::string steps;
};

}  // namespace

TEST_F(PoolsTest, AStackPoolRefillsInBatchesAndHandsOutWhatCameBackLast) {
    ObjectPooling<SceneObject> pool([&] { return SceneObject::Create("Item", anchor); },
                                    [](Ref<SceneObject> item) { DestroyNow(item); }, Note('r'), Note('+'),
                                    Note('-'));
    pool.SetPregenerateOffset(2);
    // Zero is ignored and the batch size stays at two.
    pool.SetPregenerateOffset(0);
    EXPECT_EQ(anchor->ChildCount(), 0);

    const auto first = pool.Get();
    // An item going in gives +r and one coming out gives r-, so this is a batch of two going in
    // and one coming out.
    EXPECT_EQ(TakeSteps(), "+r+rr-");

    pool.Add(first);
    // The other item of the batch is still waiting, but the one just returned is taken first.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(TakeSteps(), "+rr-");

    pool.DestroyPool();
    EXPECT_EQ(anchor->Children(), std::vector{first});
    // A destroyed pool stays usable and makes new items.
    EXPECT_TRUE(pool.Get());
}

TEST_F(PoolsTest, APoolAssetHandsOutItsOldestCopy) {
    game.Write("templates/spark.yaml", "name: Spark");
    const auto pool =
        game.Author<GameObjectPoolSO>("sparks", "GameObjectPoolSO: {prefabObject: spark, prewarmCount: 2}");
    EXPECT_THAT([&] { pool->Get(); }, testing::ThrowsMessage<std::logic_error>(
                                          testing::StrEq("Pool has not been initialized yet!")));

    pool->InitializePool(anchor->GetTransform(), Noting('c'), Noting('-'), Noting('+'), Noting('x'));
    // A second call changes nothing, even without a parent: the steps show just the two prewarmed
    // copies, each created and then released.
    pool->InitializePool(nullptr);
    EXPECT_EQ(TakeSteps(), "c+c+");

    EXPECT_EQ(pool->Get(), anchor->Child(0));
    pool->Release(anchor->Child(0));
    // Child 0 went to the back of the queue when it was released, behind child 1.
    EXPECT_EQ(pool->Get(), anchor->Child(1));
    pool->Clear();
    EXPECT_EQ(TakeSteps(), "-+-x");
    game.Step();
    EXPECT_EQ(anchor->ChildCount(), 1);

    EXPECT_TRUE(pool->Get());
    // The queue was empty, so Get first makes two copies again, hands out one and leaves one.
    EXPECT_EQ(TakeSteps(), "c+c+-");
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PoolsTest, AParticlePoolDestroysWholeObjects) {
    game.Write("templates/puff.yaml", "components: [ParticleSystem]");
    const auto pool = game.Author<ParticlePoolSO>("puffs", "ParticlePoolSO: {prefabObject: puff}");
    pool->InitializePool(anchor->GetTransform());

    const auto inUse = pool->Get();
    pool->Clear();
    game.Step();
    // The pool hands out components, so the spare copies must go as whole objects and not just
    // lose their ParticleSystem.
    EXPECT_EQ(anchor->Children(), std::vector{inUse->GetObject()});
}

TEST_F(PoolsTest, AKeyedPoolKeepsOneQueueForEachKey) {
    const auto pool = CreateAsset<NamedPool>();
    EXPECT_THROW(pool->Count("red"), std::logic_error);

    pool->InitializePool(anchor->GetTransform());
    EXPECT_EQ(pool->Count("blue"), 0);
    const auto blue = pool->Get("blue");
    EXPECT_EQ(blue->Name(), "blue");
    // Ten red from the start and ten blue made by Get, less the one handed out.
    EXPECT_EQ(pool->CountAll(), 19);

    pool->Clear("red");
    // Nine waiting blue and the one in use. The emptied red queue keeps its entry, so there are
    // still two keys.
    EXPECT_EQ(anchor->ChildCount(), 10);
    EXPECT_EQ(pool->DictionaryCount(), 2);

    pool->Clear();
    EXPECT_EQ(anchor->Children(), std::vector{blue});
    EXPECT_EQ(pool->DictionaryCount(), 0);
}
