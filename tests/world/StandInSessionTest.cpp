// The game's own session, reply handlers and model against the stand-in.
#include "data/hero/Hero.h"
#include "session/requests/MissionRequests.h"
#include "tests/driver/StandIn.h"
#include "tests/session/SessionFixture.h"

namespace {

constexpr int kExpPotion = 1076;
// One of the flags 641 to 720 that a veteran has set from the start, so a test on a veteran must
// clear it before it can watch it being set.
constexpr int kRenameDialogSeen = 719;

class StandInSession : public SessionFixture {
protected:
    StandInSession()
    {
        TABLES::CleanAllTables();
        engine::files::setResourceRoot(VORNHALE_CONTENT);
        engine::files::setSearchPaths({"Table", "i18n/en_us"});
        startServers();
        // Known only once the servers run, so startServers() has to come first.
        host.addresses.configServerURL = process->addresses().configUrl;
    }

    ~StandInSession() override { engine::files::setSearchPaths({}); }

    /// Kills those that run, if any.
    void startServers()
    {
        // Uses the same database file each time, which is what lets a test find its account after
        // a kill.
        process.emplace(VORNHALE_STANDIN, VORNHALE_CONTENT, folder.path() + "accounts.db");
        controls.emplace(process->addresses().controlPort, host.id);
    }

    // Each turn of the pump orders a step of no length and sets the client's clock to the number
    // answered, before it looks at the condition.
    void stepUntil(const std::function<bool()>& done)
    {
        pumpUntil([&] {
            engine::clock::set(std::stoll(controls->ask("step 0")));
            return done();
        });
    }

    /// As after a start of the game: no session and no model.
    void enter()
    {
        GameLogic::Release();
        NetMessage::Release();
        GameObjs::DelPlayerInfoMgr();
        logic().SetGameStage(GameConst::GameStage::Update, 0, false);
        logic().SetGameState(E_GameState::PlatformLogin);
        passSeconds(1);
        presenter.scheduled();
        stepUntil([] { return logic().isLoggedIn(); });
    }

    /// The player record, the flags, the counters, the heroes and the bag.
    static std::vector<ByteList> model()
    {
        // Records are kept as raw bytes, so two models compare with a plain ==, whatever their
        // types.
        std::vector<ByteList> parts;
        const auto add = [&](const auto& record) {
            parts.emplace_back(bytesOf(record).begin(), bytesOf(record).end());
        };
        add(player().toProtocolRecord());
        add(player().GetAllGameFlag());
        add(player().GetAllGameCounter());
        for (const auto& hero : GameObjs::GetPlayerInfoMgr().heroes())
            add(hero->toProtocolRecord());
        // Goes through the item table instead of the bag, so an item that the player lacks adds a
        // 0 and every item keeps its place in the list.
        for (const auto& item : TABLES::Item::all())
            add(Le16(player().GetItemCount(item.id)));
        return parts;
    }

    std::optional<drive::StandInProcess> process;
    std::optional<drive::Controls> controls;
};

TEST_F(StandInSession, FindsItsModelAgainAfterAKill)
{
    controls->ask(fmt::format("set flag {} 0", kRenameDialogSeen));
    enter();
    EXPECT_EQ(player().GetGID(), 258);
    EXPECT_EQ(player().GetNewbieGuideStep(), kNewbieGuideDone);
    EXPECT_GE(GameObjs::GetPlayerInfoMgr().GetAllHeroSize(), kEnrollSeatCount);
    ASSERT_FALSE(player().GetGameFlag(kRenameDialogSeen));

    controls->ask("split");
    const int potions = player().GetItemCount(kExpPotion);
    controls->ask(fmt::format("give {} 3", kExpPotion));
    SEND_COMMAND(RequestSetSpecFlag, kRenameDialogSeen, true);
    // Waits for the flag alone. The gift was ordered earlier, and the count checked next relies on
    // its push having come by then.
    stepUntil([] { return player().GetGameFlag(kRenameDialogSeen); });
    EXPECT_EQ(player().GetItemCount(kExpPotion), potions + 3);

    const auto before = model();
    startServers();
    enter();
    EXPECT_EQ(model(), before);
}

TEST_F(StandInSession, ResendsACommandThatTheConnectionLost)
{
    controls->ask("account new");
    enter();
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().isNewPlayer());
    logic().SetGameStage(GameConst::GameStage::HomeTown, 0, false);
    logic().SetGameState(E_GameState::Ready);

    // The connection goes before the command is sent, so the flag can only be set if the session
    // connects again and repeats the command.
    controls->ask("drop game");
    SEND_COMMAND(RequestSetSpecFlag, kRenameDialogSeen, true);
    // Lets one second pass at every 45th look, at 45, 90 and so on, so that the client's waiting
    // times can run out. The count lives in the lambda, hence mutable.
    stepUntil([frames = 0]() mutable {
        if (++frames % 45 == 0)
            passSeconds(1);
        return player().GetGameFlag(kRenameDialogSeen);
    });
    // The reconnection must not leave its overlay on the screen.
    EXPECT_FALSE(presenter.overlay);
}

} // namespace
