#pragma once

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// How numbers and dates are written in some part of the world. Starts as the invariant culture; copy one
/// and change its fields to make another.
struct Culture {
    /// The same on every device: the one for text that is stored or sent. Safe on any thread.
    static const Culture& Invariant();

    /// The device's culture, for text that the player reads; invariant until a device is installed.
    /// Main thread only: other threads work with a copy.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes = {3};  ///< From the decimal point leftwards. The last repeats; 0 ends them.
    int decimalDigits = 2;              ///< For the formats "F", "N" and "P" when they name no precision.
    std::string negativeSign = "-";
    std::string percentSuffix = " %";
    std::string currencyPrefix = "¤";
    std::string currencySuffix;
    int currencyDecimalDigits = 2;

    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::array<std::string, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> monthNames = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::array<std::string, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

}  // namespace Engine
