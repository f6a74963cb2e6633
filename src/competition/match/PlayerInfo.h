#pragma once

#include <memory>

#include "competition/leaderboard/PersonalInfo.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Engine {
template <class T>
class Type;
}

/// One contestant of a match: an identity, to which a concrete kind adds what it keeps during a match.
/// Contestants are shared, and kept as shared pointers.
class PlayerInfo : public Engine::Record {
public:
    static void Describe(Engine::Type<PlayerInfo>& type);

    /// Whether the contestant is the player on this device; a contestant without identity is not.
    virtual bool isLocal() const;
    virtual std::shared_ptr<PersonalInfo> personalInfo() const { return m_PersonalInfo; }
    virtual void SetPersonalInfo(std::shared_ptr<PersonalInfo> value) { m_PersonalInfo = std::move(value); }

    /// The contestant as a T; none when it is no T.
    template <std::derived_from<PlayerInfo> T>
    Engine::Ref<T> Cast() const {
        return Engine::Ref<PlayerInfo>(this).As<T>();
    }

    /// Forgets what the contestant kept during its last match.
    virtual void ClearIngameData() = 0;

protected:
    PlayerInfo() = default;

private:
    std::shared_ptr<PersonalInfo> m_PersonalInfo;
};
