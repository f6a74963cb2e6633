#include "meta/unpack/UnpackFixture.h"

#include <map>

#include "core/events/GameEventHandler.h"
#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "meta/RegisterTypes.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/RewardModule.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/SummaryUI.h"
#include "meta/unpack/TransitionSetup.h"
#include "meta/unpack/UnpackEventCode.h"
#include "presentation/statemachine/StateSO.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;
using VantorGames::EditableStateMachine::StateSO;

namespace {

// File-wide because a CountingReward is created from YAML and has no link to the fixture. It
// outlives a single test, so the constructor has to clear it.
std::vector<std::string> grants;
std::vector<std::string> startedStates;

/// Writes its label when granted.
class CountingReward : public RewardModule {
public:
    static void Describe(Type<CountingReward>& type) {
        type.Base<ItemModule>();
        type.Field("label", &CountingReward::label);
    }

    void GrantReward() override { grants.push_back(label); }

private:
    std::string label;
};

/// Yields a copy of each listed card, the same copy wherever a card is listed again, so that repeats group.
class ListedPack : public GachaPack {
public:
    static void Describe(Type<ListedPack>& type) {
        type.Base<GachaPack>();
        type.Field("cards", &ListedPack::cards);
    }

    std::vector<std::shared_ptr<GachaCard>> GenerateCards() override {
        std::map<Ref<GachaCard>, std::shared_ptr<GachaCard>> copies;
        std::vector<std::shared_ptr<GachaCard>> generated;
        for (const Ref<GachaCard> card : cards) {
            // operator[] inserts a null pointer for a card not yet met, and the reference lets the
            // clone be stored in the map. For coin, coin, gem the result is A, A, B, which makes
            // two groups.
            auto& copy = copies[card];
            if (!copy) {
                copy = card->Clone({});
            }
            generated.push_back(copy);
        }
        return generated;
    }

private:
    std::vector<Ref<GachaCard>> cards;
};

/// A card view whose reveal ends as soon as it is set up.
class TestCardView : public AbstractCardController {
public:
    void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& /*cardInfo*/,
               bool /*isInSummary*/) override {
        SetIsAnimationEnded(true);
    }
    void ToggleTitleVisibility(bool /*isVisible*/) override {}
};

/// Plays a card or summary state as far as the transitions need: a flight sends the card up to its place,
/// showing counts the current group as shown, and the summary shows its panel.
class StandInCardState : public StateSO {
public:
    // StateEnable and HandOver treat a role that is neither Flight nor Showing as Summary, so a
    // new role needs its own branch in both.
    enum class Role : uint8_t { Flight, Showing, Summary };

    static void Describe(Type<StandInCardState>& type) {
        type.Base<StateSO>();
        type.Field("role", &StandInCardState::role);
        type.Field("seconds", &StandInCardState::seconds);
    }

    // Looks up the objects of all roles, whichever one this state plays, and then hands the
    // transitions their parameters. Without a controller in slot 0 it returns early and leaves the
    // transitions unset.
    void SetupState(const Payload& parameters) override {
        controller = parameters.TryGet<OpenPackAnimationSM>(0);
        if (!controller) {
            return;
        }
        card = controller->FXCanvas()->GetObject()->Find("Card")->GetRectTransform();
        view = controller->UnpackUICanvasGroup()->GetComponentInChildren<AbstractCardController>(
            Search::IncludeInactive);
        summary = controller->NonInteractiveCanvas()->GetObject()->GetComponentInChildren<SummaryUI>(
            Search::IncludeInactive);
        HandOver();
    }

    void StateEnable() override {
        if (role == Role::Flight) {
            // The card stands at its target while the transitions are set up, and only then drops
            // by 800: with the target at (0, 375) the flight starts at (0, -425). Setting up after
            // the move would hand the transitions a card that is not at its place.
            card->SetAnchoredPosition(target);
            HandOver();
            card->SetAnchoredPosition(target - Vector2(0, 800));
            Tweens::AnchoredMove(card, target, seconds);
        } else if (role == Role::Showing) {
            // With no current group nothing changes, and the remaining amount is not lowered. The
            // group is read before the amount is lowered, so Setup gets the one that was current
            // on entry.
            if (const auto group = controller->CurrentGroupedCard()) {
                // Cleared before Setup, because TestCardView's Setup sets it straight back to
                // true; the other way round the reveal would be left unended.
                view->SetIsAnimationEnded(false);
                controller->SetRemainingItemAmount(controller->RemainingItemAmount() - 1);
                view->Setup(*group, false);
            }
        } else {
            const auto groups = controller->CurrentGroupedCards();
            summary->GetObject()->SetActive(true);
            // Lays out two columns whatever the number of groups; the panel grows cells when its
            // single authored one is not enough.
            summary->SetupCards({groups.begin(), groups.end()}, 2);
        }
    }

