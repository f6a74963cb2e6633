#pragma once

namespace Engine {

/// Destroys the value of every Static, latest first. The application does this when it ends.
void ResetStatics();

namespace Detail {
void ResetWithApplication(void* variable, void (*reset)(void*));
}

/// A static variable that lives as long as the application instead of the process, so that a relaunch
/// starts clean. Its value is made on first use, value-initialised. Main thread only.
///
///     static inline Engine::Static<Engine::Ref<Dock>> instance;
template <class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }

private:
    T& Create() {
        value = new T();
        Detail::ResetWithApplication(this, &Reset);
        return *value;
    }

    static void Reset(void* variable) {
        // Emptied first: the value's destructor may come back to this variable.
        T*& value = static_cast<Static*>(variable)->value;
        const T* old = value;
        value = nullptr;
        delete old;
    }

    T* value = nullptr;
};

}  // namespace Engine
