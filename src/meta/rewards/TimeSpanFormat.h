#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace Engine {
template <class T>
class Type;
}

/// Writes a length of time shortly, in its two largest parts that are not zero: "2h 30m ", "45m 5s ",
/// "59s ". Whole days are left out.
class TimeSpanFormat {
public:
    static void Describe(Engine::Type<TimeSpanFormat>& type);

    virtual ~TimeSpanFormat() = default;

    virtual std::string Convert(Engine::TimeSpan timeSpan) const;

    std::string hourSuffix = "h ";
    std::string minSuffix = "m ";
    std::string secSuffix = "s ";
};
