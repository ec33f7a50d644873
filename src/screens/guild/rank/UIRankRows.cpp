// UIRank's rows: a pool of a hundred, built and filled one each tenth of a second, and the lineup card of an arena row.

#include "screens/guild/hall/UIGuildMark.h"
#include "screens/guild/rank/RankNames.h"
#include "screens/guild/rank/UIRank.h"
#include "ui/common/UICommon.h"
#include "ui/resources/MyPicManager.h"
#include "ui/widgets/UIHeadCom.h"

using namespace engine;
using Sub = eGuildContestSubType;

namespace {

enum class Word {
    Level = 44515,
    Power = 44549,
    ArenaLevel = 55015,
    ArenaPower = 55016,
    GuildLevel = 55025,
    GuildPower = 55026,
    RaceLevel = 55035,
    RacePoints = 55036,
    SoloLevel = 55086,
    SoloPoints = 55087,
    MemberDamage = 56524,
    GuildDamage = 56525,
};

// Seconds between ticks, for building the pool and for filling it alike; a full pool of 100 takes
// about ten seconds.
constexpr float kStep = 0.1f;
// Keeps a short list at the top of the view: three rows need only 435, so they are laid out in
// 440.
constexpr float kLeastListHeight = 440;
constexpr float kHoldSeconds = 0.3f;
// Vertical travel beyond which a touch counts as scrolling and no longer as a hold.
constexpr float kDragThreshold = 20;
/// The one-shot check that a touch still rests on the row, and so opens its lineup.
constexpr const char* kHoldCheck = "checkNeedOpenPVPTeamData";
constexpr float kHighestCard = 545;
constexpr int kCardZ = 100;
constexpr int kRowFrame = 50;
constexpr int kMedals = 3;
constexpr int kMarkZ = 10;
constexpr float kMarkScale = 0.7f;
/// From the head grid's corner, where the head stands too.
constexpr engine::Vec2 kMarkPlace{-5, -8};

/// The words of a contest row's level and data lines.
struct RowWords {
    WordId level;
    WordId data;
};
// Chooses the words before a row's two figures. The members' list of the guild battle points
// shares the arena's words, and in the raid only the second line depends on the sub-type.
RowWords wordsOf(UIRank::RankType tab, Sub sub)
{
    switch (tab) {
    case UIRank::GuildBattlePoints:
        return sub == Sub::Guilds ? RowWords{Word::GuildLevel, Word::GuildPower}
                                  : RowWords{Word::ArenaLevel, Word::ArenaPower};
    case UIRank::GuildPointRace: return {Word::RaceLevel, Word::RacePoints};
    case UIRank::SoloPointRace: return {Word::SoloLevel, Word::SoloPoints};
    case UIRank::GuildRaid: return {Word::RaceLevel, sub == Sub::Guilds ? Word::GuildDamage : Word::MemberDamage};
    default: return {Word::ArenaLevel, Word::ArenaPower};
    }
}

// For contest tabs only. The arena's slot merely keeps the indexes in step with RankType, and None
// would lie past the end; starSetRankCom and fillRow both deal with the arena before they call
// this.
EContestKind kindOf(UIRank::RankType tab)
{
    constexpr EContestKind kKinds[] = {EContestKind::GuildBattlePoints, EContestKind::GuildBattlePoints,
                                       EContestKind::GuildPointRace, EContestKind::SoloPointRace,
                                       EContestKind::GuildRaid};
    return kKinds[tab];
}

} // namespace

// ---- The pool

void UIRank::updateCreateRankCom()
{
    // Can be called at any time: a complete pool or a timer already running is left alone.
    if (std::ssize(pool_) < kMostRows && !timers().isScheduled("pool"))
        timers().every("pool", kStep, [this] { creatRankCom(); });
}

void UIRank::creatRankCom()
{
    if (std::ssize(pool_) < kMostRows) {
        auto* row =
            make<UIRank_com>([this](int position, bool show, Vec2 start) { openPVPTeamData(position, show, start); });
        row->setTag(static_cast<int>(pool_.size()));
        // Hidden until setRankCom has given it data and a place.
        row->setVisible(false);
        rows_->addChild(row);
        pool_.push_back(row);
    }
    if (std::ssize(pool_) >= kMostRows)
        timers().cancel("pool");
}

void UIRank::stopComSchedule()
{
    timers().cancel("fill");
}

void UIRank::stopAllSchedule()
{
    timers().cancel("pool");
    stopComSchedule();
}

