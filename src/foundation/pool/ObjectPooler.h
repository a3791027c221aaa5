// Pools of deactivated scene objects kept for reuse (symbol views, images, effects), one per key,
// first in, first out: the instance that rested longest is reused first. Instances belong to the
// scene, inactive while pooled and as their last user left them; a pool must not outlive them (one
// destroyed meanwhile throws std::logic_error when taken). Keys need std::hash and ==; a null key
// (nullptr, std::nullopt) has a pool of its own. Main thread only.
#pragma once

#include <concepts>
#include <deque>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/services/Log.h"

namespace game {

// The text of a pool key for PrintPools: a run-time type by its name, anything else through
// operator<<. A key type can give its own text with a PoolKeyText overload beside it.
std::string PoolKeyText(const std::type_index& key);

template <class K>
std::string PoolKeyText(const K& key) {
    if constexpr (requires(std::ostream& out) { out << key; }) {
        std::ostringstream text;
        text << key;
        return text.str();
    } else {
        return "?";
    }
}

template <class TKey, class TView>
class ObjectPooler {
public:
    using Pool = std::deque<platform::Ref<TView>>;

    // The oldest pooled instance of the key, activated; when the pool is empty, a new copy of the
    // template (made as the template makes it, without a parent).
    platform::Ref<TView> GetViewInstanceByKey(const TKey& key, const platform::Template<TView>& viewTemplate) {
        auto& pool = GetPool(key);
        if (pool.empty()) return viewTemplate.Instantiate();
        auto instance = pool.front();
        pool.pop_front();
        if (!instance) throw std::logic_error("A pooled instance of " + PoolKeyText(key) + " was destroyed while pooled");
        instance->gameObject().SetActive(true);
        return instance;
    }

    // Deactivates the instance and puts it at the back of the key's pool. Under another key than
    // the one it came from it is simply reused for that key. A destroyed instance throws
    // std::invalid_argument.
    void ReturnViewToPoolByKey(const TKey& key, const platform::Ref<TView>& instance) {
        if (!instance) throw std::invalid_argument("Can't pool a destroyed instance under " + PoolKeyText(key));
        instance->gameObject().SetActive(false);
        GetPool(key).push_back(instance);
    }

    // The key's pool, created empty when missing.
    Pool& GetPool(const TKey& key) {
        if (IsNullKey(key)) return _nullKeyViewPool;
        auto found = _viewPools.find(key);
        if (found == _viewPools.end()) {
            found = _viewPools.emplace(key, Pool{}).first;
            order_.push_back(&found->first);
        }
        return found->second;
    }

    // One information entry: "{key}: {size}" per key in the order first used, then "null: {size}".
    void PrintPools() const {
        std::string text;
        for (const TKey* key : order_) text += PoolKeyText(*key) + ": " + std::to_string(_viewPools.at(*key).size()) + "\n";
        text += "null: " + std::to_string(_nullKeyViewPool.size());
        platform::Log::Info(text);
    }

private:
    // Null exists for pointers, pointer-like handles and optionals; other keys are never null.
    static bool IsNullKey(const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>)
            return key == nullptr;
        else if constexpr (requires { key.has_value(); key == std::nullopt; })
            return !key.has_value();
        else if constexpr (requires { key.operator->(); { key == nullptr } -> std::convertible_to<bool>; })
            return key == nullptr;
        else
            return false;
    }

    std::unordered_map<TKey, Pool> _viewPools;
    std::vector<const TKey*> order_;  // map nodes never move, so the keys can be pointed at
    Pool _nullKeyViewPool;
};

}  // namespace game
