#include "meta/packdock/PendingPackOffer.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "meta/gacha/GachaPacksList.h"
#include "meta/packdock/GachaPackDockEventCode.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;

void PendingPackOffer::Describe(Type<PendingPackOffer>& type) {
    type.Field("pendingPackGUID", &PendingPackOffer::pendingPackGUID);
    type.Field("gachaPacksList", &PendingPackOffer::gachaPacksList);
}

void PendingPackOffer::OnStart() {
    const std::string guid = pendingPackGUID->GetValue();
    if (IsBlank(guid)) {
        return;
    }
    // Forgotten before it is shown: the offer is made once, whatever the player then does with it.
    pendingPackGUID->SetValue("");

    const auto& packs = gachaPacksList->Packs();
    const auto found = std::ranges::find_if(
        packs, [&guid](const Ref<GachaPack> pack) { return pack && pack->Guid() == guid; });
    if (found == packs.end()) {
        Log::Warning("No pack has the guid {}, so none is offered for the dock", guid);
        return;
    }
    // A copy of its own, as the dock keeps of every pack it holds.
    const std::shared_ptr<GachaPack> pack = Instantiate(*found);
    GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI, {pack});
}
