/*
 * Serves tests as a plain identity whose values come from described fields or from the constructor
 * and are returned unchanged. Points live in the object alone: they start at zero and are not a
 * described field.
 */
#pragma once

#include <string>

#include "competition/leaderboard/PersonalInfo.h"
#include "engine/content/Type.h"

/// An identity written on the spot: `{FakeIdentity: {name: ACE, local: true, avatar: art/ui/card.svg}}`.
class FakeIdentity : public PersonalInfo {
public:
    static void Describe(Engine::Type<FakeIdentity>& type) {
        type.Field("name", &FakeIdentity::shownName);
        type.Field("local", &FakeIdentity::local);
        type.Field("avatar", &FakeIdentity::picture);
        type.Field("flag", &FakeIdentity::flag);
    }

    FakeIdentity() = default;
    FakeIdentity(std::string name, bool local) : shownName(std::move(name)), local(local) {}

    bool isLocal() const override { return local; }
    // The name doubles as the id, so two identities with the same name cannot be told apart by it.
    std::string userId() const override { return shownName; }
    std::string name() const override { return shownName; }
    Engine::Ref<Engine::Sprite> avatar() const override { return picture; }
    // There is no frame to author, so code under test has to cope with a null one here.
    Engine::Ref<Engine::Sprite> avatarFrame() const override { return nullptr; }
    std::string countryCode() const override { return "NL"; }
    Engine::Ref<Engine::Sprite> nationalFlag() const override { return flag; }
    float GetTotalNumOfPoints() const override { return points; }
    void SetTotalNumOfPoints(float amount) override { points = amount; }

private:
    std::string shownName;
    bool local = false;
    Engine::Ref<Engine::Sprite> picture;
    Engine::Ref<Engine::Sprite> flag;
    float points = 0;
};
