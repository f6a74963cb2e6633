#pragma once

#include <memory>

#include "core/gui/TextAdapter.h"
#include "engine/scene/Component.h"
#include "meta/rewards/TimeSpanFormat.h"

class GachaPackDockSlot;

/// A label of a dock slot's time: what is left while it unlocks, else the pack's whole unlock time. Content
/// binds it to the events that carry a slot.
class PackDockUnlockTime : public Engine::Component {
public:
    static void Describe(Engine::Type<PackDockUnlockTime>& type);

    virtual void UpdateView(std::shared_ptr<GachaPackDockSlot> slot);

private:
    Quenloft::GUI::TextAdapter timeTxt;
    TimeSpanFormat timeSpanFormat;
};
