#include "shell/ads/ATTPermissionRequest.h"

#include "engine/content/Type.h"

namespace VantorGames::Monetization {
namespace {

/// Before the managers, which may start the ads.
constexpr int beforeManagersOrder = -150;

}  // namespace

void ATTPermissionRequest::Describe(Engine::Type<ATTPermissionRequest>& type) {
    type.ExecutionOrder(beforeManagersOrder);
}

}  // namespace VantorGames::Monetization
