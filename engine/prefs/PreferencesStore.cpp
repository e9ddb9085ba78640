/*
 * Typed lookups in the in-memory entries: a missing key and a value of the other type both give
 * the fallback, so GetInt on the stored text "5" does not return 5.
 */
#include "engine/prefs/PreferencesStore.h"

namespace stackora {

int64_t PreferencesStore::GetInt(const std::string& key, int64_t fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* v = std::get_if<int64_t>(&it->second)) return *v;
    return fallback;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

}  // namespace stackora
