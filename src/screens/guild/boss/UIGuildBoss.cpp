#include "screens/guild/boss/UIGuildBoss.h"

#include "battleview/units/Role.h"
#include "data/rules/GuildBossRules.h"
#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "level/BattleSceneManager.h"

#include <fmt/format.h>

#include <numeric>
#include <span>

namespace {

enum class Word {
    Fight = 507,
    Tokens = 56502,
    GuildRank = 56504,
    GuildDamage = 56505,
    OwnRank = 56506,
    BestDamages = 56507,
    OwnDamage = 56508,
    Countdown = 56520,
};

constexpr int kLevelDigits = 3;

// The design leaves 36 points between the token box and the button bar; a shorter screen keeps 8 of them.
constexpr float kDesignGap = 36;
constexpr float kKeptGap = 8;

constexpr const char* kLevelRow[] = {"Frame_102_1",    "UI_000_092_1",   "UI_000_092_2",   "UI_059_050",
                                     "UI_000_107_0_1", "UI_000_107_0_2", "UI_000_107_0_3", "Word_2"};
constexpr const char* kFigures[] = {"Frame_102_2", "UI_000_070", "UI_000_106", "Word_1",
                                    "Word_3",      "Word_4",     "Word_5",     "Word_6"};
constexpr const char* kTokenBox[] = {"Frame_102_3",    "Word_9",         "UI_017_001_2_1", "UI_017_001_2_2",
                                     "UI_017_001_2_3", "UI_017_001_1_1", "UI_017_001_1_2", "UI_017_001_1_3",
                                     "FrameBtn_054_1", "Word_10",        "FrameBtn_054_2", "Word_8"};
constexpr const char* kHpBar[] = {"Bar_014_00", "Bar_014_01", "Word_7"};

std::string figure(Word word, std::int64_t number)
{
    return ToWordString(word) + " " + std::to_string(number);
}

std::string digitPicture(int digit)
{
    return fmt::format("{}_{}.pkm", "UI_000_107", digit);
}

} // namespace

/// On a screen shorter than the design the bars would cover the level row and the buttons: the level row comes down
/// below the chat ticker, the figures and the token box with its buttons rise above the button bar, and the boss's wall
/// between gives way, the boss on it as much smaller.
void UIGuildBoss::standBetweenTheBars()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    const float rise = std::max(0.0f, cut - (kDesignGap - kKeptGap));
    // The ticker's text bar shows on this page, and it stands a little lower under the top bar there.
    const float lower = cut + uicommon::talkButtonLowering();
    moveUp(kLevelRow, -lower);
    for (const auto& group : {std::span<const char* const>(kFigures), std::span<const char* const>(kTokenBox),
                              std::span<const char* const>(kHpBar)})
        moveUp(group, rise);

    engine::Node* wall = find("Boss");
    const float height = wall->getContentSize().height;
    const float shorter = height - rise - lower;
    const float scale = shorter / height;
    for (engine::Node* backing : {wall, find<engine::Node>("UI_000_049")}) {
        backing->setContentSize({backing->getContentSize().width, shorter});
        moveUp(backing, rise);
    }
    // The battle ground keeps its middle in sight, and the boss stands where it stood on it.
    moveUp(ground_, -(height - shorter) / 2);
    model_->setScale(scale);
    engine::Node* glow = find("UI_046_004");
    const float wallBottom = wall->getPositionY() - rise;
    glow->setPositionY(wallBottom + rise + (glow->getPositionY() - wallBottom) * scale);
    glow->setScale(glow->getScale() * scale);
}

