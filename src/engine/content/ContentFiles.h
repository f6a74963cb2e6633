#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataNode.h"

namespace Engine {

/// The files under the content folders, named by their paths there. Each is parsed once, when first needed.
class ContentFiles {
public:
    ContentFiles() = default;
    /// A file in an earlier folder hides one of the same path in a later one.
    explicit ContentFiles(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    /// Where the file is on disk. A path that would lead out of the folders names nothing.
    std::optional<std::filesystem::path> Locate(std::string_view file) const;

    /// The file that content means by `name`: "<home>/<name>.yaml", else "<name>.yaml".
    std::optional<std::string> FindDocument(std::string_view home, std::string_view name) const;

    /// Valid until ForgetDocuments. Throws DataError.
    const DataNode& Document(const std::string& file);
    void ForgetDocuments() { documents.clear(); }

    /// Every ".yaml" file under `folder`, sorted.
    std::vector<std::string> ListDocuments(std::string_view folder) const;

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, DataNode> documents;
};

}  // namespace Engine
