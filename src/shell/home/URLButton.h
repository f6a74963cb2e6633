#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace VantorGames::Home {

/// Opens a web or store address, such as the store page for rating the game or the privacy policy.
class URLButton : public Engine::Component {
public:
    static void Describe(Engine::Type<URLButton>& type);

    /// Nothing for an empty address.
    void OpenLinkByURL(const std::string& url);
    /// The address of the phone's own store, once both are set; nothing on any other platform.
    void OpenLinkByURLByDevice();

private:
    std::string iosURL;
    std::string androidURL;
};

}  // namespace VantorGames::Home
