/*
 * Plain membership tests on a tag, compared by exact string, that differ in what an empty list
 * means.
 */
#include "presentation/motion/ContactTagFilter.h"

#include <algorithm>

namespace ContactTagFilter {

bool PassesIncludeExclude(const std::string& tag, const std::vector<std::string>& include,
                          const std::vector<std::string>& exclude) {
    const bool included = include.empty() || std::ranges::find(include, tag) != include.end();
    const bool excluded = !exclude.empty() && std::ranges::find(exclude, tag) != exclude.end();
    // Exclusion wins: with "Enemy" in both lists, an object tagged "Enemy" fails.
    return included && !excluded;
}

bool PassesTagList(const std::string& tag, bool isFilterByTag, const std::vector<std::string>& tags) {
    return !isFilterByTag || std::ranges::find(tags, tag) != tags.end();
}

}  // namespace ContactTagFilter