    void StateUpdate() override {}

    // Leaves the card at its place even when a tap cuts the flight short. The tween is killed as
    // well, or it would go on moving the card after the state has ended.
    void StateDisable() override {
        if (role == Role::Flight) {
            Tweens::Kill(card);
            card->SetAnchoredPosition(target);
        } else if (role == Role::Summary) {
            summary->GetObject()->SetActive(false);
        }
    }

private:
    // Parameters go by position: the controller first, then the role's object and, except for a
    // flight, the time in seconds.
    void HandOver() {
        if (role == Role::Flight) {
            SetupTransitions(Transitions(), {controller, card});
        } else if (role == Role::Showing) {
            SetupTransitions(Transitions(), {controller, view, seconds});
        } else {
            SetupTransitions(Transitions(), {controller, summary, seconds});
        }
    }

    Role role = Role::Flight;
    // The length of the move for a flight; for the other roles it goes to the transitions, and
    // taps are ignored until it has passed.
    float seconds = 0.3f;
    Vector2 target{0, 375};
    Ref<OpenPackAnimationSM> controller;
    Ref<RectTransform> card;
    Ref<AbstractCardController> view;
    Ref<SummaryUI> summary;
};

// These must match the asset names under unpack-test, since the constructor loads each state by
// its name. They are also the words that tests compare with.
const char* const stateNames[] = {"preparing", "drop-bag", "wait",    "offer", "flying",
                                  "dropping",  "showing",  "summary", "end"};

