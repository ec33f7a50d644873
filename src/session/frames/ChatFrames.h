// The frames of the chat server, and those of gift eggs and reports, which travel on the game connection.
#pragma once

#include "session/frames/Frame.h"

#include <bit>

enum class EChatType : std::int32_t {
    Channel = 0,
    Guild = 1,
    Whisper = 2,
    StageNotice = 3,
    CrusadeHelp = 4,
    WheelWin = 5,
    System = 6,
    Egg = 7,
    GuildNotice = 8,
};

/// The values from which the client words a notice. A sticker's id is the first number.
struct ChatContentParams {
    std::array<LeI32, 10> ContentParamsNum{};
    std::array<FixedText<32>, 10> ContentParamsStr{};
    Unused<40> unused{};
};

/// Either a text or, in the same bytes, a set of values.
struct ChatContentUnion {
    FixedText<400> ContentText{};

    static ChatContentUnion of(const ChatContentParams& params) { return std::bit_cast<ChatContentUnion>(params); }
    ChatContentParams params() const { return std::bit_cast<ChatContentParams>(ContentText); }
};

// Staying connected, and channels.

using ChatServerActiveRequest = SequenceRequest<1003>;
using ChatServerActiveReply = EmptyFrame<1004>;

struct EnterChatChannelRequest {
    Head<1008, 13> head{};
    Le32 sequence{};
    Le32 channel{};
};

struct ChangeChatChannelRequest {
    Head<2301, 20> head{};
    Le32 sequence{};
    LeI64 playerId{};
    Le16 channel{};
    Unused<1> unused{};
};
struct MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC {
    Head<2302, 19> head{};
    Unused<8> unused{};
    LeI32 result{};
    Le16 channel{};
};

// Messages.

struct SendMsgRequest {
    Head<2303, 430> head{};
    Le32 sequence{};
    LeI64 playerId{};
    Le<EChatType> type{};
    LeI64 targetId{};
    ChatContentUnion content{};
    u8 isSticker = 0;
};
static_assert(offsetof(SendMsgRequest, content) == 29);

struct MSG_CHAT_SEND_MSG_CHATTOC_CHATTOSOCIAL_SOCIALTOCHAT {
    Head<2304, 896> head{};
    Le32 MessageTime{}; // game seconds
    Unused<8> unused{};
    Le<EChatType> ChatType{};
    Le32 Param1{};    // of a whisper: 0 when undelivered; of a wheel win: the prize; of an egg: its id
    LeI64 SenderID{}; // 0 is the system
    Le16 SenderHeadIcon{};
    u8 SenderHeadFrame = 0;
    ChatContentUnion content{};
    FixedText<32> TalkerName{};
    Unused<423> unused2{};
    u8 isSticker = 0;
    LeI32 result{}; // 1 when the server refused the message
};
using ChatMessagePush = MSG_CHAT_SEND_MSG_CHATTOC_CHATTOSOCIAL_SOCIALTOCHAT;
static_assert(offsetof(ChatMessagePush, SenderID) == 25 && offsetof(ChatMessagePush, TalkerName) == 436);

struct StoredGuildMessage {
    LeI64 SenderID{}; // not positive in an empty entry
    Le32 MessageTime{};
    Le16 SenderHeadIcon{};
    u8 SenderHeadFrame = 0;
    FixedText<32> TalkerName{};
    FixedText<400> text{};
    Le16 stickerId{}; // 0 for a text
    Unused<8> unused{};
};
static_assert(sizeof(StoredGuildMessage) == 457);

struct GuildMessageListRequest {
    Head<2734, 13> head{};
    Unused<8> route{};
};
struct MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC {
    Head<2735, 933> head{};
    Unused<8> route{};
    std::array<StoredGuildMessage, 2> messages{};
    Unused<2> unused{};
    LeI32 result{};
};

// The card of another player.

struct PlayerDataRequest {
    Head<2306, 25> head{};
    Le32 sequence{};
    LeI64 playerId{};
    LeI64 targetId{};
};
struct MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC {
    Head<2307, 118> head{};
    Unused<12> unused{};
    LeI64 playerId{};
    Le16 headIcon{};
    u8 headFrame = 0;
    Le16 level{};
    FixedText<32> name{};
    Le32 guildId{}; // 0 is no guild
    FixedText<48> guildName{};
    LeI32 result{};
};
static_assert(offsetof(MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC, guildId) == 62);

// On the game connection.

struct MSG_SEND_EGG_STOG_GTOC {
    Head<2236, 61> head{};
    LeI32 eggId{};
    LeI64 senderId{}; // 0 is the system
    Unused<4> unused{};
    LeI64 expiry{}; // game seconds
    FixedText<32> senderName{};
};
static_assert(offsetof(MSG_SEND_EGG_STOG_GTOC, expiry) == 21);

struct OpenEggRequest {
    Head<2237, 17> head{};
    LeI32 eggId{};
    Unused<8> unused{};
};
struct MSG_GET_EGG_STOG_GTOC {
    Head<2238, 22> head{};
    LeI32 result{};
    Unused<8> unused{};
    LeI32 eggId{};
    Unused<1> unused2{};
};
static_assert(offsetof(MSG_GET_EGG_STOG_GTOC, eggId) == 17);

struct ReportPlayerRequest {
    Head<2311, 21> head{};
    LeI64 reporterId{};
    LeI64 reportedId{};
};
using ReportPlayerReply = EmptyFrame<2312>;
