/*
 * Writes small YAML files into a test game and checks what loading makes of them: objects,
 * components, assets and the references between them. The types below describe their fields by
 * name, and the loader fills, checks and copies them through those descriptions. Some members
 * record callbacks, so the tests can see in which order filling, waking and enabling happen. Later
 * tests cover lifetimes, error messages and oversized or broken files. The fixture gives every
 * test a new game, so files and loaded content are not carried over.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Records.h"
#include "engine/object/Payload.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Hue { Red, Green, Blue };
// The values are separate bits, so members can be combined.
enum class Sides { None = 0, Left = 1, Right = 2, Top = 4 };

void Describe(Enum<Sides>& type) {
    // Flags lets a YAML list name several members at once: Left and Top combine to 1 | 4 = 5.
    type.Flags().Members<Sides::None, Sides::Left, Sides::Right, Sides::Top>();
}

// A plain value nested in a component. A file may name some of its fields, and the others keep the
// value they had.
struct Blink {
    static void Describe(Type<Blink>& type) {
        type.Field("on", &Blink::on);
        type.Field("off", &Blink::off);
    }

    float on = 1;
    float off = 1;
};

// Declared early because Coat refers to Paint while Paint holds a list of Coats.
struct Paint;

struct Coat : Record {
    static void Describe(Type<Coat>& type) { type.Field("paint", &Coat::paint); }

    // A Ref does not keep its paint alive, so a coat may point back at the paint that owns it
    // without the two holding each other.
    Ref<Paint> paint;
};

struct Gloss : Coat {
    static void Describe(Type<Gloss>& type) {
        // Makes the fields of Coat known on Gloss as well.
        type.Base<Coat>();
        type.Field("shine", &Gloss::shine);
    }

    int shine = 0;
};

// An asset that logs its callbacks. calls and disabled are left out of Describe, so files cannot
// set them and a copy starts with an empty log.
struct Paint : Asset {
    static void Describe(Type<Paint>& type) {
        type.Field("color", &Paint::color);
        type.Field("layers", &Paint::layers);
        type.Field("primer", &Paint::primer);
        type.Field("coats", &Paint::coats);
        type.Check(&Paint::Check);
    }

    void Check() const {
        if (layers < 0) {
            // Names just the field; the file and line in the final message are added during
            // loading.
            throw InvalidField("layers", "must not be negative");
        }
    }

    void OnBeforeSerialize() { calls.emplace_back("before"); }
    void OnAfterDeserialize() { calls.emplace_back("after"); }
    void OnEnable() override {
        // Writing down the primer's layers proves that the primer was already filled when this
        // asset was enabled.
        calls.push_back(primer ? fmt::format("enable on {}", primer->layers) : "enable");
    }
    // Reports through a listener because the asset, and its log with it, may be gone before a test
    // can look.
    void OnDisable() override { disabled(); }

    Color color;
    int layers = 1;
    Ref<Paint> primer;
    std::vector<std::shared_ptr<Coat>> coats;
    std::vector<std::string> calls;
    Listener<> disabled;
};

struct Picture : Asset {
    static void Describe(Type<Picture>& type) {
        type.Field("file", &Picture::file);
        // Files with this extension load directly as a Picture, without YAML around them; even an
        // empty one will do.
        type.FileExtensions({".pic"});
    }

    ContentFile file;
};

// The component that most tests load. It has a field of nearly every kind: enum, flags, nested
// value, map, owned asset, references to an asset, an object and another component, and an event.
struct Lamp : Component {
    static void Describe(Type<Lamp>& type) {
        type.Field("hue", &Lamp::hue);
        type.Field("sides", &Lamp::sides);
        type.Field("watts", &Lamp::watts);
        type.Field("blink", &Lamp::blink);
        type.Field("hours", &Lamp::hours);
        type.Field("paint", &Lamp::paint);
        type.Field("picture", &Lamp::picture);
        type.Field("bulb", &Lamp::bulb);
        type.Field("next", &Lamp::next);
        type.Field("onDim", &Lamp::onDim);
        type.Operation("SetWatts", &Lamp::SetWatts);
        type.Operation("Link", &Lamp::Link);
        type.Check(&Lamp::Check);
    }

    void Check() const {
        if (paint && paint->layers > 9) {
            // Passing the paint makes the message point at the paint's own file and not at the
            // lamp that uses it.
            throw InvalidField(*paint, "layers", "too many for a lamp");
        }
    }

    void SetWatts(int value) { watts = value; }
    void Link(Ref<Lamp> other, Hue value) {
        next = other;
        hue = value;
    }
    // Keeps three cases apart: 0 means it never woke, -1 that it woke without a next lamp, and any
    // other number shows that next was already filled on waking.
    void OnWake() override { wattsOfNextAtWake = next ? next->watts : -1; }

    Hue hue = Hue::Red;
    Sides sides = Sides::None;
    int watts = 40;
    Blink blink;
    std::map<Hue, std::vector<int>> hours;
    std::shared_ptr<Paint> paint;
    Ref<Picture> picture;
    Ref<SceneObject> bulb;
    Ref<Lamp> next;
    EventList<int> onDim;
    int wattsOfNextAtWake = 0;
};

// Describes nothing itself, so whatever is found on it by name comes from Lamp.
struct Spotlight : Lamp {};

class ContentTest : public testing::Test {
protected:
    TestGame game{[](TypeRegistry& types) { types.Add<Lamp, Spotlight, Paint, Picture, Coat, Gloss>(); }};

    /// The message with which loading that template fails.
    std::string MistakeIn(const std::string& name, std::string_view yaml) {
        game.Write("templates/" + name + ".yaml", yaml);
        // Any exception other than a DataError passes through and fails the test.
        try {
            Content::Load<SceneObject>(name);
        } catch (const DataError& error) {
            return error.what();
        }
        return "no mistake";
    }
};

}  // namespace

TEST_F(ContentTest, FillsEveryKindOfFieldAndKeepsTheDefaultsOfTheRest) {
    // Has to exist before the object is spawned, because the picture field refers to it.
    game.Write("art/sun.pic", "");
    const auto lamp = game.Spawn<Lamp>(R"(
        name: Lamp
        position: [1, 2, 3]
        layer: Slot
        components:
          - Spotlight:
              hue: Blue
              sides: [Left, Top]
              blink: {off: 0.5}
              hours: {Green: [7, 8]}
              paint: {Paint: {color: "#FF000080"}}
              picture: art/sun.pic
              bulb: Bulb
        children:
          - name: Shade
            children: [{name: Bulb, active: false}]
    )");

    EXPECT_EQ(lamp->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(lamp->hue, Hue::Blue);
    // Left is 1 and Top is 4.
    EXPECT_EQ(static_cast<int>(lamp->sides), 5);
    EXPECT_EQ(lamp->watts, 40);
    EXPECT_EQ(std::pair(lamp->blink.on, lamp->blink.off), std::pair(1.0f, 0.5f));
    EXPECT_THAT(lamp->hours[Hue::Green], ElementsAre(7, 8));
    EXPECT_EQ(lamp->paint->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(lamp->picture, Content::Load<Picture>("art/sun.pic"));
    // The name is found two levels down, and on an inactive object.
    EXPECT_EQ(lamp->bulb->Path(), "Lamp/Shade/Bulb");
    EXPECT_FALSE(lamp->bulb->IsActive());
    // The bulb names no layer, so it has taken over the one set on the root.
    EXPECT_EQ(lamp->bulb->Layer(), Layers::Find("Slot"));
}

TEST_F(ContentTest, LaysOverridesOverNestedTemplatesWhoseReferencesStayTheirOwn) {
    game.Write("templates/lamp.yaml", R"(
        components: [{Lamp: {watts: 60, blink: {on: 2}, bulb: Bulb}}]
        children: [{name: Bulb, scale: 2}]
    )");
    // The street has a Bulb of its own to show that a name inside a template is looked up in that
    // template first. next, written in the street, is looked up in the street.
    const auto street = game.Spawn(R"(
        name: Street
        children:
          - {name: Bulb}
          - name: First
            from: lamp
            components: [{Lamp: {blink: {off: 3}, next: Second}}]
            overrides:
              Bulb: {position: [0, 1, 0]}
          - {name: Second, from: lamp}
    )");

    const auto first = street->Find("First")->GetComponent<Lamp>();
    // Naming Lamp again changes the template's component and does not add a second one.
    EXPECT_EQ(first->GetComponents<Lamp>().size(), 1);
    EXPECT_EQ(first->watts, 60);
    // on comes from the template and off from the street, so nested values merge field by field.
    EXPECT_EQ(std::pair(first->blink.on, first->blink.off), std::pair(2.0f, 3.0f));
    EXPECT_EQ(first->bulb->Path(), "Street/First/Bulb");
    EXPECT_EQ(first->bulb->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(first->bulb->GetTransform()->LocalScale(), Vector3(2));
    EXPECT_EQ(first->next->bulb->Path(), "Street/Second/Bulb");
    // The override belongs to First alone; the bulb made for Second keeps the template's position.
    EXPECT_EQ(first->next->bulb->GetTransform()->LocalPosition(), Vector3(0));
}

TEST_F(ContentTest, ACopiedTreePointsAtItsCopiesAndAtWhatLiesOutside) {
    const auto outside = SceneObject::Create("Outside");
    // An entry without a with list passes on the event's own argument, while Link gets fixed ones.
    // The dot stands for the object that holds the component.
    const auto original = game.Spawn<Lamp>(R"(
        components:
          - Lamp:
              next: Other
              onDim:
                - {target: Other, call: SetWatts}
                - {target: Other, call: Link, with: [., Green]}
        children: [{name: Other, components: [{Lamp: {watts: 25}}]}]
    )");
    // Both changes are made after loading and before copying, so the copy must come from the live
    // objects and not from the YAML.
    original->bulb = outside;
    original->next->watts = 26;

    const Ref<Lamp> copy = Instantiate(original, {.parent = original->GetObject(), .position = Vector3(5)});
    // Shows that the copy's references were in place before it woke.
    EXPECT_EQ(copy->wattsOfNextAtWake, 26);
    EXPECT_EQ(copy->next->GetObject()->Parent(), copy->GetObject());
    EXPECT_EQ(copy->bulb, outside);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(5));

    copy->onDim.Invoke(7);
    EXPECT_EQ(copy->next->watts, 7);
    // The dot has moved along with the copy: Link received the copied lamp and not the original.
    EXPECT_EQ(copy->next->next, copy);
    EXPECT_EQ(copy->next->hue, Hue::Green);
    EXPECT_EQ(original->next->watts, 26);
}

TEST_F(ContentTest, ATemplateIsReadableButNeverWakesOrIsFound) {
    // The two files need each other, one through a field and the other through from. Such a circle
    // is allowed, unlike a template that includes itself.
    game.Write("templates/lamp.yaml", "components: [{Lamp: {watts: 9, next: lamp-too}}]");
    game.Write("templates/lamp-too.yaml", "{from: lamp, name: Too}");

    const auto lamp = Content::Load<Lamp>("lamp");
    EXPECT_EQ(lamp->next->watts, 9);
    // Still the initial 0, so OnWake has not run.
    EXPECT_EQ(lamp->wattsOfNextAtWake, 0);
    EXPECT_FALSE(FindOfType<Lamp>(Search::IncludeInactive));
    // The reference leads outside the copied tree, so it keeps pointing at the template.
    EXPECT_EQ(Instantiate(lamp)->next, lamp->next);
}

TEST_F(ContentTest, AssetsMayReferToEachOtherAndAreEnabledOnceAllAreFilled) {
    // The assets are each other's primer, so neither can be complete before the other is begun.
    game.Write("assets/base.yaml", "Paint: {layers: 3, primer: top}");
    const auto top = game.Author<Paint>("top", "{from: base, Paint: {primer: base}}");

    EXPECT_EQ(top->Name(), "top");
    EXPECT_EQ(top->layers, 3);
    EXPECT_EQ(top->primer->primer, top);
    // The primer already has its 3 layers here, although the two refer to each other: both are
    // filled before either is enabled.
    EXPECT_THAT(top->calls, ElementsAre("after", "enable on 3"));
    EXPECT_THAT(top->primer->calls, ElementsAre("after", "enable on 3"));

    int disabled = 0;
    top->disabled = Listener<>::Unowned([&] { ++disabled; });
    game.Quit();
    EXPECT_EQ(disabled, 1);
    // The reference turns empty once the game has quit; it does not dangle.
    EXPECT_FALSE(top);
}

TEST_F(ContentTest, ACopiedAssetHasItsOwnRecordsAndGoesWithItsLastHolder) {
    // An entry without a type name is a Coat, the list's own type. A type name picks a derived
    // type, and standing alone it leaves the defaults.
    const auto paint =
        game.Author<Paint>("red", "Paint: {coats: [{paint: red}, {Gloss: {shine: 4}}, Gloss]}");
    std::shared_ptr<Paint> copy = Instantiate(paint);

    // Copying runs the before callback on the original, and the copy then gets the same callbacks
    // as a loaded asset.
    EXPECT_THAT(paint->calls, ElementsAre("after", "enable", "before"));
    EXPECT_THAT(copy->calls, ElementsAre("after", "enable"));
    ASSERT_EQ(copy->coats.size(), 3);
    // The original's coat refers to its own paint, so the copied coat must refer to the copied
    // paint.
    EXPECT_EQ(copy->coats[0]->paint, Ref(copy));
    EXPECT_NE(copy->coats[1], paint->coats[1]);
    EXPECT_EQ(Ref(copy->coats[1]).As<Gloss>()->shine, 4);

    int disabled = 0;
    copy->disabled = Listener<>::Unowned([&] { ++disabled; });
    const Ref<Paint> watcher = copy;
    // A payload made from a mere reference still keeps the asset alive, so the copy outlives its
    // shared_ptr and goes when the payload does.
    std::optional<Payload> payload = Payload{watcher};
    copy.reset();
    EXPECT_TRUE(watcher);
    payload.reset();
    EXPECT_FALSE(watcher);
    EXPECT_EQ(disabled, 1);
}

TEST_F(ContentTest, WhatASceneWritesInlineGoesWithItAndTheLibrarysAssetsStay) {
    game.Write("assets/shared.yaml", "Paint: {layers: 2}");
    game.Write("templates/lamp.yaml", "components: [{Lamp: {paint: {Paint: {layers: 3}}}}]");
    game.Write("scenes/street.yaml", R"(objects:
  - {name: Own, components: [{Lamp: {paint: {Paint: {primer: shared}}}}]}
  - {name: FromTemplate, from: lamp}
  - {name: Shared, components: [{Lamp: {paint: shared}}]}
)");
    const Ref<Paint> shared = Content::Load<Paint>("shared");

    // Each load makes the scene's own paints anew; none may pile up in the library.
    int objectsAfterFirstVisit = 0;
    for (int visit = 0; visit < 3; ++visit) {
        const auto lamps = Scenes::Load("street", LoadSceneMode::Additive)->RootObjects();
        // Held by Ref and not by shared_ptr, since the test would otherwise keep the paint alive
        // itself.
        const Ref<Paint> own = lamps[0]->GetComponent<Lamp>()->paint;
        const Ref<Paint> fromTemplate = lamps[1]->GetComponent<Lamp>()->paint;
        EXPECT_EQ(own->primer, shared);
        EXPECT_EQ(fromTemplate->layers, 3);
        EXPECT_EQ(lamps[2]->GetComponent<Lamp>()->paint, shared);

        int disabled = 0;
        own->disabled = Listener<>::Unowned([&] { ++disabled; });
        Scenes::UnloadAsync("street");
        // Unloading does not finish at once, so the game has to run on before the paints are
        // checked.
        game.Step(2);
        EXPECT_FALSE(own) << visit;
        EXPECT_FALSE(fromTemplate) << visit;
        EXPECT_EQ(disabled, 1) << visit;
        ASSERT_TRUE(shared) << visit;
        EXPECT_EQ(shared->layers, 2);

        if (visit == 0) {
            // The count is taken after the first visit because that visit also loads the lamp
            // template, which stays.
            objectsAfterFirstVisit = LiveObjectCount();
        }
        EXPECT_EQ(LiveObjectCount(), objectsAfterFirstVisit) << visit;
    }
}

TEST_F(ContentTest, FindsResourcesByNameAndByType) {
    game.Write("resources/b/second.yaml", "Paint: {layers: 2}");
    game.Write("resources/a.yaml", "Paint: {layers: 1}");
    game.Write("resources/Lamp.yaml", "components: [Lamp]");

    // The name is the path below the resources folder without its extension. A missing name, or
    // one that climbs out of the folder, gives an empty result and no exception.
    EXPECT_TRUE(Resources::Load<Lamp>("Lamp"));
    EXPECT_FALSE(Resources::Load<Lamp>("Missing"));
    EXPECT_FALSE(Resources::Load<Lamp>("../resources/Lamp"));
    // The order follows the paths and not the order of writing, and the Lamp is left out because
    // it is no Paint.
    EXPECT_THAT(Resources::LoadAll<Paint>(),
                ElementsAre(Resources::Load<Paint>("a"), Resources::Load<Paint>("b/second")));
}

TEST_F(ContentTest, ReportsEachMistakeWithFileLineAndName) {
    game.Write("assets/red.yaml", "Paint: {}");
    game.Write("assets/thin.yaml", "Paint:\n  color: '#FFFFFF'\n  layers: -1");
    // 12 layers pass Paint's own check but not the one in Lamp.
    game.Write("assets/thick.yaml", "Paint:\n  color: '#FFFFFF'\n  layers: 12");
    game.Write("assets/loop.yaml", "{from: loop, Paint: {}}");
    // Each text becomes the third line of a template whose earlier lines hold the name Root and
    // two objects called Twin. An expected text that begins with a colon is about that template;
    // the others name the asset file at fault.
    const struct {
        std::string_view line3, expected;
    } cases[] = {
        {"components: [Lump]", ":3: unknown type 'Lump'"},
        {"components: [Paint]", ":3: 'Paint' is not a component"},
        {"components: [{Lamp: {wats: 1}}]", ":3: Lamp has no field 'wats'"},
        {"components: [{Lamp: {watts: 1.5}}]", ":3: watts: expected a whole number, not '1.5'"},
        {"components: [{Lamp: {watts: [1]}}]", ":3: watts: expected a whole number"},
        {"components: [{Lamp: {hue: Pink}}]", ":3: hue: Hue has no member 'Pink'"},
        {"components: [{Lamp: {bulb: Gone}}]", ":3: bulb: there is no object or template 'Gone'"},
        {"components: [{Lamp: {bulb: Twin}}]", ":3: bulb: several objects are named 'Twin'"},
        {"components: [{Lamp: {next: A}}]", ":3: next: 'A' has no Lamp"},
        {"components: [{Lamp: {paint: ../x}}]", ":3: paint: there is no asset '../x'"},
        {"components: [{Lamp: {picture: red}}]", ":3: picture: 'red' is a Paint, not a Picture"},
        {"components: [{Lamp: {paint: thin}}]", "assets/thin.yaml:3: layers: must not be negative"},
        {"components: [{Lamp: {paint: thick}}]", "assets/thick.yaml:3: layers: too many for a lamp"},
        {"components: [{Lamp: {paint: loop}}]",
         "assets/loop.yaml:1: from: the asset 'loop' is made from itself"},
        {"components: [{Lamp: {paint: {Paint: {coats: [Lamp]}}}}]", ":3: Lamp is not a kind of"},
        {"components: [{Lamp: {onDim: [{target: ., call: Fly}]}}]",
         ":3: call: the target has no operation 'Fly'"},
        {"components: [{Lamp: {onDim: [{target: ., call: Link}]}}]",
         ":3: call: 'Link' cannot be called with"},
        {"postion: [0, 0, 0]", ":3: unknown key 'postion'"},
        {"position: [0, 0]", ":3: position: expected a list of 3 numbers"},
        {"layer: Sky", ":3: layer: unknown layer 'Sky'"},
        {"from: nowhere", ":3: from: there is no template 'nowhere'"},
        {"overrides: {Ghost: {active: false}}", ":3: Ghost: there is no such object to override"},
        {"name: Again", ":3: 'name' is given twice"},
    };

    int index = 0;
    for (const auto& [line3, expected] : cases) {
        const std::string name = fmt::format("case{}", ++index);
        // Written on a single line so that the text under test stays on the third.
        const std::string twins =
            "children: [{name: A, children: [{name: Twin}]}, {name: B, children: [{name: Twin}]}]";
        const std::string message = MistakeIn(name, fmt::format("name: Root\n{}\n{}", twins, line3));
        EXPECT_THAT(message, HasSubstr(expected.starts_with(':')
                                           ? "templates/" + name + ".yaml" + std::string(expected)
                                           : std::string(expected)));
    }
}

TEST_F(ContentTest, RefusesRunawayFilesInsteadOfCrashingOrHanging) {
    std::string aliases = "a0: &a0 [x, x]\n";
    // Each alias list holds the previous one twice, so the last stands for 2^40 items in a file of
    // a few lines. The templates double in the same way, down to 2^39 leaves under split1, and
    // none of them includes itself, so a limit on the number of objects has to stop them.
    for (int i = 1; i < 40; ++i) {
        aliases += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", i, i - 1);
        game.Write(fmt::format("templates/split{}.yaml", i),
                   fmt::format("children: [{{from: split{0}}}, {{from: split{0}}}]", i + 1));
    }
    game.Write("templates/split40.yaml", "name: Leaf");

    EXPECT_THAT(MistakeIn("self", "children: [{from: self}]"),
                HasSubstr("templates/self.yaml includes itself"));
    EXPECT_THAT(MistakeIn("split0", "from: split1"), HasSubstr("too many objects"));
    EXPECT_THAT(MistakeIn("aliases", aliases), HasSubstr("too large"));
    EXPECT_THAT(MistakeIn("ring", "name: &a [*a]"), HasSubstr("alias"));
    // Nesting this deep could exhaust the stack of a recursive reader.
    EXPECT_THAT(MistakeIn("deep", std::string(100'000, '[')), HasSubstr("templates/deep.yaml"));
    // Plain syntax errors must also arrive as a DataError that names the file.
    EXPECT_THAT(MistakeIn("comma", ","), HasSubstr("templates/comma.yaml"));
}

TEST_F(ContentTest, AFileCutAnywhereLoadsOrIsRefusedAndLeavesNothingBehind) {
    const std::string whole = R"(name: "Lamp"
components:
  - Lamp: {hue: Blue, paint: {Paint: {coats: [Gloss]}}, bulb: Bulb, onDim: [{target: ., call: SetWatts}]}
children:
  - {name: Bulb, rect: {anchor: top, size: [1, 2]}}
)";
    int refused = 0;
    for (size_t length = 0; length <= whole.size(); ++length) {
        // Counted anew for every cut, since a shorter text may still be valid and then leaves its
        // template loaded.
        const int objectsBefore = LiveObjectCount();
        if (MistakeIn(fmt::format("cut{}", length), whole.substr(0, length)) != "no mistake") {
            ++refused;
            EXPECT_EQ(LiveObjectCount(), objectsBefore) << length;
        }
    }
    // Guards against a loop in which hardly any cut was refused and so hardly anything was
    // compared.
    EXPECT_GT(refused, 100);
    EXPECT_EQ(MistakeIn("whole", whole), "no mistake");
}

TEST_F(ContentTest, PlacesRectanglesByAnchorPresetAndMargin) {
    // The panel is centred on the origin and reaches from -200 to 200 and from -100 to 100. The
    // margins are left, bottom, right and top, so the lower left corner of Fill is at -200 + 10
    // and -100 + 20.
    const auto panel = game.Spawn(R"(
        rect: {size: [400, 200]}
        children:
          - {name: Fill, rect: {anchor: stretch, margin: [10, 20, 30, 40]}}
          - {name: Close, rect: {anchor: top-right, position: [-5, -5], size: 50}}
    )");
    const auto fill = panel->Find("Fill")->GetRectTransform();
    const auto close = panel->Find("Close")->GetRectTransform();
    EXPECT_EQ(fill->WorldCorners()[0], Vector3(-190, -80, 0));
    // The preset sets the pivot to the top right as well: 200 - 5 - 50 = 145 and 100 - 5 - 50 =
    // 45.
    EXPECT_EQ(close->WorldCorners()[0], Vector3(145, 45, 0));

    panel->GetRectTransform()->SetSizeDelta({600, 200});
    // The stretched child follows its parent: 600 - 10 - 30 = 560 wide, and still 200 - 20 - 40 =
    // 140 high.
    EXPECT_EQ(fill->Size(), Vector2(560, 140));
    EXPECT_EQ(close->WorldCorners()[2], Vector3(295, 95, 0));

    close->SetPosition({0, 0, 0});
    // The top right anchor is now at 300, 100, so reaching the origin takes an offset of -300,
    // -100.
    EXPECT_EQ(close->AnchoredPosition(), Vector2(-300, -100));
}

TEST_F(ContentTest, LooksUpMembersByNameAcrossBaseClasses) {
    // The lamp is really a Spotlight, so every lookup by name below has to reach the members
    // described for its base.
    const auto lamp = game.Spawn<Lamp>("components: [Spotlight]");
    const Instance instance = Instance::Of(*lamp);

    instance.FindField("hue").Set(Hue::Green);
    instance.Invoke(*instance.FindOperations("SetWatts").at(0), std::vector<Value>{75});
    EXPECT_EQ(lamp->hue, Hue::Green);
    EXPECT_EQ(instance.FindField("watts").Get().TryGet<int>(), 75);
    // A value of the wrong type throws, while an unknown field name gives an empty result.
    EXPECT_THROW(instance.FindField("watts").Set("many"), InvalidCast);
    EXPECT_FALSE(instance.FindField("volts"));

    EXPECT_EQ(NameOf(Hue::Blue), "Blue");
    // A value without a name is written as its number.
    EXPECT_EQ(NameOf(static_cast<Hue>(9)), "9");
    EXPECT_EQ(ParseEnum<Sides>("Top"), Sides::Top);
    // Member names must match in case.
    EXPECT_EQ(ParseEnum<Hue>("blue"), std::nullopt);
}
