#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// A linker symbol as it is written in the source; a name that is not mangled is returned as it is.
std::string Demangle(const char* symbol);

/// A type's name with its namespaces, such as "Engine::Camera".
std::string FullNameOf(const std::type_info& type);

/// The last piece of a full name: "Camera" of "Engine::Camera", "Pool<A::B>" of "Utils::Pool<A::B>".
std::string_view ShortName(std::string_view fullName);

/// What stands before the last piece of a full name; empty in the global namespace.
std::string_view ScopeName(std::string_view fullName);

}  // namespace Engine
