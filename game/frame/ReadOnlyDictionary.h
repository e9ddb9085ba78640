#pragma once
// A read-only view over a dictionary: lookups pass through to it, and every
// changing operation is refused with the log line "This dictionary is read-only",
// leaving the dictionary as it is.
//
// The view does not own the dictionary, which must outlive it; what lookups hand
// out is good while the entry stays in the dictionary.

#include <map>

#include "engine/core/Log.h"

namespace stackora {

template <class Key, class Value, class Map = std::map<Key, Value>>
class ReadOnlyDictionary {
public:
    static constexpr const char* READ_ONLY = "This dictionary is read-only";

    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(&dictionary) {}

    int Count() const { return static_cast<int>(dictionary_->size()); }
    bool ContainsKey(const Key& key) const { return dictionary_->find(key) != dictionary_->end(); }
    // The value of `key`, or null when it has none.
    const Value* Find(const Key& key) const {
        auto it = dictionary_->find(key);
        return it == dictionary_->end() ? nullptr : &it->second;
    }
    // Copies the value of `key` into `value`; false (and `value` untouched) when it has none.
    bool TryGetValue(const Key& key, Value& value) const {
        const Value* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    auto begin() const { return dictionary_->begin(); }
    auto end() const { return dictionary_->end(); }

    // Refused: each logs READ_ONLY and returns false.
    bool Add(const Key&, const Value&) const { return Refuse(); }
    bool Set(const Key&, const Value&) const { return Refuse(); }
    bool Remove(const Key&) const { return Refuse(); }
    bool Clear() const { return Refuse(); }

private:
    static bool Refuse() {
        Log::Error(READ_ONLY);
        return false;
    }

    const Map* dictionary_;
};

}  // namespace stackora
