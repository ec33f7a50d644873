// What all frames share: the header and the shapes that recur.
//
// A frame is a packed struct whose first member is a `Head` naming its command and its length. A member called
// `sequence` is filled in by the transport when the frame is sent.
#pragma once

#include "data/Packed.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kMaxFrameSize = 1024;
/// A length and a command. Only the close frame is this short.
inline constexpr std::size_t kMinFrameSize = 4;
/// Never on the wire: the transport makes up a frame with this command when a connection ends.
inline constexpr std::uint16_t kCloseCommand = 11;

struct MsgHead {
    Le16 length{};
    Le16 command{};
    u8 flag = 0;

    /// A long reply is split over several frames of one command, and only the last has the flag.
    bool isFinal() const { return flag != 0; }
};
static_assert(sizeof(MsgHead) == 5);

template <std::uint16_t Command, std::uint16_t Length>
struct Head : MsgHead {
    static constexpr std::uint16_t kCommand = Command;
    static constexpr std::uint16_t kLength = Length;

    constexpr Head() : MsgHead{Length, Command, 1} {}
};

/// No frame can be sent or read unless its fields add up to the length that its head declares.
template <class T>
concept Frame = std::derived_from<decltype(T::head), MsgHead> && PackedRecord<T> &&
                    sizeof(T) == decltype(T::head)::kLength
                && sizeof(T) <= kMaxFrameSize;

template <Frame T>
inline constexpr std::uint16_t kCommandOf = decltype(T::head)::kCommand;

using FrameBytes = std::span<const std::uint8_t>;

/// An item and how many of it, as the frames carry them. Item id 0 marks an empty entry.
struct ItemProtocolTypes {
    Le16 itemId{};
    Le16 count{};
};
using LootList = std::array<ItemProtocolTypes, 10>;

template <std::uint16_t Command>
struct EmptyFrame {
    Head<Command, 5> head{};
};

template <std::uint16_t Command>
struct SequenceRequest {
    Head<Command, 9> head{};
    Le32 sequence{};
};

/// The arena's servers take the same number widened to 64 bits.
template <std::uint16_t Command>
struct LongSequenceRequest {
    Head<Command, 13> head{};
    LeI64 sequence{};
};

/// A numbered request about one player: the sender or somebody else, as its command has it.
template <std::uint16_t Command>
struct PlayerIdRequest {
    Head<Command, 17> head{};
    Le32 sequence{};
    LeI64 playerId{};
};

/// A result of 0 is success.
template <std::uint16_t Command>
struct ResultReply {
    Head<Command, 9> head{};
    LeI32 result{};
};

/// The same from the arena's and the guild's servers, whose replies begin with eight bytes of their own.
template <std::uint16_t Command>
struct RoutedResultReply {
    Head<Command, 17> head{};
    Unused<8> route{};
    LeI32 result{};
};

using ConnectClosePush = EmptyFrame<kCloseCommand>;
