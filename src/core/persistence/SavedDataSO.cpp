/*
 * Holds what a saved-data asset needs whatever its record type: the described fields, the file
 * test, the load notice and the settings for SaveFiles. The typed template calls these from its
 * Save, Load and Delete.
 */
#include "core/persistence/SavedDataSO.h"

#include "engine/base/BuildSettings.h"

using namespace Engine;

void SavedDataSO<>::Describe(Type<SavedDataSO>& type) {
    type.Base<SerializableScriptableObject>();
    type.Field("saveFileName", &SavedDataSO::m_SaveFileName);
    type.Field("key", &SavedDataSO::m_Key);
    type.Field("encryptionType", &SavedDataSO::m_EncryptionType);
    type.Operation("Save", &SavedDataSO::Save);
    type.Operation("Load", &SavedDataSO::Load);
    type.Operation("Delete", &SavedDataSO::Delete);
    type.Check(&SavedDataSO::CheckFileName);
}

bool SavedDataSO<>::IsSaveFileExist() const {
    // Tests for the file and not the key, so true does not mean that this asset's record is in it.
    return SaveFiles::Exists(m_SaveFileName);
}

void SavedDataSO<>::NotifyEventDataLoaded() {
    onDataLoaded.Invoke();
}

SaveSettings SavedDataSO<>::FileSettings() const {
    // Built on the first call and shared by all assets from then on.
    static const std::string k_EncryptionPassword(BuildSettings::SavePassword());
    return {m_SaveFileName, m_EncryptionType, k_EncryptionPassword};
}

void SavedDataSO<>::CheckFileName() const {
    if (m_SaveFileName.empty()) {
        throw InvalidField("saveFileName", "a saved-data asset needs a file name");
    }
}
