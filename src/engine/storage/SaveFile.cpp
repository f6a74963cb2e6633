/*
 * Reads and writes one save file while guarding the data that a write would replace. Examine sorts
 * a file on the disk into one of four states, and both Read and Write examine the disk anew, so no
 * records are held between calls. NewestUsable then picks the records, and before a write Protect
 * moves or copies what could not be used. What does carry over is mustKeep, which stays set until
 * a write succeeds.
 */
#include "engine/storage/SaveFile.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveEnvelope.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view keptLabel = "kept";

DataNode WithRecord(const DataNode& records, std::string_view key, const DataNode& record) {
    DataNode result = DataNode::Map({});
    for (const DataNode& other : records.Entries()) {
        if (other.Key() != key) {
            result.Add(other.Key(), other);
        }
    }
    result.Add(std::string(key), record);
    return result;
}

/// A file that cannot be moved now, as in a read-only folder, is moved before the next write.
void TrySetAside(const fs::path& file) {
    try {
        Files::SetAsideDamaged(file);
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be set aside yet: {}", file.string(), error.code().message());
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& file) : file(file), previousFile(Files::WithSuffix(file, ".previous")) {}

DataNode SaveFile::Read(const SaveSettings& settings) {
    Copy current = Examine(file, settings);
    if (current.state == Copy::State::Usable) {
        return std::move(current.records);
    }

    const Copy previous = Examine(previousFile, settings);
    if (current.state == Copy::State::Missing && previous.state == Copy::State::Missing) {
        return DataNode::Map({});
    }
    // Done before a copy is chosen, so damaged files are moved even when Read goes on to throw.
    for (const Copy* copy : {&std::as_const(current), &previous}) {
        if (copy->state == Copy::State::Damaged) {
            TrySetAside(copy->path);
        }
    }

    const Copy& newest = current.state == Copy::State::Missing ? previous : current;
    // For a usable newest copy this text means nothing and goes unused: NewestUsable finds that
    // copy, so neither the exception nor the log is reached.
    const std::string_view problem = newest.state == Copy::State::Damaged
                                         ? "is damaged and is set aside"
                                         : "was written with another password or encryption type";
    auto records = NewestUsable(current, previous, settings);
    if (!records) {
        throw std::runtime_error(fmt::format("it {}, and there is no good copy", problem));
    }
    // A write that was cut short leaves only the previous copy, and nothing is wrong with that.
    if (newest.state != Copy::State::Usable) {
        Log::Error("The save file {} {}: using the previous copy", newest.path.string(), problem);
    }
    return std::move(*records);
}

void SaveFile::Write(std::string_view key, const DataNode& record, const SaveSettings& settings) {
    const Copy current = Examine(file, settings);
    const Copy previous = Examine(previousFile, settings);
    const DataNode records = NewestUsable(current, previous, settings).value_or(DataNode());
    // Sealed before any file is touched, so a failure to encrypt leaves the disk as it was.
    const std::string bytes = SaveEnvelope::Seal(ToJson(WithRecord(records, key, record)), settings);

    // Oldest first, which is the order in which kept copies are numbered.
    Protect(previous);
    Protect(current);
    Files::Replace(file, bytes, previousFile);
    // Reached only if Replace did not throw; after a failed write the flag stays set for the next
    // try.
    mustKeep = false;
}

bool SaveFile::Exists() const {
    // Errors count as absence here. A lone previous copy counts as existing, since Read would
    // serve it.
    std::error_code ignored;
    return fs::exists(file, ignored) || fs::exists(previousFile, ignored);
}

void SaveFile::Delete() {
    // In this order, an interruption cannot bring older data back.
    for (const fs::path& path : {previousFile, file}) {
        if (fs::exists(path)) {
            fs::remove(path);
        }
    }
}

SaveFile::Copy SaveFile::Examine(const fs::path& path, const SaveSettings& settings) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        return {path, Copy::State::Missing};
    }
    // Tested before unsealing, which relies on a whole digest line. It also separates the states:
    // once the digest fits, a failure to unseal means Foreign rather than Damaged.
    if (!SaveEnvelope::IsIntact(*bytes)) {
        return {path, Copy::State::Damaged};
    }
    const auto text = SaveEnvelope::Unseal(*bytes, settings);
    if (!text) {
        return {path, Copy::State::Foreign, std::move(*bytes)};
    }

    try {
        DataNode records = ParseJson(*text, path.filename());
        const auto state = records.IsMap() ? Copy::State::Usable : Copy::State::Damaged;
        return {path, state, std::move(*bytes), std::move(records)};
    } catch (const DataError&) {
        return {path, Copy::State::Damaged};
    }
}

std::optional<DataNode> SaveFile::NewestUsable(const Copy& current, const Copy& previous,
                                               const SaveSettings& settings) const {
    for (const Copy* copy : {&current, &previous}) {
        if (copy->state == Copy::State::Usable) {
            return copy->records;
        }
    }
    // Kept copies are looked at only beside a foreign file; missing or damaged files alone do not
    // lead back to them.
    if (current.state != Copy::State::Foreign && previous.state != Copy::State::Foreign) {
        return std::nullopt;
    }

    // A build with another password has played here since, and will have kept what it could not read.
    auto keptFiles = Files::NumberedCopies(file, keptLabel);
    // The highest number is the latest, so of kept-1 to kept-3 the third is tried first.
    std::ranges::reverse(keptFiles);
    for (const fs::path& path : keptFiles) {
        if (Copy kept = Examine(path, settings); kept.state == Copy::State::Usable) {
            return std::move(kept.records);
        }
    }
    return std::nullopt;
}

void SaveFile::Protect(const Copy& copy) const {
    if (copy.state == Copy::State::Damaged) {
        // A failure is not caught here as it is in TrySetAside: it must stop the write before
        // Replace runs over the damaged file.
        Files::SetAsideDamaged(copy.path);
        Log::Warning("The save file {} is damaged and is set aside", copy.path.string());
    } else if (copy.state == Copy::State::Foreign || (copy.state == Copy::State::Usable && mustKeep)) {
        Keep(copy.bytes);
    }
}

void SaveFile::Keep(const std::string& bytes) const {
    // A retry after a failed write brings the same bytes again, and this comparison stops it from
    // making a second copy.
    const auto holdsTheSame = [&bytes](const fs::path& kept) { return Files::Read(kept) == bytes; };
    if (std::ranges::none_of(Files::NumberedCopies(file, keptLabel), holdsTheSame)) {
        const fs::path kept = Files::NextNumberedCopy(file, keptLabel);
        Files::Replace(kept, bytes);
        Log::Warning("Saved data that could not be used is kept in {}", kept.string());
    }
}

}  // namespace Engine
