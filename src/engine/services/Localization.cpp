/*
 * Turns terms into texts for the player, reading the YAML file on the first lookup after Load.
 * Translate finds a text through FindText and completes it in Fill; without a text it reports the
 * term and returns it unchanged. All of this works on one shared Language record, which Load
 * replaces whole, so the texts and the reported terms of an earlier folder go together.
 */
#include "engine/services/Localization.h"

#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/content/Yaml.h"

namespace Engine::Localization {
namespace {

constexpr const char* fileName = "text/en.yaml";

using Texts = std::map<std::string, std::string, std::less<>>;

struct Language {
    std::filesystem::path file;  ///< Empty before Load.
    std::optional<Texts> texts;  ///< None until first needed.
    std::set<std::string> reportedTerms;
};

Static<Language> language;

Texts ReadTexts(const std::filesystem::path& file) {
    Texts texts;
    // The inner guard confines a failure to one entry. If the reading itself fails, the empty
    // table still counts as loaded, so the file is not tried again at each lookup.
    Guarded([&] {
        const DataNode document = ReadYamlFile(file, fileName);
        for (const DataNode& entry : document.Entries()) {
            Guarded([&] { texts.emplace(entry.Key(), entry.Text()); });
        }
    });
    return texts;
}

// The pointer leads into the shared table, so it holds only until the next Load.
const std::string* FindText(std::string_view term) {
    if (language->file.empty()) {
        return nullptr;
    }
    if (!language->texts) {
        language->texts = ReadTexts(language->file);
    }
    const auto found = language->texts->find(term);
    return found == language->texts->end() ? nullptr : &found->second;
}

void ReportMissing(std::string_view term) {
    if (!term.empty() && !language->file.empty() && language->reportedTerms.emplace(term).second) {
        Log::Error("{}: no text for the term {}", fileName, term);
    }
}

// One pass, so that braces inside a value (a player's name, say) are never taken for a placeholder.
std::string Fill(std::string_view text, const Parameters& parameters) {
    std::string filled;
    // Each closing brace is paired with the nearest opening one before it. With NAME as Bo, "Hi
    // {{NAME}}!" first gives "Hi {Bo", then the unmatched "}" is copied, and "!" follows after the
    // loop.
    for (size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        const size_t open = text.rfind('{', close);
        const auto found =
            open == text.npos ? parameters.end() : parameters.find(text.substr(open + 1, close - open - 1));
        if (found == parameters.end()) {
            filled += text.substr(0, close + 1);
        } else {
            filled.append(text.substr(0, open)).append(found->second);
        }
        text.remove_prefix(close + 1);
    }
    filled += text;
    return filled;
}

}  // namespace

void Load(const std::filesystem::path& contentFolder) {
    *language = {.file = contentFolder / fileName};
}

bool HasTerm(std::string_view term) {
    return FindText(term) != nullptr;
}

std::string Translate(std::string_view term, const Parameters& parameters) {
    if (const std::string* text = FindText(term)) {
        return Fill(*text, parameters);
    }
    ReportMissing(term);
    return std::string(term);
}

}  // namespace Engine::Localization