void UIRank::hideNowRankCom()
{
    // shown_ can exceed the rows built so far, hence the second bound.
    for (int i = 0; i < shown_ && i < std::ssize(pool_); ++i)
        pool_[i]->setVisible(false);
}

// ---- Filling

void UIRank::starSetRankCom()
{
    // A fill under way is dropped first, because the position and the height it works with are set
    // anew below.
    stopComSchedule();
    fillPosition_ = 0;
    int count = 0;
    if (tab_ == Arena && handlers_.arenaDataSize)
        count = handlers_.arenaDataSize(list_);
    else if (tab_ > Arena && tab_ < None && handlers_.contestSize)
        count = handlers_.contestSize(kindOf(tab_), subTypeOf(tab_));
    else
        return;
    // Positions beyond the pool's size are never asked for.
    shown_ = std::min(count, kMostRows);
    // Two rows need 290 and get 440, so the first is placed at 440 - 145 = 295.
    nextRowY_ = std::max(static_cast<float>(shown_) * kRowHeight, kLeastListHeight);
    rows_->setInnerContainerSize({rows_->getContentSize().width, nextRowY_});
    rows_->jumpToTop();
    timers().every("fill", kStep, [this] { setRankCom(); });
}

void UIRank::setRankCom()
{
    const int i = fillPosition_;
    // The pool may still be growing. The timer is kept, so the fill goes on once the row it waits
    // for has been built.
    if (i >= std::ssize(pool_))
        return;
    UIRank_com& row = *pool_[i];
    if (i < shown_) {
        // The pool counts from 0, the handlers from 1.
        fillRow(row, i + 1);
        row.setVisible(true);
        // Lowered before use, as a row is placed by its lower edge: three rows in a height of 440
        // stand at 295, 150 and 5.
        nextRowY_ -= kRowHeight;
        row.setPosition({0, nextRowY_});
    } else {
        // Clears what a longer list left behind; a change of sub-type does not hide the old rows
        // beforehand.
        row.setVisible(false);
    }
    ++fillPosition_;
}

void UIRank::fillRow(UIRank_com& row, int position)
{
    using Type = UIRank_com::RankComType;
    const Sub sub = subTypeOf(tab_);
    const RowWords words = wordsOf(tab_, sub);
    if (tab_ == Arena) {
        // The rows are in the ladder's order, so the position is the rank.
        row.setComType(Type::Person);
        row.setRankCom(position, handlers_.rankingHeadIcon(list_, position),
                       handlers_.rankingHeadFrame(list_, position));
        row.setRank(position);
        row.setLv(words.level, handlers_.rankingLevel(list_, position));
        row.setData(words.data, handlers_.rankingBattlePt(list_, position));
        row.setName(handlers_.rankingName(list_, position));
        return;
    }
    const EContestKind kind = kindOf(tab_);
    // The solo race lists persons whatever its sub-type says.
    const bool guilds = sub == Sub::Guilds && tab_ != SoloPointRace;
    if (guilds) {
        const auto guild = handlers_.guildRow(kind, position);
        if (!guild)
            return;
        row.setComType(Type::Guild);
        row.setGuildCom(position, guild->emblem);
        row.setName(guild->name.view());
        // A contest's rank comes with its data and may differ from the position, which only
        // identifies the row.
        row.setRank(guild->rank);
        row.setLv(words.level, guild->level);
        row.setData(words.data, guild->points);
    } else {
        const auto person = handlers_.personRow(kind, position);
        if (!person)
            return;
        row.setComType(Type::Person);
        row.setRankCom(position, person->headIcon, person->headFrame);
        row.setRank(person->rank);
        row.setLv(words.level, person->level);
        row.setData(words.data, person->points);
        row.setName(person->name.view());
    }
}

// ---- The lineup card of an arena row

void UIRank::openPVPTeamData(int position, bool show, Vec2 start)
{
    // Rows of each tab report holds; only the arena has lineups to show.
    if (tab_ != Arena)
        return;
    // Must come before root() is used on the next line.
    teamCard_.build(root(), {}, kCardZ);
    // The card follows the touch's height up to a limit: a touch at 700 puts it at 545, one at 300
    // leaves it at 300. The touch's x is not used.
    teamCard_.root()->setPosition({0, std::min(start.y, kHighestCard)});
    const auto data = handlers_.pvpData(list_, position);
    // Shown only if the hold asks for it and there is a lineup for that position.
    teamCard_.show(show && data);
    if (data)
        teamCard_.fill(*data, handlers_.rankingBattlePt(list_, position));
}

// ---- A row

