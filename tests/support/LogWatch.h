#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

/// Every test's log is watched: an error, assertion or exception entry that the test has not taken by the
/// time it ends fails it.
namespace LogWatch {

/// Takes the oldest error, assertion or exception entry that contains `text`. False when there is none.
[[nodiscard]] bool TakeError(std::string_view text);

/// Takes the oldest entry of that kind that contains `text`. False when there is none.
[[nodiscard]] bool Take(Engine::LogKind kind, std::string_view text);

/// Takes every error, assertion and exception entry, and returns their messages in order.
std::vector<std::string> TakeErrors();

/// Forgets all entries. The test runner calls this before each test.
void Begin();

}  // namespace LogWatch
