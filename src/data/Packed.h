// The field types of table records and protocol frames, and the one place where bytes become structs.
//
// Every type here has alignment 1, so a plain struct of them has no padding, lies in memory exactly as it does
// in a file or on the wire, and is safe to read at any address.
#pragma once

#include "engine/base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records and frames are little-endian");

using u8 = std::uint8_t;
using i8 = std::int8_t;
using u16 = std::uint16_t;
using i16 = std::int16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;

/// A little-endian number at any address. It reads and assigns like a T; where a template must deduce T, use get().
template <class T>
class Le {
public:
    using Value = T;

    constexpr Le() = default;
    constexpr Le(T value) : bytes_(std::bit_cast<Storage>(value)) {}

    constexpr T get() const { return std::bit_cast<T>(bytes_); }
    constexpr operator T() const { return get(); }

    constexpr Le& operator+=(T amount) { return *this = static_cast<T>(get() + amount); }
    constexpr Le& operator-=(T amount) { return *this = static_cast<T>(get() - amount); }
    constexpr Le& operator++() { return *this += 1; }
    constexpr Le& operator--() { return *this -= 1; }

private:
    using Storage = std::array<u8, sizeof(T)>;
    Storage bytes_{};
};

using Le16 = Le<u16>;
using Le32 = Le<u32>;
using Le64 = Le<u64>;
using LeI16 = Le<i16>;
using LeI32 = Le<i32>;
using LeI64 = Le<i64>;
using LeFloat = Le<float>;
using LeDouble = Le<double>;

/// UTF-8 text in a field of N bytes. It need not be terminated when read, and always is when written.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kWidth = N;

    constexpr FixedText() = default;
    FixedText(std::string_view text) { assign(text, N - 1); }
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    FixedText(const char* text) : FixedText(std::string_view(text)) {}

    /// For the fields whose text may take all N bytes.
    static FixedText unterminated(std::string_view text)
    {
        FixedText field;
        field.assign(text, N);
        return field;
    }

    std::string_view view() const { return {bytes_.begin(), std::find(bytes_.begin(), bytes_.end(), '\0')}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    bool empty() const { return bytes_[0] == '\0'; }

    friend bool operator==(const FixedText& field, std::string_view text) { return field.view() == text; }

private:
    void assign(std::string_view text, std::size_t limit)
    {
        const std::string_view fitting = engine::utf8::cutToBytes(text, limit);
        std::copy(fitting.begin(), fitting.end(), bytes_.begin());
    }

    std::array<char, N> bytes_{};
};

template <class T>
struct fmt::formatter<Le<T>> : fmt::formatter<T> {};
template <std::size_t N>
struct fmt::formatter<FixedText<N>> : fmt::formatter<std::string_view> {};

/// Bytes of a record that the client neither reads nor sets.
template <std::size_t N>
using Unused = std::array<u8, N>;

template <class T>
concept PackedRecord = std::is_trivially_copyable_v<T> && alignof(T) == 1;

/// The record at the front of `bytes`. What a short buffer lacks reads as zero.
template <PackedRecord T>
T readRecord(std::span<const u8> bytes)
{
    std::array<u8, sizeof(T)> whole{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), whole.size()), whole.begin());
    return std::bit_cast<T>(whole);
}

/// The whole records at the front of `bytes`, but no more than `most`, copied in one block.
template <PackedRecord T>
std::vector<T> readRecords(std::span<const u8> bytes, std::size_t most)
{
    std::vector<T> records(std::min(most, bytes.size() / sizeof(T)));
    if (!records.empty())
        std::memcpy(static_cast<void*>(records.data()), bytes.data(), records.size() * sizeof(T));
    return records;
}

template <PackedRecord T>
std::span<const u8, sizeof(T)> bytesOf(const T& record)
{
    return std::span<const u8, sizeof(T)>(reinterpret_cast<const u8*>(&record), sizeof(T));
}

#define ASSERT_SIZE(Record, size) static_assert(PackedRecord<Record> && sizeof(Record) == (size))
#define ASSERT_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
