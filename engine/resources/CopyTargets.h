#pragma once
// While an object tree is copied: which copy stands for which original, so the
// references the copies hold into the original tree can be pointed at the copies.

#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace stackora {

class CopyTargets {
public:
    // `copy` null: the original was left out of the copy.
    void Add(const Lifetime& original, Lifetime* copy) { copies_[&original] = copy; }

    // A reference into the copied tree now points at the copy (null where that part
    // was left out); one to anything outside the tree stays as it is.
    template <class T>
    void Retarget(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return;
        auto it = copies_.find(static_cast<const Lifetime*>(target));
        if (it == copies_.end()) return;
        // A copy has the class of its original.
        ref = it->second ? Ref<T>(static_cast<T*>(it->second)) : Ref<T>();
    }
    template <class T>
    void Retarget(std::vector<Ref<T>>& refs) const {
        for (Ref<T>& ref : refs) Retarget(ref);
    }

private:
    std::unordered_map<const Lifetime*, Lifetime*> copies_;
};

}  // namespace stackora
