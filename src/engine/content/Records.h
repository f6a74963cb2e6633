#pragma once

#include "engine/content/Type.h"

namespace Engine {

/// A described value as data, field by field under their names.
template <class T>
DataNode WriteRecord(const T& record) {
    return Codec<T>::Write(record);
}

/// Sets the fields that the data gives, and passes over names that it does not know. A value of the wrong
/// kind throws DataError and leaves the record half filled: read into a temporary.
template <class T>
void ReadRecord(const DataNode& node, T& record) {
    Reader reader;
    Codec<T>::Read(reader, node, record);
}

}  // namespace Engine
