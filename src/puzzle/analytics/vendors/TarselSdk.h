#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/analytics/AnalyticsParameters.h"

// The calls that the game makes of the publisher's analytics kit, with the records that they hand over, and
// no more.

namespace Carrowind::Tarsel {

/// Extra values of an event, by name: groups of named whole numbers, each an AnalyticsParameters held in a
/// Value, and now and then a text.
using ExtraData = VantorGames::Analytics::AnalyticsParameters;

struct LevelData {
    std::string MissionType;
    std::string MissionName;
    int LevelNum = 0;
    std::optional<int> AttemptNum;
    std::optional<bool> IsTutorial;
};

struct Reward {
    std::string name;
    std::string type;
    int amount = 0;
};

struct LevelStepData {
    LevelData level;
    bool IsCalledExplicitly = false;
    Tarsel::Reward Reward;
};

struct LevelCompleteData {
    LevelData level;
    Tarsel::Reward Reward;
};

struct LevelFailData {
    LevelData level;
    std::string FailReason;
};

struct ProductItem {
    std::string itemName;
    std::string itemType;
    int amount = 0;
};

struct Product {
    std::vector<ProductItem> items;
};

struct Transaction {
    std::string name;
    std::string type;
    std::optional<Product> productsReceived;
    std::optional<Product> productsSpent;
    std::string transactionID;
    std::string productID;
};

/// Whether the store's receipt of a purchase was checked.
enum class ReceiptStatus { NoValidation, Valid, Invalid };

/// The publisher's analytics kit, as far as the game calls it. Nothing is returned or awaited.
class ITarselSdk {
public:
    virtual ~ITarselSdk() = default;

    virtual void GameStart() = 0;
    virtual void LevelStart(const LevelData& level, const ExtraData& extraData) = 0;
    virtual void LevelStep(const LevelStepData& step, const ExtraData& extraData) = 0;
    virtual void LevelComplete(const LevelCompleteData& complete, const ExtraData& extraData) = 0;
    virtual void LevelFail(const LevelFailData& fail, const ExtraData& extraData) = 0;
    /// `extraData` may be absent.
    virtual void PowerUpUsed(const std::string& missionId, const std::string& missionType, int missionAttempt,
                             const std::string& powerUpName, const std::optional<ExtraData>& extraData) = 0;
    virtual void EconomyEvent(const Transaction& transaction, const std::string& productId,
                              const std::string& transactionId, const std::string& purchaseLocation,
                              const ExtraData& extraData, ReceiptStatus receiptStatus) = 0;
};

/// Keeps every call on the device, in order, where tests and tools can read it.
class RecordingTarselSdk : public ITarselSdk {
public:
    struct GameStartCall {};
    struct LevelStartCall {
        LevelData level;
        ExtraData extraData;
    };
    struct LevelStepCall {
        LevelStepData step;
        ExtraData extraData;
    };
    struct LevelCompleteCall {
        LevelCompleteData complete;
        ExtraData extraData;
    };
    struct LevelFailCall {
        LevelFailData fail;
        ExtraData extraData;
    };
    struct PowerUpUsedCall {
        std::string missionId;
        std::string missionType;
        int missionAttempt = 0;
        std::string powerUpName;
        std::optional<ExtraData> extraData;
    };
    struct EconomyEventCall {
        Transaction transaction;
        std::string productId;
        std::string transactionId;
        std::string purchaseLocation;
        ExtraData extraData;
        ReceiptStatus receiptStatus = ReceiptStatus::NoValidation;
    };
    using Call = std::variant<GameStartCall, LevelStartCall, LevelStepCall, LevelCompleteCall, LevelFailCall,
                              PowerUpUsedCall, EconomyEventCall>;

    void GameStart() override;
    void LevelStart(const LevelData& level, const ExtraData& extraData) override;
    void LevelStep(const LevelStepData& step, const ExtraData& extraData) override;
    void LevelComplete(const LevelCompleteData& complete, const ExtraData& extraData) override;
    void LevelFail(const LevelFailData& fail, const ExtraData& extraData) override;
    void PowerUpUsed(const std::string& missionId, const std::string& missionType, int missionAttempt,
                     const std::string& powerUpName, const std::optional<ExtraData>& extraData) override;
    void EconomyEvent(const Transaction& transaction, const std::string& productId,
                      const std::string& transactionId, const std::string& purchaseLocation,
                      const ExtraData& extraData, ReceiptStatus receiptStatus) override;

    /// The newest calls, oldest first: far more than a test or tool makes between two looks.
    std::vector<Call> calls;
    static constexpr std::size_t keptCalls = 200;

private:
    void Keep(Call call);
};

/// The kit that the game uses: a RecordingTarselSdk until another is installed, and again after each launch.
namespace TarselSdk {

void Use(std::shared_ptr<ITarselSdk> sdk);
ITarselSdk& Current();

}  // namespace TarselSdk

}  // namespace Carrowind::Tarsel
