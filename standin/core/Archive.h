// Turns values into bytes and back, with one function for both directions.
//
// It takes plain values, texts, vectors and maps, and any other struct that lists its members:
//     void transfer(Archive& archive) { archive(name, members); }
#pragma once

#include "data/Packed.h"

#include <map>
#include <optional>

namespace standin {

using Bytes = std::vector<u8>;

class Archive {
public:
    Archive() = default;
    explicit Archive(std::span<const u8> stored) : unread_(stored) {}

    bool isReading() const { return unread_.has_value(); }
    /// False when the stored bytes were written from a value of another shape.
    bool fitted() const { return !ranShort_ && unread_->empty(); }
    Bytes takeBytes() { return std::move(written_); }

    void operator()(auto&... values) { (transfer(values), ...); }

private:
    template <class T>
    void transfer(T& value)
    {
        if constexpr (requires { value.transfer(*this); }) {
            value.transfer(*this);
        } else {
            static_assert(std::is_trivially_copyable_v<T>,
                          "give this type a transfer(Archive&) that lists its members");
            copy(&value, sizeof value);
        }
    }

    void transfer(std::string& text)
    {
        text.resize(transferSize(text.size()));
        copy(text.data(), text.size());
    }

    template <class T>
    void transfer(std::vector<T>& list)
    {
        list.resize(transferSize(list.size()));
        for (T& entry : list)
            transfer(entry);
    }

    template <class Key, class T>
    void transfer(std::map<Key, T>& map)
    {
        std::vector<Key> keys;
        for (const auto& entry : map)
            keys.push_back(entry.first);
        transfer(keys);
        for (const Key& key : keys)
            transfer(map[key]);
    }

    std::size_t transferSize(std::size_t size)
    {
        auto stored = static_cast<u32>(size);
        transfer(stored);
        ranShort_ |= isReading() && stored > unread_->size();
        return ranShort_ ? 0 : stored;
    }

    void copy(void* place, std::size_t size)
    {
        auto* bytes = static_cast<u8*>(place);
        if (!isReading()) {
            written_.insert(written_.end(), bytes, bytes + size);
        } else if (size > unread_->size()) {
            ranShort_ = true;
        } else {
            std::copy_n(unread_->begin(), size, bytes);
            unread_ = unread_->subspan(size);
        }
    }

    std::optional<std::span<const u8>> unread_;
    bool ranShort_ = false;
    Bytes written_;
};

} // namespace standin
