/*
 * Opens a link given by the caller, or picks one of two stored links by platform. The platform
 * choice ends in OpenLinkByURL, which ignores an empty string.
 */
#include "shell/home/URLButton.h"

#include "engine/content/Type.h"
#include "engine/services/Device.h"

using namespace Engine;

namespace VantorGames::Home {

void URLButton::Describe(Type<URLButton>& type) {
    type.Field("iosURL", &URLButton::iosURL);
    type.Field("androidURL", &URLButton::androidURL);
    type.Operation("OpenLinkByURL", &URLButton::OpenLinkByURL);
    type.Operation("OpenLinkByURLByDevice", &URLButton::OpenLinkByURLByDevice);
}

void URLButton::OpenLinkByURL(const std::string& url) {
    if (!url.empty()) {
        Device::OpenLink(url);
    }
}

void URLButton::OpenLinkByURLByDevice() {
    // Both addresses are required though only one is opened: with just androidURL set, nothing
    // opens even on Android.
    if (iosURL.empty() || androidURL.empty()) {
        return;
    }

    switch (Device::GetPlatform()) {
        case Platform::Android:
            OpenLinkByURL(androidURL);
            break;
        case Platform::IPhone:
            OpenLinkByURL(iosURL);
            break;
        case Platform::Desktop:
            break;
    }
}

}  // namespace VantorGames::Home
