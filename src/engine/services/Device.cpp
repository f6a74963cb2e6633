/*
 * Holds the application's one device and passes each question on to it, making a FakeDevice when
 * there is none. Use reads the culture through Current, so given null it installs a FakeDevice and
 * takes the culture of that.
 */
#include "engine/services/Device.h"

#include <utility>

#include "engine/base/Static.h"

namespace Engine::Device {
namespace {

Static<std::shared_ptr<IDevice>> installed;

IDevice& Current() {
    if (!*installed) {
        *installed = std::make_shared<FakeDevice>();
    }
    return **installed;
}

}  // namespace

void Use(std::shared_ptr<IDevice> device) {
    *installed = std::move(device);
    Culture::SetCurrent(Current().GetCulture());
}

std::string Name() {
    return Current().Name();
}

std::string Model() {
    return Current().Model();
}

Platform GetPlatform() {
    return Current().GetPlatform();
}

bool IsInternetReachable() {
    return Current().IsInternetReachable();
}

void OpenLink(const std::string& url) {
    Current().OpenLink(url);
}

}  // namespace Engine::Device
