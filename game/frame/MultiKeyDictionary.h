#pragma once
// A dictionary of dictionaries, keyed by two keys: the first picks an inner
// dictionary, the second an entry in it. Entries are kept in key order.

#include <map>

namespace stackora {

template <class Key1, class Key2, class Value>
class MultiKeyDictionary {
public:
    using Inner = std::map<Key2, Value>;

    // The inner dictionary of `key1`, made (empty) when it has none. The reference is
    // good until `key1` is removed or the dictionary goes.
    Inner& operator[](const Key1& key1) { return outer_[key1]; }

    // False when either level lacks its key; asking makes nothing.
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        auto it = outer_.find(key1);
        return it != outer_.end() && it->second.find(key2) != it->second.end();
    }
    bool ContainsKey(const Key1& key1) const { return outer_.find(key1) != outer_.end(); }
    // Removes `key1` with its whole inner dictionary; false when it had none.
    bool Remove(const Key1& key1) { return outer_.erase(key1) > 0; }
    // How many first keys there are.
    int Count() const { return static_cast<int>(outer_.size()); }
    void Clear() { outer_.clear(); }

    auto begin() const { return outer_.begin(); }
    auto end() const { return outer_.end(); }

private:
    std::map<Key1, Inner> outer_;
};

}  // namespace stackora
