#pragma once

#include <string>
#include <vector>

/// The two ways the contact relays judge the other object's tag.
namespace ContactTagFilter {

/// An empty include list lets every tag in; an empty exclude list keeps none out.
bool PassesIncludeExclude(const std::string& tag, const std::vector<std::string>& include,
                          const std::vector<std::string>& exclude);

/// With the filter on, only the listed tags pass, so an empty list lets nothing through.
bool PassesTagList(const std::string& tag, bool isFilterByTag, const std::vector<std::string>& tags);

}  // namespace ContactTagFilter
