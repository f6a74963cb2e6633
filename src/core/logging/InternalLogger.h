#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace Engine {
template <class T>
class Type;
}

namespace VantorGames {

/// A logger that a class keeps as a field. It is silent unless content switches it on and its tag is listed
/// in the InternalLoggerSetting.
class InternalLogger {
public:
    static void Describe(Engine::Type<InternalLogger>& type);

    InternalLogger() = default;
    explicit InternalLogger(std::string tag) : tag(std::move(tag)) {}

    /// Its own switch, whatever the setting says.
    bool IsEnabled() const { return enableLogger; }
    bool IsLogEnabled() const;

    void Log(std::string_view message) const { Write(Engine::LogKind::Log, message); }
    void LogWarning(std::string_view message) const { Write(Engine::LogKind::Warning, message); }
    void LogError(std::string_view message) const { Write(Engine::LogKind::Error, message); }

private:
    void Write(Engine::LogKind kind, std::string_view message) const;

    bool enableLogger = false;
    std::string tag = "default";
};

}  // namespace VantorGames
