/*
 * Gives type keys readable names for pool messages, falling back to the raw name when demangling
 * fails.
 */
#include "foundation/pool/ObjectPooler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/TypeName.h"

namespace game {

std::string PoolKeyText(const std::type_index& key) {
    int status = 0;
    // The demangler allocates with malloc, so std::free must release the result.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(key.name(), nullptr, nullptr, &status), std::free);
    return platform::UnqualifiedName(status == 0 && name ? name.get() : key.name());
}

}  // namespace game
