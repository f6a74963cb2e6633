#include "core/logging/VGDebug.h"

#include "engine/base/TypeName.h"
#include "engine/object/Asset.h"
#include "engine/scene/Component.h"

using namespace Engine;

namespace {

std::string NameOfContext(Ref<Object> context) {
    if (const auto object = context.As<SceneObject>()) {
        return object->Path();
    }
    if (const auto component = context.As<Component>()) {
        return component->GetObject()->Path();
    }
    if (const auto asset = context.As<Asset>()) {
        return asset->Name();
    }

    const Object& record = *context;
    return FullNameOf(typeid(record));
}

void Write(LogKind kind, const std::string& text, Ref<Object> context) {
    Log::Write(kind, context ? fmt::format("{} ({})", text, NameOfContext(context)) : text);
}

}  // namespace

std::string VGDebug::FormatLogMessage(std::string_view message, std::string_view tag) {
    return fmt::format("DEVARIVAVAZ_{0}:: {1}", tag, message);
}

void VGDebug::Log(std::string_view message, std::string_view tag, Ref<Object> context) {
    Write(LogKind::Log, FormatLogMessage(message, tag), context);
}

void VGDebug::LogWarning(std::string_view message, std::string_view tag, Ref<Object> context) {
    Write(LogKind::Warning, FormatLogMessage(message, tag), context);
}

void VGDebug::LogError(std::string_view message, std::string_view tag, Ref<Object> context) {
    Write(LogKind::Error, FormatLogMessage(message, tag), context);
}

void VGDebug::LogException(const std::exception& exception, Ref<Object> context) {
    Write(LogKind::Exception, exception.what(), context);
}
