/*
 * Finds the largest part of a time span that is above zero and writes it with at most the part
 * right below it, each with its own suffix.
 */
#include "meta/rewards/TimeSpanFormat.h"

#include "engine/base/NumberFormat.h"
#include "engine/content/Type.h"

using namespace Engine;

void TimeSpanFormat::Describe(Type<TimeSpanFormat>& type) {
    type.Field("hourSuffix", &TimeSpanFormat::hourSuffix);
    type.Field("minSuffix", &TimeSpanFormat::minSuffix);
    type.Field("secSuffix", &TimeSpanFormat::secSuffix);
}

std::string TimeSpanFormat::Convert(TimeSpan timeSpan) const {
    const int hours = timeSpan.Hours();
    const int minutes = timeSpan.Minutes();
    const int seconds = timeSpan.Seconds();
    if (hours > 0) {
        // 1 hour, 0 minutes and 20 seconds give "1h ": seconds are not written beside hours.
        return FormatNumber(hours, "0") + hourSuffix +
               (minutes > 0 ? FormatNumber(minutes, "0") + minSuffix : "");
    }
    if (minutes > 0) {
        return FormatNumber(minutes, "0") + minSuffix +
               (seconds > 0 ? FormatNumber(seconds, "0") + secSuffix : "");
    }
    // A span of zero ends here and gives "0s ", not an empty text.
    return FormatNumber(seconds, "0") + secSuffix;
}
