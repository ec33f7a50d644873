// One loaded table file: its records as they lie in the file, and an index from id to record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// What bounds a table's id index; a record with an id above the bound is not found by id.
enum class EMaxIDSource { LastRecord, LargestID, KeyLimit, Given };

template <class T, class K>
class ExternalTable {
public:
    explicit ExternalTable(std::string fileName) : fileName_(std::move(fileName)) {}

    /// Reads the file; a missing one leaves the table empty. Defined in TableFile.h.
    void LoadTable(EMaxIDSource source, K givenMaxID);

    /// Takes over the records and indexes them. Of two records with one id the later is found.
    void SetRecords(std::vector<T> records, EMaxIDSource source = EMaxIDSource::LargestID, K givenMaxID = 0)
    {
        records_ = std::move(records);
        // An index entry has the key's width and must be able to name every position.
        if (records_.size() > kNotFound)
            records_.resize(kNotFound);

        const std::size_t maxID = maxIDBy(source, givenMaxID);
        index_.assign(maxID == 0 ? 0 : maxID + 1, kNotFound);
        for (std::size_t position = 0; position < records_.size(); ++position) {
            if (const K id = records_[position].id; id < index_.size())
                index_[id] = static_cast<K>(position);
        }
    }

    /// Gives up the records and leaves the table empty.
    std::vector<T> TakeRecords()
    {
        index_.clear();
        return std::exchange(records_, {});
    }

    const T* GetRecordByID(K id) const
    {
        if (id >= index_.size())
            return nullptr;
        const K position = index_[id];
        return position == kNotFound ? nullptr : &records_[position];
    }

    const T* GetRecordByIndex(std::size_t position) const
    {
        return position < records_.size() ? &records_[position] : nullptr;
    }

    int GetRecordCount() const { return static_cast<int>(records_.size()); }

    /// In file order.
    std::span<const T> records() const { return records_; }

private:
    static constexpr K kNotFound = std::numeric_limits<K>::max();

    K maxIDBy(EMaxIDSource source, K given) const
    {
        switch (source) {
        case EMaxIDSource::LastRecord: return records_.empty() ? K{} : static_cast<K>(records_.back().id);
        case EMaxIDSource::KeyLimit: return std::numeric_limits<K>::max();
        case EMaxIDSource::Given: return given;
        case EMaxIDSource::LargestID: break;
        }
        K largest = 0;
        for (const T& record : records_)
            largest = std::max<K>(largest, record.id);
        return largest;
    }

    std::string fileName_;
    std::vector<T> records_;
    std::vector<K> index_;
};
