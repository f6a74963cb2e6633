#pragma once

#include "engine/services/Device.h"

namespace Engine {

/// The facts of this Linux machine.
class SystemDevice : public IDevice {
public:
    std::string Name() const override;
    std::string Model() const override;
    Platform GetPlatform() const override { return Platform::Desktop; }
    Culture GetCulture() const override;
    bool IsInternetReachable() const override;
    /// Web and mail addresses only. Anything else, such as a file, is refused with a warning.
    void OpenLink(const std::string& url) override;
};

}  // namespace Engine
