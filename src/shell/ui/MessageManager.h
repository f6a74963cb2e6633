#pragma once

#include <optional>
#include <string>

#include "core/helpers/Singleton.h"
#include "engine/object/CallbackList.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace VantorGames::UI {

/// The game's one modal popup: a title, a message and up to two buttons above everything else. Everything
/// goes through its static operations:
///
///     MessageManager::SetTitle(...);
///     MessageManager::SetMessage(...);
///     MessageManager::Show(true, false, true);
///
/// Its fades run on unscaled time, so it works while an ad holds the game still.
class MessageManager : public Singleton<MessageManager> {
public:
    struct ClickedEventData {
        bool isPositive = false;  ///< Which of the two buttons was pressed.
    };

    using ClickedListener = Engine::Listener<ClickedEventData>;

    static void Describe(Engine::Type<MessageManager>& type);

    /// Shown in upper case.
    static std::string Title();
    static void SetTitle(std::string_view value);
    static std::string Message();
    static void SetMessage(std::string value);
    static float MessageTextSize();
    static void SetMessageTextSize(float value);
    /// The buttons' labels, shown in upper case.
    static std::string PositiveText();
    static void SetPositiveText(std::string_view value);
    static std::string NegativeText();
    static void SetNegativeText(std::string_view value);
    static Engine::Ref<Engine::Canvas> Canvas();
    static Engine::Ref<Engine::CanvasGroup> CanvasGroup();

    /// Fades in with the buttons asked for. With `autoHide`, a press hides the popup and is reported once the
    /// popup has gone; without it, each press is reported at once and the popup stays until Hide.
    static void Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide);
    /// Fades out, then clears the texts and the custom content, calls `onHidden` and reports the click, if
    /// there is one, to the listeners the popup had. They are dropped as it begins to fade; a popup shown
    /// during the fade cuts it short, and the one that was going hears of its end at once.
    static void Hide(ClickedEventData clickedEventData, Engine::Listener<> onHidden);
    static void Hide(Engine::Listener<> onHidden);

    /// Dropped at each hide: subscribe again for each popup shown.
    static void AddOnButtonClicked(ClickedListener listener);
    static void RemoveOnButtonClicked(const ClickedListener& listener);

    /// The buttons' usual labels, and the message's usual size.
    static void ResetPropertiesToDefault();
    /// Puts a copy of `content` below the message, in place of any earlier one, until the popup hides.
    static void AddCustomContent(Engine::Ref<Engine::RectTransform> content);

protected:
    void OnWake() override;

private:
    /// Throws when there is none.
    static MessageManager& Get();

    void HandlePositiveClicked();
    void HandleNegativeClicked();
    void HandleClicked(ClickedEventData data);
    void HideNow(std::optional<ClickedEventData> data, Engine::Listener<> onHidden);
    void FinishHiding();
    /// Tells the popup that is going of its end: `onHidden`, then its own listeners of the click.
    void ReportHidden();
    void DestroyCustomContent();

    /// A popup on its way out. Its listeners leave the list at once, so that those added meanwhile, for the
    /// next popup, never hear this one's click, and its click still reaches them if the next popup is shown
    /// before the fade ends.
    struct PendingHide {
        std::optional<ClickedEventData> data;
        Engine::Listener<> onHidden;
        Engine::CallbackList<ClickedEventData> listeners;
        Engine::Ref<Engine::RectTransform> customContent;
    };

    int sortingOrder = 32767;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::TextGraphic> titleText;
    Engine::Ref<Engine::TextGraphic> messageText;
    Engine::Ref<Engine::Button> positiveBtn;
    Engine::Ref<Engine::TextGraphic> positiveText;
    Engine::Ref<Engine::Button> negativeBtn;
    Engine::Ref<Engine::TextGraphic> negativeText;
    std::optional<PendingHide> pendingHide;

    static inline Engine::Static<Engine::CallbackList<ClickedEventData>> OnButtonClicked;
    static inline Engine::Static<bool> isAutoHide;
    static inline Engine::Static<float> defaultMessageTextSize;
    static inline Engine::Static<Engine::Ref<Engine::RectTransform>> customContent;
};

}  // namespace VantorGames::UI
