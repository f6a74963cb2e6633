#include "core/logging/VGFileLogHandler.h"

#include <algorithm>

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/logging/GameDataSO.h"
#include "core/logging/LogFile.h"
#include "engine/application/Application.h"
#include "engine/base/BuildSettings.h"
#include "engine/base/DateFormat.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/services/Device.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::Log::VGFileLogHandler {
namespace {

/// Shared with the log's callback, which another thread may still be in when the application ends.
Static<std::shared_ptr<LogFile>> file;
Static<LogSubscription> subscription;

/// The text without whatever could lead out of the folder, or make a name that a file system refuses.
std::string SafeForFileName(std::string text) {
    constexpr size_t mostBytes = 64;
    while (text.size() > mostBytes) {
        text = Utf8::Left(text, Utf8::Length(text) - 1);
    }

    const auto isUnsafe = [](char character) {
        constexpr std::string_view reserved = R"(/\:*?"<>|)";
        return static_cast<unsigned char>(character) < ' ' || reserved.find(character) != reserved.npos;
    };
    std::ranges::replace_if(text, isUnsafe, '_');
    return ReplaceAll(text, "..", "__");
}

std::string FileName() {
    return fmt::format("{}_{}_{}_{}_{}.log", SafeForFileName(std::string(BuildSettings::ProductName())),
                       SafeForFileName(std::string(BuildSettings::Version())),
                       SafeForFileName(Device::Name()), SafeForFileName(Device::Model()),
                       SafeForFileName(FormatDate(Clock::LocalNow(), "ddMMHHmmsstt")));
}

void HandlePause() {
    (*file)->Flush();
}

void HandleQuit() {
    subscription->Cancel();
    (*file)->Close();
}

}  // namespace

void OnEngineInitialized() {
    const Ref<GameDataSO> gameData = GameDataSO::Instance();
    if (gameData && gameData->IsSaveLogFile()) {
        Initialize(gameData->GetLogConfig());
    }
}

void Initialize(LogConfig config) {
    const std::filesystem::path folder = Application::DataFolder() / "Log";
    std::filesystem::create_directories(folder);

    *file = std::make_shared<LogFile>(folder / FileName(), config);
    *subscription =
        LogSubscription([opened = *file](const LogEntry& entry) { opened->OnLogMessageReceived(entry); });

    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, &HandlePause);
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, &HandleQuit);
}

}  // namespace VantorGames::Log::VGFileLogHandler
