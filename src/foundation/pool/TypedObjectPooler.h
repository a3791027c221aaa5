// Pools keyed by the run-time type of the template: every template whose copies are of the same
// type shares one pool, and an instance goes back to the pool of its own type. The rules of
// ObjectPooler hold.
#pragma once

#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "foundation/pool/ObjectPooler.h"

namespace game {

template <class TView>
class TypedObjectPooler : public ObjectPooler<std::type_index, TView> {
public:
    platform::Ref<TView> GetViewInstanceByType(const platform::Template<TView>& viewTemplate) {
        return this->GetViewInstanceByKey(viewTemplate.type(), viewTemplate);
    }

    void ReturnViewToPoolByType(const platform::Ref<TView>& instance) {
        auto* view = instance.get();
        if (!view) throw std::invalid_argument("Can't pool a destroyed instance");
        this->ReturnViewToPoolByKey(std::type_index(typeid(*view)), instance);
    }
};

}  // namespace game
