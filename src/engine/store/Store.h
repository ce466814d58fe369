#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fb::engine {

// The persistent integer key-value store, on SQLite (WAL journal, one transaction per batch).
class Store {
public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens or creates the store at `path` (":memory:" for a throwaway one). A file that is not a
    // readable store is renamed aside with a timestamp, an error is logged, and a fresh store is
    // created. Returns false only when no store could be opened at all, or only for reading (every
    // save would fail); openError() then says why in words for the player.
    bool open(const std::string& path);
    const std::string& openError() const;
    void close();
    bool isOpen() const;
    const std::string& path() const;

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value); // committed at once, or with the open transaction
    bool has(const std::string& key) const;
    void remove(const std::string& key);
    // Commits every pair in one transaction: after a crash the batch is all there or not at all.
    // Inside an open Transaction the pairs join it instead.
    bool writeBatch(const std::vector<std::pair<std::string, int>>& values);

    // Every write from its start until the outermost one ends goes into one transaction (a
    // purchase: the money and what it bought): after a crash all of it is there or none. Reads
    // see the writes at once. Nested ones join the outermost. A write that fails undoes all.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Store& store_;
    };
    bool inTransaction() const;
    std::vector<std::pair<std::string, int>> all() const;

    // The game's own store, opened by the program at start-up.
    static Store& main();

    // Tests only: called inside writeBatch after each row is written and before the commit, so a
    // test can kill the process in the middle of a transaction.
    void setBatchRowHookForTesting(std::function<void(std::size_t rowsWritten)> hook);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace fb::engine
