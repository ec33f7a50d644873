// State that outlives the process. Declare it at file scope and change it at will: it is written before any reply
// leaves.
//
//     Saved<Ladder> ladder("arena.ladder");          // ladder->places
//     SavedEach<Defence> defences("arena.defence");  // defences[account.id()].team
#pragma once

#include "standin/core/Archive.h"

#include <functional>

namespace standin {

/// What the store sees of a piece of state: a name, and one record for each of some ids.
class SavedRecords {
public:
    using Writer = std::function<void(i64 id, Bytes bytes)>;

    static std::vector<SavedRecords*>& everyOne();

    explicit SavedRecords(std::string name) : name_(std::move(name)) { everyOne().push_back(this); }
    SavedRecords(const SavedRecords&) = delete;

    const std::string& name() const { return name_; }

    virtual void writeAll(const Writer& write) = 0;
    /// False, leaving no record, when the bytes do not fit.
    virtual bool read(i64 id, std::span<const u8> bytes) = 0;
    virtual void clear() = 0;

protected:
    ~SavedRecords() = default;

private:
    std::string name_;
};

/// One value for each id, most often an account's. A value begins as T().
template <class T>
class SavedEach final : SavedRecords {
public:
    explicit SavedEach(std::string name) : SavedRecords(std::move(name)) {}

    T& operator[](i64 id) { return values_[id]; }
    T* find(i64 id) { return values_.contains(id) ? &values_[id] : nullptr; }
    void erase(i64 id) { values_.erase(id); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }

private:
    void writeAll(const Writer& write) override
    {
        for (auto& [id, value] : values_) {
            Archive archive;
            archive(value);
            write(id, archive.takeBytes());
        }
    }

    bool read(i64 id, std::span<const u8> bytes) override
    {
        Archive archive(bytes);
        archive(values_[id]);
        if (!archive.fitted())
            erase(id);
        return archive.fitted();
    }

    void clear() override { values_.clear(); }

    std::map<i64, T> values_;
};

/// One value for the whole world.
template <class T>
class Saved {
public:
    explicit Saved(std::string name) : values_(std::move(name)) {}

    T& operator*() { return values_[0]; }
    T* operator->() { return &values_[0]; }

private:
    SavedEach<T> values_;
};

} // namespace standin
