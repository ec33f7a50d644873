// How a file in standin/areas/ joins the servers: it ends with one `Area` that lists its functions.
//
//     HeroWakeUpReply wakeUp(Account& account, const HeroWakeUpRequest& request) { ... }
//     const Area area = Area().answer(wakeUp).onLogIn(sendWakeUps);
#pragma once

#include "data/rules/LevelType.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Random.h"
#include "standin/core/Command.h"
#include "standin/core/Saved.h"

namespace standin {

using AccountHook = void (*)(Account&);

/// All that the areas have listed.
struct Registry {
    struct Handler {
        std::size_t length;
        std::function<void(Account&, FrameBytes)> run;
    };
    struct Control {
        std::string usage;
        void (*run)(Command&);
    };

    void add(Connection connection, u16 command, Handler handler);

    std::map<std::pair<Connection, u16>, Handler> handlers;
    std::map<std::string, Control> controls;
    std::vector<void (*)()> start, second;
    std::vector<AccountHook> create, logIn;
};
Registry& registry();

class Area {
public:
    /// The request's type says which command it serves. A handler returns its reply, or sends what it likes itself.
    template <class Reply, Frame Request>
    Area answer(Reply (*handler)(Account&, const Request&), Connection connection = Connection::Game) const
    {
        const auto run = [=](Account& account, FrameBytes bytes) {
            if constexpr (std::is_void_v<Reply>)
                handler(account, readRecord<Request>(bytes));
            else
                account.send(handler(account, readRecord<Request>(bytes)), connection);
        };
        registry().add(connection, kCommandOf<Request>, {sizeof(Request), run});
        return *this;
    }

    /// The name may have several words. The usage reads "ARGUMENTS: what it does".
    Area control(const std::string& name, const std::string& usage, void (*run)(Command&)) const;

    /// At every start, once the computer's players exist.
    Area onStart(void (*hook)()) const { return add(registry().start, hook); }
    Area onSecond(void (*hook)()) const { return add(registry().second, hook); }
    /// For an account of any kind that has just been made.
    Area onCreate(AccountHook hook) const { return add(registry().create, hook); }
    /// After the player's model has been pushed, and before the client is told that all is sent.
    Area onLogIn(AccountHook hook) const { return add(registry().logIn, hook); }

private:
    template <class Hook>
    Area add(std::vector<Hook>& hooks, Hook hook) const
    {
        hooks.push_back(hook);
        return *this;
    }
};

} // namespace standin
