#pragma once

namespace Quenloft::Events {

/// What the listeners of a changing value are told.
template <class T>
struct ValueDataChanged {
    T oldValue{};
    T newValue{};
};

}  // namespace Quenloft::Events
