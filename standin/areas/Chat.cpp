// The chat server: channels, talk in them, in a guild and by whisper, players' cards, reports and gift eggs. A few of
// the computer's players speak up now and then in every channel where somebody listens.
#include "session/frames/ChatFrames.h"
#include "standin/areas/Guilds.h"
#include "standin/core/Area.h"

#include <set>

namespace standin {
namespace {

// Carries messages between the accounts connected to the chat and keeps what must outlast a
// message: each account's channel, the recent talk of guilds and the gift eggs. Client requests,
// controls and the once-a-second chatter all start from messageFrom, which fills in the speaker,
// then add content and choose the listeners. Channel talk reaches whoever has the same number in
// the shared channel table; guild talk is also stored, so that guildMessages can page it out
// later. An egg must be laid by the control before openEgg can find it, and its first opener is
// written into the shared list.
constexpr int kHighestChannel = 9999;
constexpr int kChannelRefused = 2;
constexpr int kUnknownPlayer = 1;
constexpr i64 kChatterEvery = 45; // seconds
constexpr i64 kEggSeconds = 600;
constexpr int kEggWaitRecord = 4012; // minutes between two eggs
constexpr i64 kSecondsPerMinute = 60;

// Egg answers: 1 taken by somebody else, 2 too soon after the last, 5 any other refusal.
constexpr int kEggTaken = 1;
constexpr int kEggTooSoon = 2;
constexpr int kEggRefused = 5;

// Keyed by account id. Only channelReply assigns a channel, after its range check, so a refused
// request leaves the old one standing.
SavedEach<u32> channels("chat.channel");

// A gift egg on offer. Its expiry is a moment in local game time, in seconds, and openedBy stays 0
// until somebody claims it, then holds that account's id.
struct Egg {
    i32 id = 0;
    i64 senderId = 0;
    i64 expiry = 0;
    i64 openedBy = 0;

