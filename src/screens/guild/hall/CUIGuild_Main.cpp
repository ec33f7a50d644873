/*
 * Shows the own guild's name and emblem and opens the other guild screens from a list of entries.
 * The view builds the list from a table that pairs each entry with a handler from makeView; the
 * shop and war entries are locked and get empty handlers. Opening sends a request, while the texts
 * come from the player's guild record through updateUI, so they change only when that is called.
 * The boss entry either opens the boss screen or shows a box about the next event.
 */
#include "screens/guild/hall/CUIGuild_Main.h"

#include "data/player/Player.h"
#include "data/rules/GuildBossCalendar.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/guild/boss/CUIGuildBoss.h"
#include "screens/guild/explore/CUIGuild_Explore.h"
#include "screens/guild/hall/CUIGuildInfo.h"
#include "screens/guild/hall/CUIGuild_Member.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "screens/guild/manage/CUIGuildLevelUp.h"
#include "screens/guild/manage/CUIGuildSet_MainUI.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/widgets/UITypesettingScrollView.h"

namespace {

enum class Word {
    Members = 54208,
    Settings = 54256,
    Boss = 56501,
    Building = 54293,
    Explore = 60975,
    Shop = 54258,
    War = 54259,
    BossTitle = 56519,
    BossOpensIn = 56521,
    NoBoss = 56522,
    Ok = 44084,
};

} // namespace

class UIGuild_Main final : public View {
public:
    struct Handlers {
        std::function<void()> members, settings, boss, building, explore, shop, war, information;
    };

    explicit UIGuild_Main(Handlers handlers) : View("GUI/UI_Guild/Guild_MainUI.ExportJson")
    {
        setAnchorPoint({0, 0});
        blockTouches();
        loadPictures(
            {"Frame_070", "Frame_113", "UI_000_049", "UI_000_070", "Frame_010", "UI_059_012_1", "UI_059_012_2"});
        button("FrameBtn_054");
        if ((mark_ = UIGuildMark::createWithParam(0, 0, 0))) {
            find("MarkGrid")->addChild(mark_);
            // The handler is copied into the callback, because the constructor's parameter no
            // longer exists when the emblem is tapped.
            onTap(mark_, [information = handlers.information] {
                if (information)
                    information();
            });
        }
        auto* list = replaceWithTypesetting(*this, "ScrollView");
        const struct {
            Word name;
            const char* picture;
            bool locked;
            // Refers to the handlers in the constructor's parameter, which outlives the loop that
            // reads this table.
            std::function<void()>& action;
        } entries[] = {
            {Word::Members, "UI_059_006_2.pkm", false, handlers.members},
            {Word::Settings, "UI_059_006_5.pkm", false, handlers.settings},
            {Word::Boss, "UI_059_006_6.pkm", false, handlers.boss},
            {Word::Building, "UI_059_006_1.pkm", false, handlers.building},
            {Word::Explore, "UI_052_044.pkm", false, handlers.explore},
            {Word::Shop, "UI_059_006_4.pkm", true, handlers.shop},
            {Word::War, "UI_059_006_3.pkm", true, handlers.war},
        };
        for (const auto& entry : entries) {
            auto* com = engine::make<UIGuild_MainCom>();
            com->setName(ToWordString(entry.name));
            com->setPicture(entry.picture);
            com->setLock(entry.locked);
            com->setAction(entry.action);
            list->addChild(com);
        }
        // The rows are laid out once, after the last one has been added, instead of after each.
        list->typesetChildren();
    }

    void setGuildName(std::string_view name) { setText("Word_1", name); }
    void setGuildLevel(int) {}
    void setGuildScore(int) {}
    // Takes the frame before the background; the member page's setter of the same name takes them
    // the other way round.
    void setGuildFlag(int frame, int background, int symbol)
    {
        if (!mark_)
            return;
        mark_->setFrameByIndex(frame);
        mark_->setBgByIndex(background);
        mark_->setPicByIndex(symbol);
    }

private:
    UIGuildMark* mark_ = nullptr;
};

namespace uicontroler {

bool CUIGuild_Main::openUI()
{
    // Sent at every opening. The page shows what the record holds until updateUI runs again.
    SEND_COMMAND(RequestBaseGuildData);
    return Screen::openUI();
}

bool CUIGuild_Main::checkGuildData()
{
    // Closing the hall does not reset the flag, and the request in openUI does not set it, so the
    // first call here sends even after an opening.
    if (requested_)
        return false;
    SEND_COMMAND(RequestBaseGuildData);
    requested_ = true;
    return true;
}

engine::Node* CUIGuild_Main::makeView()
{
    // Only the boss entry needs this controller, as it must first find the running event; the
    // others open their screens directly.
    return engine::make<UIGuild_Main>(UIGuild_Main::Handlers{
        .members = [] { CUIGuild_Member::getInstance()->openUI(); },
        .settings = [] { CUIGuildSet_MainUI::getInstance()->openUI(); },
        .boss = [this] { goToGuildBoss(); },
        .building = [] { CUIGuildLevelUp::getInstance()->openUI(); },
        .explore = [] { CUIGuild_Explore::getInstance()->openUI(); },
        .shop = {},
        .war = {},
        .information = [] { CUIGuildInfo::getInstance()->openUI(); },
    });
}

void CUIGuild_Main::updateUI()
{
    if (!view())
        return;
    const GuildFullData& guild = GameObjs::player().guildFullData();
    view()->setGuildName(guild.name.view());
    view()->setGuildLevel(guild.level);
    view()->setGuildFlag(guild.emblem.frame, guild.emblem.background, guild.emblem.symbol);
}

void CUIGuild_Main::reloadUIData()
{
    // A guild id of 0 means that the player has no guild, so the hall closes. updateUI can still
    // follow, because it tests for the view itself.
    if (GameObjs::player().guildFullData().guildId == 0)
        closeUI();
    updateUI();
}

// These three calendar methods need no open hall: they pass the game's local time to the shared
// rules, and the two boss methods also pass the whole event table.
long long CUIGuild_Main::computeCurrentPeriodTime(long long start, eActivityPeriodType period)
{
    return guildboss::currentPeriodStart(start, period, GetLocalGameTimeT());
}

int CUIGuild_Main::getCurrentGuildBossID()
{
    return guildboss::runningEvent(TABLES::GuildEvent::all(), GetLocalGameTimeT());
}

long long CUIGuild_Main::getCurrentGuildBossTime()
{
    return guildboss::secondsToNext(TABLES::GuildEvent::all(), GetLocalGameTimeT());
}

// The result of the opening decides the path: if the boss screen opens, nothing more is shown; if
// not, a box tells the player how long to wait.
void CUIGuild_Main::goToGuildBoss()
{
    if (CUIGuildBoss::getInstance()->openUI(getCurrentGuildBossID())) // it refuses the id 0
        return;
    const long long wait = getCurrentGuildBossTime();
    auto* box = cuimessage::CUIMessageBox::getInstance();
    // A wait of 0 means that no event is due, not that one opens now.
    if (wait == 0) {
        box->show(ToWordString(Word::BossTitle), ToWordString(Word::NoBoss));
    } else {
        // Each unit is what the larger ones leave over. A wait of 93784 seconds gives 1 day, 7384
        // / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds.
        box->show(ToWordString(Word::BossTitle),
                  composeUIWord(Word::BossOpensIn, static_cast<int>(wait / 86400),
                                static_cast<int>(wait % 86400 / 3600), static_cast<int>(wait % 3600 / 60),
                                static_cast<int>(wait % 60), 0));
    }
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(Word::Ok), ToWordString(Word::Ok));
}

} // namespace uicontroler
