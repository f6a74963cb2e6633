#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/Payload.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaPack.h"
#include "meta/unpack/CardPlace.h"
#include "meta/unpack/OfferGachaPack.h"
#include "meta/unpack/SubPackInfo.h"
#include "presentation/statemachine/EditableStateMachineController.h"
#include "presentation/statemachine/StateMachineEvent.h"

class AbstractPack;

namespace Engine {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Light;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

/// Opens packs for the player. Whoever rewards cards or packs raises UnpackEventCode::OnUnpackStart; this
/// grants at once what is not conditional, shows the presentation and runs the pack-opening states, one
/// sub-pack after another, until the End state stops it and it reports OnUnpackDone.
class OpenPackAnimationSM : public EditableStateMachine::EditableStateMachineController {
public:
    using Cards = std::vector<std::shared_ptr<GachaSystem::Core::GachaCard>>;
    using Packs = std::vector<std::shared_ptr<GachaSystem::Core::GachaPack>>;
    using Offers = std::vector<OfferGachaPack>;
    using Group = GachaSystem::Core::DuplicateGachaCardsGroup;

    /// Fires on a press of one of the controller's buttons while enabled, and then runs its callback. It
    /// hears the button only while it is enabled.
    class ButtonEvent : public StateMachine::StateMachine::Event {
    public:
        Engine::Ref<OpenPackAnimationSM> Controller() const { return controller; }
        void SetController(Engine::Ref<OpenPackAnimationSM> value) { controller = value; }
        void SetCallback(Engine::Listener<> value) { callback = std::move(value); }

        void Enable() override;
        void Disable() override;

    protected:
        explicit ButtonEvent(Engine::CallbackList<> OpenPackAnimationSM::* button) : button(button) {}

        /// With a controller and while enabled: triggers, then runs the callback.
        void Fire();
        /// The press, handed to the kind's own handler.
        virtual void HandlePress() = 0;

    private:
        Engine::CallbackList<> OpenPackAnimationSM::* button;
        Engine::Ref<OpenPackAnimationSM> controller;
        Engine::Listener<> callback;
    };

    /// Fires on a tap of the full-screen button.
    class MouseClickEvent : public ButtonEvent {
    public:
        MouseClickEvent() : ButtonEvent(&OpenPackAnimationSM::OnMouseClicked) {}

        virtual void HandleMouseClicked() { Fire(); }

    protected:
        void HandlePress() final { HandleMouseClicked(); }
    };

    /// Fires on a press of the skip button.
    class SkipEvent : public ButtonEvent {
    public:
        SkipEvent() : ButtonEvent(&OpenPackAnimationSM::OnSkipButtonClicked) {}

        virtual void HandleSkipButtonClicked() { Fire(); }

    protected:
        void HandlePress() final { HandleSkipButtonClicked(); }
    };

    static void Describe(Engine::Type<OpenPackAnimationSM>& type);

    OpenPackAnimationSM();

    /// An opening: [cards, packs, offered packs] as UnpackEventCode::OnUnpackStart carries them. One that
    /// arrives while another runs replaces it, and the one replaced never reports done.
    void Unpack(const Engine::Payload& parameters);
    /// Moves on to the next sub-pack, dropping the last one's pack model.
    void StartOpenSubPack();
    /// Grants the cards of the current sub-pack, once its offer's ad has run.
    void GrantRewardOfferPack();
    /// Ends the opening: reports it done and hides the presentation. The last pack model stays until the next
    /// opening moves past it.
    void StopStateMachine() override;
    virtual void UpdateRemainCardText();

    int CurrentSubPackIndex() const { return currentPackIndex; }
    void SetCurrentSubPackIndex(int value);
    /// None before the first sub-pack of an opening.
    std::shared_ptr<SubPackInfo> CurrentSubPackInfo() const;
    /// Empty without a current sub-pack.
    std::span<const Group> CurrentGroupedCards() const;
    /// The groups of the current sub-pack that have been shown.
    int CurrentShowingCardIndex() const;
    /// The group being shown; none once all are.
    std::optional<Group> CurrentGroupedCard() const;
    std::shared_ptr<GachaSystem::Core::GachaPack> CurrentGachaPack() const;
    /// None for loose cards.
    Engine::Ref<AbstractPack> CurrentPackPrefab() const;
    /// The current sub-pack's pack model, made from its template on the first request; none for loose cards.
    Engine::Ref<AbstractPack> PackInstance();
    int RemainingItemAmount() const { return remainingItemAmount; }
    /// Also writes the counter.
    void SetRemainingItemAmount(int value);
    bool IsLastSubPack() const;
    bool IsFirstNormalSubPack() const { return currentPackIndex == firstNormalPackIndex; }
    bool HasOfferSubPack() const;
    /// Adds an empty bonus group to every given pack.
    bool HasBonusCard() const { return hasBonusCard; }
    void SetHasBonusCard(bool value) { hasBonusCard = value; }
    const std::shared_ptr<SubPackInfos>& SubPacks() const { return subPackInfos; }

