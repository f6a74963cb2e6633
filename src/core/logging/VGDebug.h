#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/object/Ref.h"

/// The engine's log with a tag in front, by which a device's log can be filtered. A context is the object
/// that a message is about; it is named after the message.
namespace VGDebug {

std::string FormatLogMessage(std::string_view message, std::string_view tag);

void Log(std::string_view message, std::string_view tag, Engine::Ref<Engine::Object> context = nullptr);
void LogWarning(std::string_view message, std::string_view tag,
                Engine::Ref<Engine::Object> context = nullptr);
void LogError(std::string_view message, std::string_view tag, Engine::Ref<Engine::Object> context = nullptr);

// These add no tag.

void LogException(const std::exception& exception, Engine::Ref<Engine::Object> context = nullptr);

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace VGDebug
