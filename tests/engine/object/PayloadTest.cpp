/*
 * Checks that a Payload gives back an element only when asked for a fitting type. TryGet answers a
 * wrong type or index with an empty result, while Get throws InvalidCast. Objects can also be
 * asked for by base class or interface, until they are destroyed.
 */
#include "engine/object/Payload.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Large and Heavy have the same underlying value, so only the enum type can tell them apart.
enum class Size { Small, Large };
enum class Weight { Light, Heavy };

struct IFragile {
    virtual ~IFragile() = default;
};

struct Crate : Record {};
// IFragile is a second base, so its pointer may differ from the object's and the lookup has to
// convert it.
struct GlassCrate : Crate, IFragile {};
struct Barrel : Record {};

}  // namespace

TEST(Payload, GivesAnElementOnlyAsItsOwnType) {
    const Payload payload{3, 2.5f, "text", Size::Large, std::vector{1, 2}, nullptr};

    EXPECT_EQ(payload.TryGet<int>(0), 3);
    EXPECT_EQ(payload.TryGet<float>(0), std::nullopt);
    // TryGetNumber converts the int to 3.0, where TryGet<float> refused it.
    EXPECT_EQ(payload[0].TryGetNumber(), 3.0);
    EXPECT_EQ(payload[1].TryGetNumber(), 2.5);
    EXPECT_EQ(payload.TryGet<std::string>(2), "text");
    EXPECT_EQ(payload.TryGet<Size>(3), Size::Large);
    EXPECT_EQ(payload.TryGet<Weight>(3), std::nullopt);
    EXPECT_EQ(payload.TryGet<std::vector<int>>(4), (std::vector{1, 2}));
    EXPECT_TRUE(payload[5].IsNone());
    // The six elements have indices 0 to 5, so 6 and -1 are just outside.
    EXPECT_EQ(payload.TryGet<int>(6), std::nullopt);
    EXPECT_EQ(payload.TryGet<int>(-1), std::nullopt);
}

TEST(Payload, KnowsBaseClassesAndInterfacesAndSeesDestruction) {
    auto crate = std::make_unique<GlassCrate>();
    const Payload payload{crate.get()};

    EXPECT_EQ(payload.TryGet<Crate>(0).Get(), crate.get());
    EXPECT_EQ(payload.TryGet<IFragile>(0).Get(), crate.get());
    EXPECT_FALSE(payload.TryGet<Barrel>(0));
    EXPECT_THROW(payload[0].Get<Ref<Barrel>>(), InvalidCast);

    // The new one takes over the old one's slot.
    crate.reset();
    crate = std::make_unique<GlassCrate>();
    EXPECT_FALSE(payload.TryGet<Crate>(0));
}
