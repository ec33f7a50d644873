// One player as the servers know them: the same model that the client holds, and the way to that client.
#pragma once

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "session/frames/Connection.h"
#include "session/frames/Frame.h"
#include "standin/core/Archive.h"

namespace standin {

enum class AccountKind : u8 { New, Veteran, Computer };

/// A result of the model as a reply carries it.
template <class Result>
constexpr int code(Result result)
{
    return static_cast<int>(result);
}

/// The code with which the request in hand is to be refused, if any. Asking marks the refusal as delivered.
std::optional<int> takeRefusal();
void sendBytes(i64 accountId, Connection connection, FrameBytes frame, bool isRefusal);

/// Puts a pending refusal into a frame that has a place for it.
template <Frame T>
bool applyRefusal(T& frame)
{
    const auto apply = [](auto& result) {
        const std::optional<int> refusal = takeRefusal();
        if (refusal)
            result = readRecord<std::remove_reference_t<decltype(result)>>(bytesOf(LeI64(*refusal)));
        return refusal.has_value();
    };
    if constexpr (requires { frame.result; })
        return apply(frame.result);
    else if constexpr (requires { frame.record.result; })
        return apply(frame.record.result);
    else if constexpr (requires { frame.status = 0; })
        return apply(frame.status);
    else if constexpr (requires { frame.results[0] = 0; })
        return std::ranges::all_of(frame.results, apply);
    else
        return false;
}

class Account {
public:
    /// Also the player's id, in the game and in the chat.
    i64 id() const { return model_.player().GetGID(); }
    bool isComputer() const { return kind == AccountKind::Computer; }
    bool isOnline(Connection connection = Connection::Game) const;

    PlayerInfoMgr& model() { return model_; }
    Player& player() { return model_.player(); }
    const Player& player() const { return model_.player(); }
    /// Null when it is not owned.
    Hero* hero(int heroId) const { return model_.GetHero(heroId); }
    FriendInfoType card() const;

    /// A client that is not connected misses it.
    template <Frame T>
    void send(T frame, Connection connection = Connection::Game) const
    {
        const bool isRefusal = applyRefusal(frame);
        sendBytes(id(), connection, bytesOf(frame), isRefusal);
    }

    /// Spreads the entries over as many copies of `page` as they need, one at least. The last is flagged as final.
    template <Frame T, class Entry, std::size_t N>
    void sendPages(T page, std::array<Entry, N> T::*list, const std::vector<Entry>& entries,
                   Connection connection = Connection::Game, bool endsReply = true) const
    {
        for (std::size_t first = 0; first == 0 || first < entries.size(); first += N) {
            page.*list = {};
            std::copy_n(entries.begin() + first, std::min(N, entries.size() - first), (page.*list).begin());
            page.head.flag = endsReply && first + N >= entries.size();
            send(page, connection);
        }
    }

    void transfer(Archive& archive);

    AccountKind kind = AccountKind::New;
    bool hasLoggedIn = false;
    /// The game day, counted from 1970, that the daily allowances belong to.
    i64 day = 0;

private:
    PlayerInfoMgr model_;
};

// Accounts stay in place while a request is handled; between requests, keep their ids.

Account* findAccount(i64 id);
/// In order of id, the computer's players among them.
std::vector<Account*> allAccounts();
std::vector<Account*> computerPlayers();
/// An account with nothing in it, in place of any of that id.
Account& addBlankAccount(i64 id);

std::vector<HeroProtocolTypes> heroRecordsOf(const PlayerInfoMgr& model);
std::vector<ItemProtocolTypes> bagOf(const Player& player);

} // namespace standin