UIRank_com::UIRank_com(Hold hold) : View("GUI/UI_Rank/Rank_com.ExportJson"), hold_(std::move(hold))
{
    manager::MyPicManager::loadFrameWithStatus(find<ImageView>("Frame_050"), kRowFrame, 1);
    lookLikeRankName(text("Word_1"));
    loadPictures({"Frame_025", "Frame_037_1"});
    setShown("Frame_025", false);
    head_ = UIHeadCom::create();
    find("HeadGrid")->addChild(head_);
    // Shared by the row and the head, which takes touches of its own, so a hold works on either.
    const auto touched = [this](Widget* sender, TouchPhase phase) {
        const Vec2 at = phase == TouchPhase::Began ? sender->getTouchBeganPosition() : sender->getTouchMovePosition();
        touchHeadCom(phase, at);
    };
    root()->setTouchEnabled(true);
    root()->addTouchEventListener(touched);
    head_->setTouchEnabled(true);
    head_->addTouchEventListener(touched);
    // Created once and kept hidden, so that one pooled row can serve as a player or as a guild.
    if ((mark_ = UIGuildMark::createWithParam(0, 0, 0))) {
        engine::Node* grid = find("HeadGrid");
        grid->addChild(mark_, kMarkZ);
        mark_->setScale(kMarkScale);
        mark_->setPosition(kMarkPlace);
        mark_->setVisible(false);
    }
    // Needs head_, which setRankCom uses, so it stands after the head's creation.
    setResetCom();
}

void UIRank_com::touchHeadCom(TouchPhase phase, Vec2 at)
{
    if (!hold_)
        return;
    switch (phase) {
    case TouchPhase::Began:
        touchStart_ = at;
        if (!timers().isScheduled(kHoldCheck))
            timers().once(kHoldCheck, kHoldSeconds, [this] { hold_(position_, true, touchStart_); });
        break;
    case TouchPhase::Moved:
        // Sideways movement is ignored. From a start at 400, a move to 420 keeps the hold and one
        // to 421 ends it.
        if (std::abs(at.y - touchStart_.y) > kDragThreshold) {
            hold_(position_, false, touchStart_);
            timers().cancel(kHoldCheck);
        }
        break;
    // Every other phase, such as the end or the cancelling of the touch, ends the hold.
    default: hold_(position_, false, touchStart_); timers().cancel(kHoldCheck);
    }
}

void UIRank_com::setComType(RankComType type)
{
    // The constructor's state already matches Person, so the first call for a player has nothing
    // to change.
    if (type == type_)
        return;
    type_ = type;
    head_->setVisible(type == RankComType::Person);
    if (mark_)
        mark_->setVisible(type == RankComType::Guild);
}

void UIRank_com::setRankCom(int position, int headIcon, int headFrame)
{
    position_ = position;
    head_->setHeadAndStepLv(headIcon, uicommon::UICommon::FrameFlagIDtoPicID(headFrame), 0);
}

void UIRank_com::setGuildCom(int position, const GuildEmblem& emblem)
{
    // Stored even when there is no emblem, as the hold callback needs it.
    position_ = position;
    if (!mark_)
        return;
    mark_->setFrameByIndex(emblem.frame);
    mark_->setBgByIndex(emblem.background);
    mark_->setPicByIndex(emblem.symbol);
}

void UIRank_com::setRank(int rank)
{
    // Ranks 1 to 3 show a medal picture, so rank 2 loads UI_058_002_2.pkm. Anything else, 0
    // included, shows the plain number.
    const bool medal = rank >= 1 && rank <= kMedals;
    setShown("UI_058_002_1", medal);
    if (medal)
        setPicture("UI_058_002_1", "UI_058_002_" + to_string(rank) + ".pkm");
    setShown({"UI_058_002_4", "Word_5"}, !medal);
    setNumber("Word_5", rank);
}

void UIRank_com::setName(std::string_view name)
{
    setText("Word_1", shownRankName(name));
}

void UIRank_com::setLv(WordId word, int value)
{
    setText("Word_2", ToWordString(word) + to_string(value));
}

void UIRank_com::setData(WordId word, int value)
{
    setText("Word_3", ToWordString(word) + to_string(value));
}

void UIRank_com::setIsMe(bool me)
{
    setShown("Frame_025", me);
}

void UIRank_com::setResetCom()
{
    // Puts blank values in each part, so that a new row never shows the layout's sample texts.
    setRankCom(0, 0, 0);
    setRank(0);
    setLv(Word::Level, 0);
    setData(Word::Power, 0);
    setName("");
    setIsMe(false);
}
