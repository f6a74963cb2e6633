#pragma once

#include <vector>

#include "core/persistence/SavedDataSO.h"
#include "engine/scene/Component.h"

/// Loads its saved-data assets when it wakes, and saves them when the application is paused and when it is
/// destroyed. An asset that fails is logged, and does not hold up the others.
class SavedDataManager : public Engine::Component {
public:
    static void Describe(Engine::Type<SavedDataManager>& type);

    void LoadAllData();
    void SaveAllData();

protected:
    void OnWake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<SavedDataSO<>>> m_SavedDataSOs;
};
