// Type names for messages: the unqualified class name, as a person reading the log would write it.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// The demangled name of a runtime type, with namespaces kept.
std::string DemangledName(const std::type_info& type);

// "game::I18n" -> "I18n"; template arguments are kept.
std::string UnqualifiedName(std::string_view qualified);

template <class T>
std::string TypeName() {
    return UnqualifiedName(DemangledName(typeid(T)));
}

}  // namespace platform
