#pragma once

#include <memory>
#include <optional>
#include <string>

#include "competition/leaderboard/DifficultyType.h"
#include "competition/leaderboard/PersonalInfo.h"
#include "competition/profile/NationalFlagManagerSO.h"

namespace Engine {
template <class T>
class Type;
}

/// A bot: one authored with the game, whose points are saved, or an anonymous one made up on the spot, whose
/// points live in memory only. Its points are kept in a record apart from its authored base points, which
/// never change.
class AIBotInfo : public PersonalInfo {
public:
    /// One bot's points as the bot database saves them.
    class SaveData : public Engine::Record {
    public:
        static void Describe(Engine::Type<SaveData>& type);

        SaveData() = default;
        SaveData(std::string userId, float totalNumOfPoints)
            : userId(std::move(userId)), totalNumOfPoints(totalNumOfPoints) {}

        std::string userId;
        float totalNumOfPoints = 0;
    };

    static void Describe(Engine::Type<AIBotInfo>& type);

    /// For an authored bot.
    AIBotInfo() = default;
    /// For an anonymous one. Without a country it has neither code nor flag.
    AIBotInfo(std::string name, Engine::Ref<Engine::Sprite> avatar,
              const std::optional<NationalFlagManagerSO::Country>& countryKeyValuePair,
              float totalNumOfPoints, DifficultyType difficultyType);

    bool isLocal() const override { return false; }
    std::string userId() const override { return m_Name; }
    std::string name() const override { return m_Name; }
    Engine::Ref<Engine::Sprite> avatar() const override { return m_Avatar; }
    /// Bots have none.
    Engine::Ref<Engine::Sprite> avatarFrame() const override { return nullptr; }
    std::string countryCode() const override { return m_CountryCode; }
    Engine::Ref<Engine::Sprite> nationalFlag() const override { return m_CountryFlag; }
    /// Those of the record.
    float GetTotalNumOfPoints() const override;
    void SetTotalNumOfPoints(float amount) override;

    virtual DifficultyType difficultyType() const { return m_DifficultyType; }
    /// Reads and writes the points in this record from now on.
    virtual void InjectSaveData(std::shared_ptr<SaveData> saveData);
    /// The bound record. A bot that has none is bound to a new one, at its base points.
    virtual std::shared_ptr<SaveData> GetSaveData() const;

private:
    std::string m_Name;
    Engine::Ref<Engine::Sprite> m_Avatar;
    std::string m_CountryCode;
    Engine::Ref<Engine::Sprite> m_CountryFlag;
    float m_TotalNumOfPoints = 0;  ///< The base points.
    DifficultyType m_DifficultyType = DifficultyType::Noob;
    mutable std::shared_ptr<SaveData> m_SaveData;
};
