#pragma once
// Saved key-value entries: integers and texts. Changes stay in memory until Save,
// which writes every entry at once (all or nothing in the SQLite store).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace stackora {

class PreferencesStore {
public:
    using Value = std::variant<int64_t, std::string>;
    virtual ~PreferencesStore() = default;

    bool HasKey(const std::string& key) const { return entries_.count(key) > 0; }
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int64_t value) { entries_[key] = value; }
    void SetString(const std::string& key, std::string value) { entries_[key] = std::move(value); }
    void DeleteKey(const std::string& key) { entries_.erase(key); }
    void DeleteAll() { entries_.clear(); }
    const std::map<std::string, Value>& Entries() const { return entries_; }

    // Writes every entry. Returns false (and logs) when the write failed; the
    // previously saved values are then still intact.
    virtual bool Save() = 0;
    // The caller found the saved data damaged: the next Save first keeps a copy of
    // what is saved now (a file beside the store, never deleted), so support can still
    // recover it once the save has written over it. A store in memory has nothing to keep.
    virtual void KeepCopyBeforeNextSave() {}

protected:
    std::map<std::string, Value> entries_;
};

// Lives only as long as the program: tests and runs without a data directory.
class MemoryPreferencesStore : public PreferencesStore {
public:
    bool Save() override {
        ++saveCount_;
        return true;
    }
    int SaveCount() const { return saveCount_; }

private:
    int saveCount_ = 0;
};

}  // namespace stackora
