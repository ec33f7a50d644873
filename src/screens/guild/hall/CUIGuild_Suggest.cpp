/*
 * Shows suggested guilds as a list of rows and sends a request to join the one whose button is
 * tapped. The controller passes each frame of a reply to the view, which collects the guilds and,
 * after the final frame, builds the rows one task at a time. A tap comes back through the `join`
 * callback to applySuggestGuild, which notes the guild's id; showJoinResult later uses that id to
 * take the row away. Closing the page cancels the builds that are still waiting and empties the
 * list.
 */
#include "screens/guild/hall/CUIGuild_Suggest.h"

#include "engine/actions/Actions.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "session/Commands.h"
#include "session/requests/GuildRequests.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"

namespace {

enum class Word {
    Title = 54255,
    Level = 54235,
    JoinsFreely = 54218,
    NeedsApproval = 54219,
    NoAnswer = 54271,
    GuildFull = 54273,
    AskedAlready = 54274,
    InAGuild = 54275,
    ConditionsUnmet = 54276,
    CannotAsk = 54277,
    GuildGone = 54285,
};

/// The server's answers to a request to join, by its result code.
constexpr Refusal kJoinRefusals[] = {
    {3, Word::NoAnswer}, {4, Word::GuildFull},       {5, Word::AskedAlready},
    {6, Word::InAGuild}, {7, Word::ConditionsUnmet}, {19, Word::GuildGone},
};

constexpr float kRowHeight = 180;
// Up to this many guilds fit the list's own height. From the fourth on, the inner container needs
// 180 for each guild.
constexpr int kRowsWithoutScrolling = 3;
constexpr int kRowFrame = 50;
constexpr float kSlideSeconds = 0.2f;
constexpr float kBackToTopSeconds = 0.01f;

} // namespace

// `suggestions_` holds the guilds in order and `rows_` the rows built so far. rows_[i] belongs to
// suggestions_[i], and `rows_` is never the longer of the two. buildRow relies on this when it
// takes rows_.size() as the index of the next guild, so a change to one vector must keep the other
// in step.
class UIGuild_Suggest final : public View {
public:
    // `list_` can be looked up in the initialisers because the View base is constructed first,
    // from the layout file.
    UIGuild_Suggest(std::function<void(int guildId)> join, std::function<void()> close)
        : View("GUI/UI_Guild/GuildSuggest.ExportJson"), join_(std::move(join)), close_(std::move(close)),
          list_(find<engine::ScrollView>("ScrollView"))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        list_->setVisible(true);
        list_->setDirection(engine::ScrollView::Direction::Vertical);
        list_->setClippingEnabled(true);
        list_->setTouchEnabled(true);
        setPicture("Button_038", "Button_038.pkm");
        onTap("Button_038", [this] {
            if (close_)
                close_();
        });
        setWord("Word", Word::Title);
        setPicture("UI_000_049", "UI_000_049.pkm");
        setPicture("Frame_100", "Frame_100.pkm");
    }

    void setSuggestInfos(bool finalFrame, const std::vector<GuildView>& guilds)
    {
        // Guilds are added to those of earlier frames, and an entry with the id 0 is left out.
        for (const GuildView& guild : guilds)
            if (guild.guildId != 0)
                suggestions_.push_back(guild);
        if (!finalFrame)
            return;
        // A task carries no index: each builds the row of whichever guild is next when it runs.
        for (std::size_t i = 0; i < suggestions_.size(); ++i)
            queueTask(this, [this] { buildRow(); });
    }

    void delCom(int guildId)
    {
        int index = -1;
        // The search runs from the back, so of two entries with the same id the later one goes.
        for (int i = static_cast<int>(suggestions_.size()) - 1; i >= 0; --i)
            if (suggestions_[static_cast<std::size_t>(i)].guildId == static_cast<u32>(guildId)) {
                index = i;
                break;
            }
        if (index < 0)
            return;
        const auto at = static_cast<std::size_t>(index);
        suggestions_.erase(suggestions_.begin() + index);
        // The row may still be due: then only the record goes, and the rows yet to come follow the list.
        if (at < rows_.size()) {
            list_->removeChild(rows_[at]);
            rows_.erase(rows_.begin() + index);
            // The rows below the gap slide up by one row height to close it.
            for (std::size_t i = at; i < rows_.size(); ++i)
                rows_[i]->runAction(engine::act::moveBy(kSlideSeconds, {0, kRowHeight}));
        }
        float height = kRowHeight * static_cast<float>(suggestions_.size());
        // Three guilds or fewer need no scrolling: the inner container returns to the list's
        // visible height, and touch goes off until buildRow makes a fourth row.
        if (suggestions_.size() <= kRowsWithoutScrolling) {
            height = list_->getContentSize().height;
            list_->scrollToTop(kBackToTopSeconds);
            list_->setTouchEnabled(false);
        }
        const engine::Size inner = list_->getInnerContainerSize();
        // Row positions count from the bottom of the inner container, so when it shrinks, each row
        // comes down by the same amount to keep its distance from the top. When one of five guilds
        // goes, the height needed falls from 900 to 720 and the rows drop by 180.
        if (height < inner.height) {
            const float drop = inner.height - height;
            for (engine::Widget* row : rows_)
                row->setPosition(row->getPosition() - engine::Vec2{0, drop});
            list_->setInnerContainerSize({inner.width, height});
        }
    }

    void clearScrollView()
    {
        // Builds still queued are dropped first, so that none is left over for the emptied list.
        cancelTasks(this);
        list_->removeAllChildren();
        list_->setInnerContainerSize(list_->getContentSize());
        suggestions_.clear();
        rows_.clear();
    }

    std::size_t rowCount() const { return rows_.size(); }

