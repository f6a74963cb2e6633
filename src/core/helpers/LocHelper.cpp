/*
 * Looks up localised texts; the enum overload passes the enumerator's name to the string overload,
 * so both get the same replacement of underscores.
 */
#include "core/helpers/LocHelper.h"

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/services/Localization.h"

using namespace Engine;

std::string LocHelper::TranslateTerm(std::string_view term) {
    return Localization::Translate(ReplaceAll(term, "_", "-"));
}

std::string LocHelper::TranslateTerm(LocTerm term) {
    return TranslateTerm(NameOf(term));
}
