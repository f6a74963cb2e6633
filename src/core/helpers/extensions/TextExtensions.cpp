#include "core/helpers/extensions/TextExtensions.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

using namespace Engine;

std::string ExtensionMethods::GetNameTruncate(std::string_view name, int maxLetter) {
    return Utf8::Left(name, maxLetter) + (Utf8::Length(name) > maxLetter ? "..." : "");
}

bool ExtensionMethods::CaseInsensitiveContains(std::string_view text, std::string_view part,
                                               StringComparison comparison) {
    return comparison == StringComparison::Exact ? Contains(text, part) : ContainsIgnoreCase(text, part);
}
