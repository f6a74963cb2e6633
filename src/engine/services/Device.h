#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Culture.h"

namespace Engine {

enum class Platform { Desktop, Android, IPhone };

/// What the game may ask of the machine that it runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Whatever its owner calls it: any text, so not fit for a file name as it stands.
    virtual std::string Name() const = 0;
    virtual std::string Model() const = 0;
    virtual Platform GetPlatform() const = 0;
    virtual Culture GetCulture() const = 0;
    /// Whether there is a network to try. Answers at once and sends nothing.
    virtual bool IsInternetReachable() const = 0;
    /// Hands a web or store address to the program that shows it.
    virtual void OpenLink(const std::string& url) = 0;
};

/// A device whose facts are set by hand, and which only notes the links that it is asked to open.
struct FakeDevice : IDevice {
    std::string Name() const override { return name; }
    std::string Model() const override { return model; }
    Platform GetPlatform() const override { return platform; }
    Culture GetCulture() const override { return culture; }
    bool IsInternetReachable() const override { return isInternetReachable; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }

    std::string name = "Headless";
    std::string model = "Generic";
    Platform platform = Platform::Desktop;
    Culture culture;
    bool isInternetReachable = true;
    std::vector<std::string> openedLinks;
};

/// The application's device: a FakeDevice until another is installed.
namespace Device {

/// Also makes the culture that the device has at this moment Culture::Current.
void Use(std::shared_ptr<IDevice> device);

std::string Name();
std::string Model();
Platform GetPlatform();
bool IsInternetReachable();
void OpenLink(const std::string& url);

}  // namespace Device

}  // namespace Engine
