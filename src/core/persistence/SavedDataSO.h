#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "core/persistence/SerializableScriptableObject.h"
#include "engine/object/CallbackList.h"
#include "engine/storage/SaveFiles.h"

/// The base of every saved record. The fields that a record describes are the ones saved.
class SavedData : public Engine::Record {
protected:
    SavedData() = default;
};

template <class T = void>
class SavedDataSO;

/// An asset that keeps one record under a key in a save file. Trouble with the file throws SaveFileError.
template <>
class SavedDataSO<> : public SerializableScriptableObject {
public:
    static void Describe(Engine::Type<SavedDataSO>& type);

    virtual bool IsSaveFileExist() const;
    virtual bool IsLoaded() const = 0;

    /// Writes nothing unless a record is loaded.
    virtual void Save() = 0;
    /// Replaces the record, unsaved changes and all. An override calls this first.
    virtual void Load() = 0;
    /// Forgets the record and deletes the whole file, with the records that other assets keep in it.
    virtual void Delete() = 0;

    Engine::CallbackList<> onDataLoaded;

protected:
    virtual void NotifyEventDataLoaded();
    Engine::SaveSettings FileSettings() const;

    std::string m_SaveFileName;
    std::string m_Key = "default";
    Engine::EncryptionType m_EncryptionType = Engine::EncryptionType::None;

private:
    void CheckFileName() const;
};

/// A saved-data asset whose record is a T. Callers change the record in place, and the next Save writes it.
template <class T>
class SavedDataSO : public SavedDataSO<> {
public:
    /// Loads the record if none is loaded.
    virtual std::shared_ptr<T> Data() {
        if (!m_Data) {
            Load();
        }
        return m_Data;
    }

    virtual void SetData(std::shared_ptr<T> data) { m_Data = std::move(data); }
    /// The record to start from. Every load asks for it, whether or not the file has one.
    virtual std::shared_ptr<T> DefaultData() { return std::make_shared<T>(); }
    virtual std::shared_ptr<T> GetData() { return Data(); }

    bool IsLoaded() const override { return m_Data != nullptr; }

    void Save() override {
        if (m_Data) {
            Engine::SaveFiles::Save(m_Key, m_Data, FileSettings());
        }
    }

    void Load() override {
        static_assert(std::derived_from<T, SavedData>);
        const std::shared_ptr<T> defaultData = DefaultData();
        const std::shared_ptr<T> loaded = Engine::SaveFiles::Load(m_Key, defaultData, FileSettings());
        m_Data = loaded ? loaded : defaultData;
        NotifyEventDataLoaded();
    }

    void Delete() override {
        m_Data = nullptr;
        if (IsSaveFileExist()) {
            Engine::SaveFiles::Delete(m_SaveFileName);
        }
    }

protected:
    std::shared_ptr<T> m_Data;
};