    Engine::Ref<Engine::Camera> Camera() const { return m_Cam; }
    Engine::Ref<Engine::Light> Light() const { return m_Light; }
    Engine::Ref<Engine::Button> FullScreenBtn() const { return fullScreenBtn; }
    Engine::Ref<Engine::Button> SkipBtn() const { return skipBtn; }
    Engine::Ref<Engine::TextGraphic> TapCTA() const { return tapCTA; }
    Engine::Ref<Engine::TextGraphic> TapToOpenCTA() const { return tapToOpenCTA; }
    Engine::Ref<Engine::TextGraphic> PackNameTxt() const { return packNameTxt; }
    Engine::Ref<Engine::TextGraphic> FreeTxt() const { return freeTxt; }
    Engine::Ref<Engine::Transform> NonInteractiveCanvas() const { return nonInteractiveCanvas; }
    Engine::Ref<Engine::Transform> InteractiveCanvas() const { return interactiveCanvas; }
    Engine::Ref<Engine::Transform> FXCanvas() const { return fxCanvas; }
    Engine::Ref<Engine::CanvasGroup> UnpackUICanvasGroup() const { return unpackUICanvasGroup; }
    Engine::Ref<Engine::SceneObject> UnpackFTUE_CTA() const { return unpackFTUE_CTA; }
    Engine::Ref<Engine::Image> DarkenImage() const { return darkenImage; }
    Engine::Ref<Engine::Image> LightImage() const { return lightImage; }
    Engine::Ref<Engine::TextGraphic> TitleNewCardTxt() const { return titleNewCard; }
    Engine::Ref<Engine::TextGraphic> NewCardUnlockedTxt() const { return newCardUnlockedTxt; }

    /// A tap anywhere on the opening.
    Engine::CallbackList<> OnMouseClicked;
    Engine::CallbackList<> OnSkipButtonClicked;

protected:
    /// Hands this controller to every state, where the base hands them nothing.
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddCards(const Cards& cards, CardPlace place, std::shared_ptr<GachaSystem::Core::GachaPack> pack);
    void AddPacks(const Packs& packs);
    void AddOffers(const Offers& offers);
    void ShowPresentation(bool isShown) const;
    void RaiseMouseClicked() { OnMouseClicked.Invoke(); }
    void RaiseSkipButtonClicked() { OnSkipButtonClicked.Invoke(); }

    Engine::Ref<Engine::Camera> m_Cam;
    Engine::Ref<Engine::Light> m_Light;
    Engine::Ref<Engine::SceneObject> presentationRoot;  ///< Shown only while an opening runs.
    Engine::Ref<Engine::Button> fullScreenBtn;
    Engine::Ref<Engine::Button> skipBtn;
    Engine::Ref<Engine::TextGraphic> tapCTA;
    Engine::Ref<Engine::TextGraphic> tapToOpenCTA;
    Engine::Ref<Engine::TextGraphic> packNameTxt;
    Engine::Ref<Engine::TextGraphic> freeTxt;
    Engine::Ref<Engine::Transform> m_3dObjectContainer;  ///< Where pack models are made.
    Engine::Ref<Engine::Transform> nonInteractiveCanvas;
    Engine::Ref<Engine::Transform> interactiveCanvas;
    Engine::Ref<Engine::Transform> fxCanvas;
    Engine::Ref<Engine::CanvasGroup> unpackUICanvasGroup;
    Engine::Ref<Engine::TextGraphic> remainingCardAmountText;
    Engine::Ref<Engine::SceneObject> unpackFTUE_CTA;
    Engine::Ref<Engine::Image> darkenImage;
    Engine::Ref<Engine::Image> lightImage;
    Engine::Ref<Engine::TextGraphic> titleNewCard;
    Engine::Ref<Engine::TextGraphic> newCardUnlockedTxt;

    Engine::Ref<AbstractPack> packInstance;
    /// One list for the controller's life: OnUnpackDone hands out this very list.
    std::shared_ptr<SubPackInfos> subPackInfos;
    Engine::Ref<AbstractPack> currentPackPrefabParent;  ///< The template that packInstance was made from.
    int remainingItemAmount = 0;                        ///< Groups of the current sub-pack not yet shown.
    int currentPackIndex = 0;
    int firstNormalPackIndex = -1;  ///< -1 when the opening has no given pack.
    bool hasBonusCard = false;
};

}  // namespace VantorGames::UnpackAnimation