UIGuildBoss::UIGuildBoss(Handlers handlers) : View("GUI/UI_Guild/GuildBoss.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    standBetweenTheBars();
    loadPictures({"UI_000_049", "Frame_102_1", "Frame_102_2", "Frame_070", "Frame_102_3", "UI_046_004", "UI_000_106",
                  "UI_000_070", "UI_059_050", "Bar_014_00", "UI_000_092_1"});
    setPicture(hpBar_, "Bar_014_01.pkm");
    setCaptions({{"Word_8", Word::Fight}, {"Word_9", Word::Tokens}});
    for (int i = 0; i < 3; ++i) {
        image(fmt::format("UI_017_001_2_{}", i + 1));
        tokens_[i] = image(fmt::format("UI_017_001_1_{}", i + 1));
    }
    // Numbered from the hundreds: "UI_000_107_0_3" holds the ones.
    for (int i = 0; i < kLevelDigits; ++i)
        levelDigits_[i] = find<engine::ImageView>(fmt::format("UI_000_107_0_{}", i + 1));
    onTap(button("FrameBtn_054_2"), [this] {
        if (handlers_.startBattle)
            handlers_.startBattle();
    });
    onTap(button("FrameBtn_054_1"), [this] {
        if (handlers_.openRules)
            handlers_.openRules();
    });
}

void UIGuildBoss::updateGuildBossUI(const GuildBossInfo& boss, const GuildBossPlayerInfo& own, int eventId)
{
    const std::int64_t maxHp = std::max<std::int64_t>(getGuildBossMaxHP(eventId, boss.level), 1);
    setBossHpBar(static_cast<float>(static_cast<double>(boss.hp.get()) / static_cast<double>(maxHp) * 100.0));

    std::int64_t bestSum = 0;
    for (const auto& damage : own.bestDamages)
        bestSum += damage.get();
    setText("Word_1", figure(Word::GuildRank, boss.guildRank.get()));
    setText("Word_3", figure(Word::GuildDamage, boss.guildDamage.get()));
    setText("Word_4", figure(Word::OwnRank, own.rank.get()));
    setText("Word_5", figure(Word::BestDamages, bestSum));
    setText("Word_6", figure(Word::OwnDamage, own.totalDamage.get()));

    // The boss's next phase replaces it as soon as its HP has fallen far enough.
    const int npc = getGuildBossNPCIDWithState(eventId, boss.level, boss.hp.get());
    if (npc != shownNpc_) {
        model_->removeAllChildren();
        if (Role* role = Role::createWithRoleID(npc, GameConst::EActor::Npc))
            model_->addChild(role);
        shownNpc_ = npc;
        if (const auto* record = TABLES::NPC::find(npc))
            setPicture(element_, fmt::format("UI_000_092_{}.pkm", int{record->majorResist}));
    }
    setBossLevel(boss.level);
}

void UIGuildBoss::setBossHpBar(float percent)
{
    hpBar_->setPercent(percent);
    setText("Word_7", fmt::format("{:.2f} %", percent));
}

void UIGuildBoss::setBossLevel(int level)
{
    const bool shown = level >= 0 && level < 1000;
    for (int i = 0; i < kLevelDigits; ++i)
        levelDigits_[i]->setVisible(shown);
    if (!shown)
        return;
    const std::array digits{level / 100, level / 10 % 10, level % 10};
    for (int i = 0; i < kLevelDigits; ++i)
        setPicture(levelDigits_[i], digitPicture(digits[i]));
}

void UIGuildBoss::setBattleToken(int left)
{
    for (int i = 0; i < 3; ++i)
        tokens_[i]->setVisible(i < left);
}

void UIGuildBoss::setBattlescene(int battleId)
{
    if (battleId == shownBattle_)
        return;
    ground_->removeAllChildren();
    auto shaking = ESHAKINGLAYERMODE::Still;
    BattleSceneManager::getInstance()->setSceneWithParam(ground_, BattleLevelType::Raid, battleId, 1, shaking);
    shownBattle_ = battleId;
}

void UIGuildBoss::setAutoCountdown(bool on)
{
    if (!on)
        timers().cancel("countdown");
    else if (!timers().isScheduled("countdown"))
        timers().every("countdown", 1.0f, [this] { countdownTimer(); });
}

void UIGuildBoss::countdownTimer()
{
    if (secondsLeft_ <= 0)
        return;
    const std::int64_t s = --secondsLeft_;
    setCountdown(static_cast<int>(s / 86400), static_cast<int>(s % 86400 / 3600), static_cast<int>(s % 3600 / 60),
                 static_cast<int>(s % 60));
}

void UIGuildBoss::setCountdown(int days, int hours, int minutes, int seconds)
{
    setText("Word_2", composeUIWord(Word::Countdown, days, hours, minutes, seconds, 0));
}
