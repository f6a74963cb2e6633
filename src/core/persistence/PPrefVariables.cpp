#include "core/persistence/PPrefVariables.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/VectorText.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/services/Clock.h"
#include "engine/storage/Preferences.h"

using namespace Engine;

template <class Parent>
void PPrefVariable<Parent>::Describe(Type<PPrefVariable>& type) {
    type.template Base<Parent>();
    type.Field("key", &PPrefVariable::m_Key);
    type.Operation("Clear", &PPrefVariable::Clear);
}

template <class Parent>
void PPrefVariable<Parent>::SetValue(ValueType value) {
    // The base reports a change from its runtime value, which anyone else who uses the key has left stale.
    this->m_RuntimeValue = this->GetValue();
    Store(value);
    Parent::SetValue(std::move(value));
}

template <class Parent>
bool PPrefVariable<Parent>::HasKey() const {
    return Preferences::HasKey(Key());
}

template <class Parent>
void PPrefVariable<Parent>::Clear() {
    this->ResetValue();
    Preferences::DeleteKey(m_Key);
}

template class PPrefVariable<BoolVariable>;
template class PPrefVariable<IntVariable>;
template class PPrefVariable<FloatVariable>;
template class PPrefVariable<StringVariable>;
template class PPrefVariable<Vector3Variable>;
template class PPrefVariable<Variable<DateTime>>;

bool PPrefBoolVariable::GetValue() const {
    return Preferences::GetInt(m_Key, m_InitialValue ? 1 : 0) == 1;
}

void PPrefBoolVariable::Store(const bool& value) {
    Preferences::SetInt(m_Key, value ? 1 : 0);
}

int PPrefIntVariable::GetValue() const {
    return Preferences::GetInt(m_Key, m_InitialValue);
}

void PPrefIntVariable::Store(const int& value) {
    Preferences::SetInt(m_Key, value);
}

float PPrefFloatVariable::GetValue() const {
    return Preferences::GetFloat(m_Key, m_InitialValue);
}

void PPrefFloatVariable::Store(const float& value) {
    Preferences::SetFloat(m_Key, value);
}

std::string PPrefStringVariable::GetValue() const {
    return Preferences::GetString(m_Key, m_InitialValue);
}

void PPrefStringVariable::Store(const std::string& value) {
    Preferences::SetString(m_Key, value);
}

Vector3 PPrefVector3Variable::GetValue() const {
    return VectorText::Parse(Preferences::GetString(m_Key, VectorText::Format(m_InitialValue)));
}

void PPrefVector3Variable::Store(const Vector3& value) {
    Preferences::SetString(m_Key, VectorText::Format(value));
}

void PPrefDatetimeVariable::Describe(Type<PPrefDatetimeVariable>& type) {
    type.Base<PPrefVariable>();
    type.Field("initialValueInSeconds", &PPrefDatetimeVariable::m_InitialValueInSeconds);
}

DateTime PPrefDatetimeVariable::GetValue() const {
    const std::string ticks = Preferences::GetString(m_Key, std::to_string(InitialValueInTicks()));
    const std::optional<DateTime> moment = DateTime::ParseTicks(ticks);
    if (!moment) {
        throw FormatError(fmt::format("'{}' is not the tick count of a date", ticks));
    }
    return *moment;
}

std::int64_t PPrefDatetimeVariable::InitialValueInTicks() const {
    const std::optional<double> seconds = ParseDouble(m_InitialValueInSeconds, Culture::Current());
    if (!seconds) {
        return Clock::LocalNow().Ticks();
    }

    // Longer than all dates span, yet short enough for the ticks not to overflow.
    constexpr double tooManySeconds = 5e11;
    if (!(std::abs(*seconds) < tooManySeconds)) {
        throw FormatError(fmt::format("{} seconds after 1970 is not a date", m_InitialValueInSeconds));
    }
    const std::int64_t milliseconds = TruncateToInt64(*seconds * 1000 + std::copysign(0.5, *seconds));
    return DateTime::UnixEpoch().Ticks() + milliseconds * TimeSpan::ticksPerMillisecond;
}

void PPrefDatetimeVariable::Store(const DateTime& value) {
    Preferences::SetString(m_Key, std::to_string(value.Ticks()));
}