void WriteContent(TestGame& game) {
    game.Write("assets/unpack-test/coin.yaml", "GachaCard: {itemModules: [CountingReward: {label: coin}]}");
    game.Write("assets/unpack-test/gem.yaml", "GachaCard: {itemModules: [CountingReward: {label: gem}]}");
    game.Write("assets/unpack-test/gold.yaml", R"(
        ListedPack:
          packPrefab: unpack-test/bag
          cards: [unpack-test/coin, unpack-test/coin, unpack-test/gem]
          itemModules: [NameItemModule: {displayName: "Gold Pack - Free"}]
    )");
    game.Write("assets/unpack-test/silver.yaml", R"(
        ListedPack:
          packPrefab: unpack-test/bag
          cards: [unpack-test/gem]
          itemModules: [NameItemModule: {displayName: Silver Pack}]
    )");
    game.Write("assets/unpack-test/empty.yaml", "ListedPack: {packPrefab: unpack-test/bag}");

    const auto state = [&game](const std::string& name, const std::string& yaml) {
        game.Write("assets/unpack-test/" + name + ".yaml", yaml);
    };
    state("preparing",
          "PreparingStateSO: {transitions: [unpack-test/to-card-drop, unpack-test/to-drop-bag]}");
    // 0.5 s is eight frames of 1/16 s, which lets tests hit the end of the drop exactly.
    state("drop-bag",
          "DropBagStateSO: {dropDuration: 0.5, transitions: [unpack-test/to-wait, unpack-test/to-offer]}");
    state("wait", R"(
        WaitForOpenStateSO:
          delayToShowTapCTA: 0.5
          camRotateToEndRotDuration: 0.2
          transitions: [unpack-test/open, unpack-test/skip]
    )");
    state("offer", R"(
        OfferBagStateSO:
          offerNewBagUIPrefab: unpack-test/offer-panel
          camRotateToEndRotDuration: 0.2
          transitions: [unpack-test/watched, unpack-test/no-thanks]
    )");
    state("flying", "StandInCardState: {role: Flight, transitions: [unpack-test/flown]}");
    // The same role under a second name, so that tests can tell a loose card's drop from a flight
    // out of a bag. Neither sets seconds, so both last the default 0.3 s.
    state("dropping", "StandInCardState: {role: Flight, transitions: [unpack-test/dropped]}");
    state("showing", R"(
        StandInCardState:
          role: Showing
          seconds: 1
          transitions: [unpack-test/to-summary, unpack-test/to-next-flight, unpack-test/to-next-drop]
    )");
    state("summary", R"(
        StandInCardState: {role: Summary, seconds: 0.5, transitions: [unpack-test/to-prepare, unpack-test/to-end]}
    )");
    state("end", "EndStateSO: {}");

    // A transition names only its target; its starting point is whichever state lists it. So
    // "open" leads from wait to flying because wait has it among its transitions.
    const auto transition = [&state](const std::string& name, const std::string& type,
                                     const std::string& to) {
        state(name, type + ": {targetState: unpack-test/" + to + "}");
    };
    transition("to-card-drop", "PrepareToCardDropDownTransitionSO", "dropping");
    transition("to-drop-bag", "PrepareToDropBagTransitionSO", "drop-bag");
    transition("to-wait", "DropBagToWaitForOpenTransitionSO", "wait");
    transition("to-offer", "DropBagToOfferBagTransitionSO", "offer");
    transition("open", "WaitForOpenToFlyingCardTransitionSO", "flying");
    transition("skip", "WaitForOpenToSummaryTransitionSO", "summary");
    transition("watched", "OfferBagToCardFlyingUpTransitionSO", "flying");
    transition("no-thanks", "OfferBagToEndTransitionSO", "end");
    transition("flown", "CardFlyingUpToShowingCardTransitionSO", "showing");
    transition("dropped", "CardFlyingUpToShowingCardTransitionSO", "showing");
    transition("to-summary", "ShowingCardToSummaryTransitionSO", "summary");
    transition("to-next-flight", "ShowingCardToCardFlyingUpTransitionSO", "flying");
    transition("to-next-drop", "ShowingCardToCardDroppingDownTransitionSO", "dropping");
    transition("to-prepare", "SummaryToPrepareTransitionSO", "preparing");
    transition("to-end", "SummaryToEndTransitionSO", "end");

    // The bag falls from Start to End, from a height of 6 to 1, while the camera turns from
    // CamStart's -30 to CamCenter's 20; by the time a card is showing it stands at CamEnd's 10.
    // Tests calculate with these numbers, so changing one here means changing them there.
    game.Write("templates/unpack-test/bag.yaml", R"(
        name: Bag
        components:
          - Bag:
              packModel: Model
              packDropOnGroundFX: Landing
              packShadow: Shadow
              startDropPoint: Start
              endDropPoint: End
              startCamDropRot: CamStart
              endCamDropRot: CamEnd
              packCenterCamRot: CamCenter
              lightFX: Light
              packAnimator: Model
        children:
          - name: Model
            active: false
            components:
              - Animator:
                  controller:
                    AnimatorController:
                      triggers: [DropBox, FirstOpen, Open]
                      floats: {OpenSpeed: 1}
                      states: [{name: Idle}]
            children: [{name: Body, components: [MeshRenderer]}, {name: Strap, components: [MeshRenderer]}]
          # Its light keeps shining once the bag is open.
          - {name: Light, components: [ParticleSystem: {emission: {loop: true, rate: 10}}]}
          - {name: Landing, components: [BagDropOnGroundFX: {bagShadowTransform: Shadow}]}
          - {name: Shadow}
          - {name: Start, position: [0, 6, 0]}
          - {name: End, position: [0, 1, 0]}
          - {name: CamStart, rotation: [-30, 0, 0]}
          - {name: CamEnd, rotation: [10, 0, 0]}
          - {name: CamCenter, rotation: [20, 0, 0]}
    )");
    game.Write("templates/unpack-test/offer-panel.yaml", R"(
        name: OfferPanel
        rect: stretch
        components: [OfferNewBagUI: {visibilityControllers: [Body], rvButton: Watch, noThanksButton: NoThanks}]
        children:
          - {name: Body, rect: stretch, components: [CanvasGroup, CanvasGroupVisibility: {canvasGroup: .}]}
          - {name: Watch, rect: {}, components: [Image, Button, RVButtonBehavior: {button: .}]}
          - {name: NoThanks, rect: {}, components: [Image, Button]}
    )");
    // Starts with one cell and a flat curve of 1, so larger packs make the panel grow cells while
    // their scale stays the same.
    game.Write("templates/unpack-test/summary.yaml", R"(
        name: Summary
        rect: stretch
        active: false
        components: [SummaryUI: {scaleGridLayoutGroup: Grid, cellScaleAnimationCurve: 1, cardControllers: [Cell]}]
        children:
          - name: Grid
            rect: stretch
            components: [ScaleGridLayoutGroup: {spacing: [200, 300]}]
            children: [{name: Cell, rect: {}, components: [TestCardView]}]
    )");
}

}  // namespace

// The test types are registered next to the real ones so that the YAML can name them.
UnpackGame::UnpackGame()
    : ShellGame([](TypeRegistry& types) {
          Meta::RegisterTypes(types);
          types.Add<CountingReward, ListedPack, TestCardView, StandInCardState>();
      }) {}

