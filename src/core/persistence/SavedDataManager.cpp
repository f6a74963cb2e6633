/*
 * Passes over a list of saved-data assets in list order, loading or saving them as the component's
 * life-cycle callbacks arrive.
 */
#include "core/persistence/SavedDataManager.h"

#include "engine/base/Log.h"

using namespace Engine;

void SavedDataManager::Describe(Type<SavedDataManager>& type) {
    type.Field("savedDataSOs", &SavedDataManager::m_SavedDataSOs);
    type.Operation("LoadAllData", &SavedDataManager::LoadAllData);
    type.Operation("SaveAllData", &SavedDataManager::SaveAllData);
}

void SavedDataManager::LoadAllData() {
    for (const auto asset : m_SavedDataSOs) {
        // Guarded wraps one asset and not the loop: if the second of three throws, the third still
        // loads.
        Guarded([asset] { asset->Load(); });
    }
}

void SavedDataManager::SaveAllData() {
    for (const auto asset : m_SavedDataSOs) {
        Guarded([asset] { asset->Save(); });
    }
}

void SavedDataManager::OnWake() {
    LoadAllData();
}

void SavedDataManager::OnApplicationPause(bool isPaused) {
    // Resuming passes false and does nothing, so the records in memory stay as they are.
    if (isPaused) {
        SaveAllData();
    }
}

void SavedDataManager::OnDestroy() {
    SaveAllData();
}
