/*
 * Takes one line of a script apart, piece by piece from the left. The constructor drops the
 * comment and the outer blanks; after that each read cuts its piece from the front of the one
 * shared view, so the order of calls decides what each gets. The view points into the caller's
 * text, which must outlive the object.
 */
#include "playtest/StepWords.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"
#include "host/system/CommandLine.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A comment is a whole line, or follows a step as " # ...", so that "type Player #1" stays as it is.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    // Without a " # " the find gives npos and substr keeps the whole line; "wait 2 # settle"
    // leaves "wait 2".
    return line.starts_with('#') ? std::string_view() : Trim(line.substr(0, line.find(" # ")));
}

std::optional<double> ParseFinite(std::string_view word) {
    const std::optional<double> number = ParseDouble(word, Culture::Invariant());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

StepWords::StepWords(std::string_view line) : rest(WithoutComment(line)) {}

bool StepWords::IsPoint() const {
    StepWords copy = *this;
    // Reads from a copy, so asking takes nothing; emptiness is tested first because Word would
    // throw.
    return !copy.IsEmpty() && ParseFinite(copy.Word()) && ParseFinite(copy.rest);
}

std::string StepWords::Word() {
    if (rest.empty()) {
        throw UsageError("the step ends too early");
    }

    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    // Trimming again puts the next word at position 0; with a leading blank it would come out
    // empty.
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
}

int StepWords::Integer() {
    const std::string word = Word();
    const std::optional<int> number = ParseInt(word);
    return number ? *number : throw UsageError(fmt::format("'{}' is no whole number", word));
}

double StepWords::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseFinite(word);
    return number ? *number : throw UsageError(fmt::format("'{}' is no number", word));
}

Vector2 StepWords::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string StepWords::Rest() {
    // With nothing left, Word is called just for the exception it throws.
    return rest.empty() ? Word() : std::string(std::exchange(rest, {}));
}

void StepWords::Finish() const {
    if (!rest.empty()) {
        throw UsageError(fmt::format("'{}' is too much", rest));
    }
}

}  // namespace Playtest
