/*
 * Finds content files across an ordered list of folders and keeps the parsed tree of each.
 * FindDocument turns a name into a file key, and Document parses that file on first request and
 * stores the tree under the key. Names pass a spelling test before the disk is searched.
 */
#include "engine/content/ContentFiles.h"

#include <set>

#include <fmt/format.h>

#include "engine/content/Yaml.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

/// Only one spelling of each path passes, so that a file cannot be loaded twice under two names.
bool IsPlainPath(std::string_view file) {
    const fs::path path(file);
    // "a/../b.yaml" fails because its normal form is "b.yaml"; "../b.yaml" is already normal, so
    // it needs the test of its own.
    return path.is_relative() && !file.starts_with("..") && path.lexically_normal().native() == file &&
           file.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<fs::path> ContentFiles::Locate(std::string_view file) const {
    if (IsPlainPath(file)) {
        for (const fs::path& folder : folders) {
            // With an error code to fill, a folder that cannot be queried counts as lacking the
            // file instead of throwing.
            if (std::error_code ignored; fs::is_regular_file(folder / file, ignored)) {
                return folder / file;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ContentFiles::FindDocument(std::string_view home, std::string_view name) const {
    for (const std::string& file : {fmt::format("{}/{}.yaml", home, name), fmt::format("{}.yaml", name)}) {
        // A document already parsed is accepted without touching the disk.
        if (documents.contains(file) || Locate(file)) {
            return file;
        }
    }
    return std::nullopt;
}

const DataNode& ContentFiles::Document(const std::string& file) {
    auto found = documents.find(file);
    if (found == documents.end()) {
        // Reading comes before insertion, so a file that fails to parse leaves no entry. Map nodes
        // do not move, so references handed out earlier survive this insertion.
        found = documents.emplace(file, ReadYamlFile(Locate(file).value_or(""), file)).first;
    }
    return found->second;
}

std::vector<std::string> ContentFiles::ListDocuments(std::string_view folder) const {
    // The set sorts the paths and merges a path that several folders have into one.
    std::set<std::string> files;
    for (const fs::path& root : folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() == ".yaml") {
                files.insert(entry.path().lexically_relative(root));
            }
        }
    }
    return {files.begin(), files.end()};
}

}  // namespace Engine
