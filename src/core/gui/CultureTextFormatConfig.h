#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/NumberFormat.h"
#include "engine/object/Asset.h"

/// A format for numbers or dates, applied in a culture that a subclass may adjust.
class CultureTextFormatConfig : public Engine::Asset {
public:
    static void Describe(Engine::Type<CultureTextFormatConfig>& type);

    virtual std::string GetFormat() const { return m_Format; }
    /// The asset's own copy of the device's culture, as that was when first asked for.
    virtual Engine::Culture& FormatProvider();

    virtual std::string Format(int value);
    virtual std::string Format(float value);
    virtual std::string Format(double value);
    virtual std::string Format(Engine::Decimal value);
    virtual std::string Format(Engine::DateTime value);

protected:
    CultureTextFormatConfig() = default;

private:
    std::string m_Format;
    std::optional<Engine::Culture> m_CultureInfo;
};

/// A format whose separators and number of decimals are the same on every device.
class NumberFormatConfig : public CultureTextFormatConfig {
public:
    static void Describe(Engine::Type<NumberFormatConfig>& type);

    Engine::Culture& FormatProvider() override;

private:
    int m_NumberDecimalDigits = 0;
    std::string m_NumberDecimalSeparator = ",";
    std::string m_NumberGroupSeparator = ".";
};
