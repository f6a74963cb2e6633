/*
 * Turns numbers and dates into text from a stored format and a culture. Every Format overload asks
 * the virtual FormatProvider, so a subclass can change the separators by overriding that alone.
 * The culture is copied on first use and kept, so a later change of the device's culture does not
 * reach it.
 */
#include "core/gui/CultureTextFormatConfig.h"

#include "engine/base/DateFormat.h"
#include "engine/content/Type.h"

using namespace Engine;

void CultureTextFormatConfig::Describe(Type<CultureTextFormatConfig>& type) {
    type.Field("format", &CultureTextFormatConfig::m_Format);
}

Culture& CultureTextFormatConfig::FormatProvider() {
    if (!m_CultureInfo) {
        m_CultureInfo = Culture::Current();
    }
    return *m_CultureInfo;
}

std::string CultureTextFormatConfig::Format(int value) {
    return FormatNumber(value, GetFormat(), FormatProvider());
}

std::string CultureTextFormatConfig::Format(float value) {
    return FormatNumber(value, GetFormat(), FormatProvider());
}

std::string CultureTextFormatConfig::Format(double value) {
    return FormatNumber(value, GetFormat(), FormatProvider());
}

std::string CultureTextFormatConfig::Format(Decimal value) {
    return FormatNumber(value, GetFormat(), FormatProvider());
}

std::string CultureTextFormatConfig::Format(DateTime value) {
    return FormatDate(value, GetFormat(), FormatProvider());
}

void NumberFormatConfig::Describe(Type<NumberFormatConfig>& type) {
    type.Base<CultureTextFormatConfig>();
    type.Field("numberDecimalDigits", &NumberFormatConfig::m_NumberDecimalDigits);
    type.Field("numberDecimalSeparator", &NumberFormatConfig::m_NumberDecimalSeparator);
    type.Field("numberGroupSeparator", &NumberFormatConfig::m_NumberGroupSeparator);
}

// Writes the settings into the base's copy on every call, so an edited field counts from the next
// Format on. The rest of the culture stays as the device had it.
Culture& NumberFormatConfig::FormatProvider() {
    Culture& culture = CultureTextFormatConfig::FormatProvider();
    culture.decimalDigits = m_NumberDecimalDigits;
    culture.decimalSeparator = m_NumberDecimalSeparator;
    culture.groupSeparator = m_NumberGroupSeparator;
    return culture;
}
