#pragma once

#include <cstdint>
#include <string>

#include "core/data/TypedVariables.h"
#include "engine/base/DateTime.h"

/// Makes a variable live in the player's preferences: every read and write goes to the store, and the
/// initial value stands in while the store has no entry. Assets with the same key share one value.
template <class Parent>
class PPrefVariable : public Parent {
public:
    using ValueType = typename Parent::ValueType;

    static void Describe(Engine::Type<PPrefVariable>& type);

    /// Always writes; tells the listeners only if the stored value was another.
    void SetValue(ValueType value) override;
    void OnAfterDeserialize() override {}

    virtual bool HasKey() const;
    virtual std::string Key() const { return m_Key; }
    /// Deletes the entry without telling anyone.
    virtual void Clear();

protected:
    virtual void Store(const ValueType& value) = 0;

    std::string m_Key;
};

extern template class PPrefVariable<BoolVariable>;
extern template class PPrefVariable<IntVariable>;
extern template class PPrefVariable<FloatVariable>;
extern template class PPrefVariable<StringVariable>;
extern template class PPrefVariable<Vector3Variable>;
extern template class PPrefVariable<Variable<Engine::DateTime>>;

/// Stored as an integer, of which only 1 is true.
class PPrefBoolVariable : public PPrefVariable<BoolVariable> {
public:
    bool GetValue() const override;

protected:
    void Store(const bool& value) override;
};

/// Stored as an integer.
class PPrefIntVariable : public PPrefVariable<IntVariable> {
public:
    int GetValue() const override;

protected:
    void Store(const int& value) override;
};

/// Stored as a float.
class PPrefFloatVariable : public PPrefVariable<FloatVariable> {
public:
    float GetValue() const override;

protected:
    void Store(const float& value) override;
};

/// Stored as a string.
class PPrefStringVariable : public PPrefVariable<StringVariable> {
public:
    std::string GetValue() const override;

protected:
    void Store(const std::string& value) override;
};

/// Stored as the text "(x, y, z)". Any other text makes reads and writes throw FormatError.
class PPrefVector3Variable : public PPrefVariable<Vector3Variable> {
public:
    Engine::Vector3 GetValue() const override;

protected:
    void Store(const Engine::Vector3& value) override;
};

/// Stored as the text of its tick count. Any other text makes reads and writes throw FormatError.
class PPrefDatetimeVariable : public PPrefVariable<Variable<Engine::DateTime>> {
public:
    static void Describe(Engine::Type<PPrefDatetimeVariable>& type);

    Engine::DateTime GetValue() const override;
    /// The moment that stands in while nothing is stored: the authored one, or else the local time now.
    virtual std::int64_t InitialValueInTicks() const;

protected:
    void Store(const Engine::DateTime& value) override;

private:
    std::string m_InitialValueInSeconds;  ///< Since 1970.
};
