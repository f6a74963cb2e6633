/*
 * Copies the variable's old value before setting the new one, and on destruction restores it, or
 * removes the variable if there was none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for as long as this lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* current = std::getenv(name)) {
            old = current;
        }
        setenv(name, value.c_str(), 1);
    }

    ~ScopedVariable() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the text must outlive this object.
    const char* name;
    std::optional<std::string> old;
};