    void transfer(Archive& archive) { archive(id, senderId, expiry, openedBy); }
};
// Opened and expired eggs stay in the list. New ids come from its length, so erasing an entry
// would give a later egg an id already in use.
Saved<std::vector<Egg>> eggs("chat.eggs");
/// The latest talk of each guild, oldest first, for members who open the guild page later.
Saved<std::map<u32, std::vector<StoredGuildMessage>>> guildTalk("chat.guildTalk");
// At two messages a frame, a full history goes out in ten frames.
constexpr std::size_t kGuildTalkKept = 20;
Saved<i64> lastChatter("chat.lastChatter");
// Counts turns taken, not lines heard: chatter raises it even when no channel has a listener.
Saved<i64> chatterCount("chat.chatterCount");

// A few regulars take turns, and each turn says the next of these lines; the two counts have no common factor, so a
// regular says another line every time round, and a pair comes again only after hours of play.
constexpr std::size_t kChatterRegulars = 5;
// With 5 regulars and 24 lines, turn 0 and turn 120 are the first to match, 120 turns of at least
// 45 seconds, or 90 minutes. A 25th line would share the factor 5 with the regulars, and each of
// them would be left with the same five lines.
constexpr const char* kChatterLines[] = {
    "Anyone up for the hero trial?",
    "The black market has soul stones today.",
    "Good luck with your summons!",
    "Who else is stuck in the Old Wood?",
    "The Slime King is all bounce and no bite. Bring a healer.",
    "Just pulled a hero from the Gold Book!",
    "Our guild needs two more for the raid tonight.",
    "Frostmere's boss hits like a glacier.",
    "Tip: star up one hero before you spread your soul stones.",
    "Crusade floor five, anyone? Lend me a mercenary.",
    "Morning, Vornhale!",
    "The time hole is open today. Free gold.",
    "Blackstone Keep has a knight who never falls.",
    "Spin the lucky wheel before the day turns.",
    "Which rune stone goes best on a mage?",
    "Top fifty in the arena at last!",
    "Does anyone know where the Goblin Hills shards drop?",
    "Remember to take your daily rewards.",
    "Who wants a gift egg? Watch the channel.",
    "My team is all tanks and it still works.",
    "Step up your leader first. The wheel does the rest.",
    "The Burning Peak is no place for a level ten team.",
    "Recruiting for our guild: active players, no drama.",
    "Good night, all. See you on the road.",
};

/// The guild that the guild pages gave the player, or the one that a control put the player in.
u32 guildIdOf(const Player& player)
{
    // Callers read a zero from here as "in no guild", so both sources have to be empty before a
    // player counts as guildless.
    const u32 founded = player.guildFullData().guildId;
    return founded != 0 ? founded : player.GetOrgID();
}

/// A member's own copy of the guild may not have come yet: the hall's record holds the name. Nothing outside a guild.
FixedText<48> guildNameOf(const Player& player)
{
    if (player.guildFullData().guildId != 0)
        return player.guildFullData().name;
    // The records are searched one by one; a guild id that none of them holds ends in the empty
    // name too.
    for (const GuildOnRecord& guild : everyGuild())
        if (guild.record.guildId == player.GetOrgID())
            return guild.record.name;
    return {};
}

// Fills in who speaks and when, from the server's own data. The content, and the result or
// delivery mark where one applies, are left to the caller.
ChatMessagePush messageFrom(const Account& sender, EChatType kind)
{
    const Player& player = sender.player();
    ChatMessagePush message;
    message.MessageTime = static_cast<u32>(GetLocalGameTimeT());
    message.ChatType = kind;
    message.SenderID = sender.id();
    message.SenderHeadIcon = player.GetHeadIcon();
    message.SenderHeadFrame = player.GetHeadFrame();
    message.TalkerName = player.GetName();
    return message;
}

// Both ways of choosing a channel end here. Asking for 10000 gives result 2 with the channel the
// account is still in, so the client can go back to it; 9999 is stored and confirmed.
MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC channelReply(Account& account, int channel)
{
    if (channel < 1 || channel > kHighestChannel)
        return {.result = kChannelRefused, .channel = static_cast<u16>(channels[account.id()])};
    channels[account.id()] = static_cast<u32>(channel);
    return {.result = 0, .channel = static_cast<u16>(channel)};
}

/// To everybody in the sender's channel who is connected to the chat, the sender included.
void sayInChannel(u32 channel, const ChatMessagePush& message)
{
    // Computer players are passed over: they may speak in a channel but are never sent its talk.
    for (Account* listener : allAccounts())
        if (!listener->isComputer() && listener->isOnline(Connection::Chat) && channels[listener->id()] == channel)
            listener->send(message, Connection::Chat);
}

// Needs a guild id other than zero. Zero would match every listener without a guild and file the
// talk under key 0, which is why sendMessage tests for it first.
void sayInGuild(u32 guildId, const ChatMessagePush& message)
{
    for (Account* listener : allAccounts())
        if (listener->isOnline(Connection::Chat) && guildIdOf(listener->player()) == guildId)
            listener->send(message, Connection::Chat);
    StoredGuildMessage kept{.SenderID = message.SenderID,
                            .MessageTime = message.MessageTime,
                            .SenderHeadIcon = message.SenderHeadIcon,
                            .SenderHeadFrame = message.SenderHeadFrame,
                            .TalkerName = message.TalkerName};
    // The sticker flag decides how the content is read: a sticker's number sits in the first
    // numeric parameter, while anything else is kept as its text.
    if (message.isSticker)
        kept.stickerId = static_cast<u16>(message.content.params().ContentParamsNum[0]);
    else
        kept.text = message.content.ContentText;
    std::vector<StoredGuildMessage>& talk = (*guildTalk)[guildId];
    talk.push_back(kept);
    // Each call adds one message, so dropping one from the front is enough: the 21st pushes out
    // the oldest.
    if (talk.size() > kGuildTalkKept)
        talk.erase(talk.begin());
}

void enterChannel(Account& account, const EnterChatChannelRequest& request)
{
    // Answers with the same frame as a change of channel, so entering and changing give the client
    // one kind of result.
    account.send(channelReply(account, static_cast<int>(request.channel)), Connection::Chat);
}

MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC changeChannel(Account& account, const ChangeChatChannelRequest& request)
{
    return channelReply(account, request.channel);
}

void sendMessage(Account& account, const SendMsgRequest& request)
{
    // The name, face and id come from the account that sent the request, never from the request
    // itself; only the kind, the content and the sticker flag are the client's.
    ChatMessagePush message = messageFrom(account, request.type);
    message.content = request.content;
    message.isSticker = request.isSticker != 0;
    switch (request.type) {
    case EChatType::Channel: return sayInChannel(channels[account.id()], message);
    case EChatType::Guild:
        // The refusal goes back to the sender alone, with result 1, and nothing is stored.
        if (guildIdOf(account.player()) == 0) {
            message.result = 1;
            return account.send(message, Connection::Chat);
        }
        return sayInGuild(guildIdOf(account.player()), message);
    case EChatType::Whisper: {
        Account* target = findAccount(request.targetId);
        // A computer player always counts as reached, though nothing is sent to it; a real one
        // must be connected to the chat.
        const bool delivered = target && (target->isComputer() || target->isOnline(Connection::Chat));
        message.Param1 = delivered ? 1 : 0;
        if (target && !target->isComputer() && delivered)
            target->send(message, Connection::Chat);
        // This has to follow the send to the target, because both copies are the same object:
        // renamed earlier, the whisper would reach its target under the target's own name. For an
        // unknown target the sender's name stays and Param1 is 0.
        if (target) // the sender's copy names whom it went to
            message.TalkerName = target->player().GetName();
        return account.send(message, Connection::Chat);
    }
    // Any other kind is not passed on; the sender gets the message back marked with result 1.
    default: message.result = 1; return account.send(message, Connection::Chat);
    }
}

MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC playerData(Account&, const PlayerDataRequest& request)
{
    const Account* other = findAccount(request.targetId);
    if (!other)
        return {.playerId = request.targetId, .result = kUnknownPlayer};
    const Player& player = other->player();
    return {.playerId = other->id(),
            .headIcon = player.GetHeadIcon(),
            .headFrame = player.GetHeadFrame(),
            .level = static_cast<u16>(player.GetLv()),
            .name = player.GetName(),
            .guildId = guildIdOf(player),
            .guildName = guildNameOf(player)};
}

/// Two a frame, oldest first; the last frame, which may be empty, says so.
void guildMessages(Account& account, const GuildMessageListRequest&)
{
    // Looked up with find rather than by index, so that asking for a guild's talk does not create
    // an empty entry for it.
    const auto found = guildTalk->find(guildIdOf(account.player()));
    // A named empty list, so that the reference below has something to stand on until the last
    // frame is sent.
    const std::vector<StoredGuildMessage> none;
    const std::vector<StoredGuildMessage>& talk = found == guildTalk->end() ? none : found->second;
    std::size_t next = 0;
    // The body runs at least once, so an empty history still yields the one closing frame that the
    // client waits for. Five messages go as 2, 2 and 1, with flags 0, 0 and 1.
    do {
        MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC page;
        for (StoredGuildMessage& entry : page.messages)
            if (next < talk.size())
                entry = talk[next++];
        page.head.flag = next < talk.size() ? 0 : 1;
        account.send(page, Connection::Chat);
    } while (next < talk.size());
}

ReportPlayerReply reportPlayer(Account&, const ReportPlayerRequest&)
{
    // The report is acknowledged with a default reply; nothing is recorded.
    return {};
}

MSG_GET_EGG_STOG_GTOC openEgg(Account& account, const OpenEggRequest& request)
{
    MSG_GET_EGG_STOG_GTOC reply{.eggId = request.eggId};
    const auto egg = std::ranges::find(*eggs, static_cast<i32>(request.eggId), &Egg::id);
    Player& player = account.player();
    // The test for end must come first, since the others read the egg. Expiry is tested before the
    // opener, so an egg both expired and opened answers 5, not 1; an egg whose expiry is this very
    // second is already refused.
    if (egg == eggs->end() || egg->expiry <= GetLocalGameTimeT())
        reply.result = kEggRefused;
    else if (egg->openedBy != 0)
        reply.result = kEggTaken;
    else if (player.activityData().eggTime > GetLocalGameTimeT())
        reply.result = kEggTooSoon;
    else {
        // Marks the egg as gone for everybody after. The opener's wait is stored as the moment it
        // ends: a record value of 30 blocks the next egg for 1800 seconds. Without the record no
        // new wait is set.
        egg->openedBy = account.id();
        if (const auto* wait = TABLES::Event::find(kEggWaitRecord))
            player.setGetEggTime(GetLocalGameTimeT() + i64{wait->value} * kSecondsPerMinute);
    }
    return reply;
}

/// Every so often one of the computer's players says something in each channel that has a listener.
void chatter()
{
    const i64 now = GetLocalGameTimeT();
    if (now - *lastChatter < kChatterEvery)
        return;
    *lastChatter = now;
    // The first few computer players who show faces of their own, so that no two regulars look alike.
    std::vector<Account*> regulars;
    std::set<int> faces;
    // Insert reports whether the face is new, and the size test before it ends the picking at
    // five. Fewer than five may be found, so the turn below is divided by the number actually
    // chosen.
    for (Account* speaker : computerPlayers()) {
        if (regulars.size() < kChatterRegulars && faces.insert(speaker->player().GetHeadIcon()).second)
            regulars.push_back(speaker);
    }
    if (regulars.empty())
        return;
    // A set, so that a channel with several listeners gets the line once and not once for each of
    // them.
    std::set<u32> heard;
    for (Account* listener : allAccounts())
        if (!listener->isComputer() && listener->isOnline(Connection::Chat))
            heard.insert(channels[listener->id()]);
    const auto turn = static_cast<std::size_t>((*chatterCount)++);
    ChatMessagePush message = messageFrom(*regulars[turn % regulars.size()], EChatType::Channel);
    message.content.ContentText = kChatterLines[turn % std::size(kChatterLines)];
    for (const u32 channel : heard)
        sayInChannel(channel, message);
}

// ---- Controls

Account& speaker(Command& command)
{
    // Takes the command's first argument, so it has to run before a control reads its numbers or
    // the rest of the text.
    const i64 id = command.number();
    Account* account = findAccount(id);
    if (!account)
        Command::fail("there is no player {}", id);
    return *account;
}

void say(Command& command)
{
    Account& from = speaker(command);
    ChatMessagePush message = messageFrom(from, EChatType::Channel);
    message.content.ContentText = command.rest();
    // The channel is that of the account under control; the speaker's own plays no part.
    sayInChannel(channels[command.account().id()], message);
}

void whisper(Command& command)
{
    Account& from = speaker(command);
    ChatMessagePush message = messageFrom(from, EChatType::Whisper);
    // Marked as delivered, as sendMessage would do, and sent to the account alone; the speaker
    // gets no copy.
    message.Param1 = 1;
    message.content.ContentText = command.rest();
    command.account().send(message, Connection::Chat);
}

void notice(Command& command)
{
    Account& from = speaker(command);
    ChatMessagePush message = messageFrom(from, EChatType::StageNotice);
    ChatContentParams params;
    // Two statements keep the order of reading fixed: the first number is the word, the second the
    // stage set.
    params.ContentParamsNum[0] = static_cast<i32>(command.number()); // the word
    params.ContentParamsNum[1] = static_cast<i32>(command.number()); // the stage set
    message.content = ChatContentUnion::of(params);
    sayInChannel(channels[command.account().id()], message);
}

void layEgg(Command& command)
{
    const i64 seconds = command.numberOr(kEggSeconds);
    const i64 senderId = command.numberOr(0);
    // Sender 0 means none. An id that no account has is still kept and sent, but without a name.
    const Account* sender = senderId ? findAccount(senderId) : nullptr;
    // The first egg gets id 1. Zero seconds makes an egg that openEgg already refuses as expired.
    const Egg egg{
        .id = static_cast<i32>(eggs->size() + 1), .senderId = senderId, .expiry = GetLocalGameTimeT() + seconds};
    eggs->push_back(egg);
    MSG_SEND_EGG_STOG_GTOC frame{.eggId = egg.id, .senderId = egg.senderId, .expiry = egg.expiry};
    if (sender)
        frame.senderName = sender->player().GetName();
    command.account().send(frame);
    // The id is handed back so that a later step can open this very egg.
    command.answer = std::to_string(egg.id);
}

const Area area = Area()
                      .answer(enterChannel, Connection::Chat)
                      .answer(changeChannel, Connection::Chat)
                      .answer(sendMessage, Connection::Chat)
                      .answer(playerData, Connection::Chat)
                      .answer(guildMessages, Connection::Chat)
                      .answer(reportPlayer)
                      .answer(openEgg)
                      .onSecond(chatter)
                      .control("chat say", "PLAYER TEXT: that player speaks in the account's channel", say)
                      .control("chat whisper", "PLAYER TEXT: that player whispers to the account", whisper)
                      .control("chat notice", "PLAYER WORD STAGES: a stage notice in the account's channel", notice)
                      .control("chat egg", "[SECONDS] [SENDER]: announces a gift egg to the account", layEgg);

} // namespace
} // namespace standin