private:
    void buildRow()
    {
        // delCom can remove a guild whose row is still due, which leaves one task too many. With
        // five guilds, two rows built and the fourth guild removed, three tasks remain for two
        // rows, and the last one ends here.
        if (rows_.size() >= suggestions_.size())
            return;
        const GuildView& guild = suggestions_[rows_.size()];
        Panel row = Panel::load("GUI/UI_Guild/GuildSuggest_com.ExportJson");
        row.root()->setName("SuggestRow");
        if (auto* mark = UIGuildMark::createWithParam(guild.emblem.frame, guild.emblem.background, guild.emblem.symbol))
            row.find("MarkGrid")->addChild(mark);
        row.setText("Word_6", ToWordString(Word::Level) + std::to_string(guild.level));
        row.setText("Word_1", guild.name.view());
        // A suggestion's row sets its hours a blank apart from their label.
        const guildtexts::ConditionLines lines =
            guildtexts::conditionLines(" " + guildtexts::hours(guild.conditions.fromHour, guild.conditions.toHour),
                                       guild.conditions.level, guild.conditions.activity);
        row.setText("Word_2", lines.hours);
        row.setText("Word_3", lines.level);
        row.setText("Word_4", lines.activity);
        row.setWord("Word_5",
                    guild.conditions.joinType == eGUILD_JOIN_TYPE::Last ? Word::NeedsApproval : Word::JoinsFreely);
        row.setPicture("FrameBtn_054", "FrameBtn_054.pkm");
        // The id is copied because `guild` refers into `suggestions_`, whose elements move when a
        // guild is added or removed.
        row.onTap("FrameBtn_054", [this, guildId = static_cast<int>(guild.guildId)] {
            if (join_)
                join_(guildId);
        });
        manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), kRowFrame, 1);
        row.setPicture("Frame_037_1", "Frame_037_1.pkm");

        if (rows_.size() == kRowsWithoutScrolling)
            list_->setTouchEnabled(true);
        // The height is reserved for all the guilds at once, so the first row of five already
        // makes the container 900 high if it was lower. Rows from an earlier reply are lifted by
        // the difference, which keeps them at the top.
        const float needed = kRowHeight * static_cast<float>(suggestions_.size());
        engine::Size inner = list_->getInnerContainerSize();
        if (suggestions_.size() > kRowsWithoutScrolling && inner.height < needed) {
            const float rise = needed - inner.height;
            for (engine::Widget* built : rows_)
                built->setPosition(built->getPosition() + engine::Vec2{0, rise});
            inner.height = needed;
            list_->setInnerContainerSize(inner);
        }
        // Rows hang from the top edge: in a container 900 high the first sits at 720 and the fifth
        // at 0.
        row.root()->setPosition({0, inner.height - kRowHeight * static_cast<float>(rows_.size() + 1)});
        list_->addChild(row.root());
        rows_.push_back(row.root());
    }

    std::function<void(int)> join_;
    std::function<void()> close_;
    engine::ScrollView* list_;
    std::vector<GuildView> suggestions_;
    std::vector<engine::Widget*> rows_;
};

namespace uicontroler {

CUIGuild_Suggest::CUIGuild_Suggest()
{
    setShowInfoBar(true);
    settings().enter = UIAnimation::Pop;
}

engine::Node* CUIGuild_Suggest::makeView()
{
    return engine::make<UIGuild_Suggest>([this](int guildId) { applySuggestGuild(guildId); }, [this] { closeUI(); });
}

void CUIGuild_Suggest::setSuggestInfos(bool finalFrame, const std::vector<GuildView>& guilds)
{
    if (view())
        view()->setSuggestInfos(finalFrame, guilds);
}

void CUIGuild_Suggest::applySuggestGuild(int guildId)
{
    // The result arrives as a bare code without a guild, so the id is kept here for
    // showJoinResult.
    joinedGuildId_ = guildId;
    SEND_COMMAND(RequestJoinGuild, static_cast<u32>(guildId));
}

void CUIGuild_Suggest::showJoinResult(eGUILD_RESULT result)
{
    // `refused` comes first in the test, so it runs even when the view is closed. The row goes
    // only if it returns false.
    if (!refused(result, kJoinRefusals, Word::CannotAsk) && view())
        view()->delCom(joinedGuildId_);
}

void CUIGuild_Suggest::closeUI()
{
    // The view has to be cleared while view() can still reach it, before the base class closes the
    // screen.
    if (view())
        view()->clearScrollView();
    Screen::closeUI();
}

void CUIGuild_Suggest::reloadUIData()
{
    view()->setVisible(true);
}

} // namespace uicontroler
