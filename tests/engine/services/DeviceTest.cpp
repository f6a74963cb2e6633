/*
 * Installs a fake device, reads its facts directly and through number formatting, and returns to
 * the default one with ResetStatics().
 */
#include "engine/services/Device.h"

#include <gmock/gmock.h>

#include "engine/base/NumberFormat.h"
#include "engine/base/Static.h"

using namespace Engine;

TEST(Device, LendsItsFactsAndCultureUntilTheApplicationEnds) {
    const auto device = std::make_shared<FakeDevice>();
    device->culture.decimalSeparator = ",";
    Device::Use(device);
    // Changed after Use() and still seen below, because the device is shared and not copied.
    device->isInternetReachable = false;
    Device::OpenLink("https://example.com");

    EXPECT_EQ(FormatNumber(2.5f), "2,5");
    EXPECT_FALSE(Device::IsInternetReachable());
    EXPECT_THAT(device->openedLinks, testing::ElementsAre("https://example.com"));

    ResetStatics();
    EXPECT_EQ(FormatNumber(2.5f), "2.5");
    EXPECT_TRUE(Device::IsInternetReachable());
}
