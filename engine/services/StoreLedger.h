#pragma once
// The desktop store's record of paid purchases not yet delivered, in an SQLite file of
// its own ("store.sqlite" in the data folder), so one paid just before the program
// ended is handed over again at the next start, as a real store does. A purchase is
// written before it is handed over and struck off once delivered. A file that can't
// be used is moved aside when damaged (never deleted); the record then lives in
// memory for this run, with a log line.

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace stackora {

class StoreLedger {
public:
    struct Purchase {
        std::string transactionId;
        std::string productId;
    };

    // The path ":memory:" keeps the record for this run only.
    explicit StoreLedger(std::string path);
    ~StoreLedger();
    StoreLedger(const StoreLedger&) = delete;
    StoreLedger& operator=(const StoreLedger&) = delete;

    // Writes down a new purchase of `productId` under a transaction identifier never
    // used before in this file; none (with a log line) when it could not be written.
    std::optional<Purchase> Add(const std::string& productId);
    void Remove(const std::string& transactionId);
    // Oldest first.
    std::vector<Purchase> Unfinished() const;
    bool IsPersistent() const { return persistent_; }

private:
    // SQLITE_OK, or the error (and `problem` in words).
    int Open(const std::string& path, std::string& problem);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
};

}  // namespace stackora