UnpackFixture::UnpackFixture(const std::function<void(TestGame&)>& moreContent) {
    grants.clear();
    startedStates.clear();
    WriteContent(game);
    // Runs after WriteContent and before the scene is spawned, so it can overwrite a default asset
    // as well as add new ones.
    if (moreContent) {
        moreContent(game);
    }
    opening = game.Spawn(R"(
        name: Opening
        components:
          - OpenPackAnimationSM:
              states: [unpack-test/preparing, unpack-test/drop-bag, unpack-test/wait, unpack-test/offer,
                       unpack-test/flying, unpack-test/dropping, unpack-test/showing, unpack-test/summary,
                       unpack-test/end]
              cam: Camera
              presentationRoot: Presentation
              fullScreenBtn: FullScreen
              skipBtn: Skip
              packNameTxt: PackName
              freeTxt: Free
              tapToOpenCTA: TapToOpen
              3dObjectContainer: Models
              interactiveCanvas: Interactive
              nonInteractiveCanvas: NonInteractive
              fxCanvas: Fx
              unpackUICanvasGroup: CardUi
              remainingCardAmountText: Remaining
              tapCTA: TapToContinue
              darkenImage: Darken
              lightImage: Flash
              titleNewCard: NewTitle
              newCardUnlockedTxt: Unlocked
        children:
          - {name: Camera, components: [Camera]}
          - name: Presentation
            children:
              - {name: Models}
              - name: Ui
                rect: stretch
                components: [Canvas]
                children:
                  - {name: FullScreen, rect: stretch, components: [Image, Button]}
                  - {name: Skip, rect: {}, components: [Image, Button]}
                  - {name: PackName, rect: {}, components: [Text]}
                  - {name: Free, rect: {}, components: [Text]}
                  - {name: TapToOpen, rect: {}, components: [Text]}
                  - {name: Remaining, rect: {}, components: [Text]}
                  - {name: TapToContinue, rect: {}, components: [Text]}
                  - {name: Darken, rect: stretch, components: [Image: {color: "#00000000"}]}
                  - {name: Flash, rect: {}, active: false, components: [Image]}
                  - {name: NewTitle, rect: {}, active: false, components: [Text: {text: Ace}]}
                  - {name: Unlocked, rect: {}, active: false, components: [Text: {text: Unlocked}]}
                  - {name: Interactive, rect: stretch}
                  - {name: NonInteractive, rect: stretch, children: [{name: Summary, from: unpack-test/summary}]}
                  - {name: Fx, rect: stretch, children: [{name: Card, rect: {}}]}
                  - name: CardUi
                    rect: stretch
                    components: [CanvasGroup]
                    children: [{name: CardView, rect: {}, components: [TestCardView]}]
    )");
    controller = opening->GetComponent<OpenPackAnimationSM>();

    // Hooks the state assets that the scene lists under the same paths. The lambda copies only the
    // pointer, which stays valid because the names are string literals.
    for (const char* name : stateNames) {
        Content::Load<StateSO>(std::string("unpack-test/") + name)
            ->State()
            ->StateStarted()
            .Add(Listener<StateSO::Machine::State&>::Unowned(
                [name](StateSO::Machine::State&) { startedStates.emplace_back(name); }));
    }
    GameEventHandler::AddActionEvent(
        UnpackEventCode::OnUnpackDone,
        GameEventHandler::ParamListener(controller, [this](const Payload& payload) {
            ++doneCount;
            // Null when the event carries no such value in slot 0.
            reported = payload.TryGet<std::shared_ptr<const SubPackInfos>>(0).value_or(nullptr);
        }));
    game.Step();
}

// Hands out the loaded asset itself, so a change such as a new display name is seen by later calls
// too.
std::shared_ptr<GachaPack> UnpackFixture::Pack(const std::string& name) {
    return Content::Load<GachaPack>("unpack-test/" + name).Share();
}

// Clones on each call, so two calls with the same name give two separate cards.
std::shared_ptr<GachaCard> UnpackFixture::Card(const std::string& name) {
    return Content::Load<GachaCard>("unpack-test/" + name)->Clone({});
}

void UnpackFixture::Open(std::optional<Cards> cards, std::optional<Packs> packs,
                         std::optional<Offers> offers) {
    // The slots go by position, so an omitted argument still takes its place as an empty Value and
    // offers stay in slot 2.
    Payload payload;
    payload.Add(cards ? Value(*cards) : Value());
    payload.Add(packs ? Value(*packs) : Value());
    payload.Add(offers ? Value(*offers) : Value());
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, payload);
}

// Fires the click handlers directly, without a pointer or a frame, so tests can read the effect at
// once.
void UnpackFixture::Tap() const {
    controller->FullScreenBtn()->onClick.Invoke();
}

void UnpackFixture::Skip() const {
    controller->SkipBtn()->onClick.Invoke();
}

// Looks before it steps, so a state already in the list returns true with no time passed. An entry
// left from earlier counts as well, so a caller waiting for a second occurrence must call
// TakeStates first.
bool UnpackFixture::StepUntil(const std::string& state, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (std::ranges::find(startedStates, state) != startedStates.end()) {
            return true;
        }
        game.Step();
    }
    // The state may have started in the last frame, after the last look inside the loop.
    return std::ranges::find(startedStates, state) != startedStates.end();
}

std::vector<std::string> UnpackFixture::TakeGrants() {
    return std::exchange(grants, {});
}

std::vector<std::string> UnpackFixture::TakeStates() {
    return std::exchange(startedStates, {});
}
