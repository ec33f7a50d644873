/*
 * Runs two popups, one for donating items to the guild and one that celebrates a new guild level.
 * For each, a screen class reads the player's guild record and pushes it into a view class defined
 * here, and the view reports taps through callbacks given to its constructor. A donation sends a
 * command and changes nothing on the page by itself; the numbers move when updateUI reads the
 * record again. The celebration can be prepared with a pair of levels and opened later, after
 * which the pair is cleared.
 */
#include "screens/guild/manage/CUIGuildLevelUp.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/UIItemCom.h"

namespace {

// Word table ids of the captions; ToWordString turns them into text.
enum class Word {
    Max = 113,
    Level = 387,
    Title = 54293,
    Donate = 54295,
    NextLevel = 54395,
    LevelUp = 54396,
    Members = 54397,
};

constexpr float kRepeat = 0.3f;
constexpr float kDescriptionWidth = 260;
constexpr float kDescriptionMargin = 5;

// Looks up by the low byte of the level, so 256 reads as 0 and -1 as 255. The result is null for a
// level the table lacks, and callers use that to notice the last level.
const TABLES::GuildStats::Record* statsOf(int level)
{
    return TABLES::GuildStats::find(level & 0xff);
}

/// Puts an emblem in place of a picture of the layout.
UIGuildMark* markIn(engine::Node* parent, engine::Widget* place)
{
    auto* mark = UIGuildMark::createWithParam(0, 0, 0);
    mark->setAnchorPoint({0.5f, 0.5f});
    if (place) {
        // The layout's picture is hidden rather than removed, because its position and drawing
        // order are taken over by the emblem.
        place->setVisible(false);
        mark->setPosition(place->getPosition());
        parent->addChild(mark, place->getLocalZOrder());
    } else {
        parent->addChild(mark);
    }
    return mark;
}

} // namespace

// The donation popup's view. It holds the chosen count and its limits; what a donation or an exit
// does is left to the handlers.
class UIGuildLevelUp final : public View {
public:
    struct Handlers {
        std::function<void(int count)> invest;
        std::function<void()> exit;
    };

    explicit UIGuildLevelUp(Handlers handlers)
        : View("GUI/UI_Guild/GuildDonate.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        loadPictures({"UI_000_049", "Frame_100", "Frame_010_1", "Frame_101_1", "Frame_101_2", "Frame_010_2",
                      "Frame_010_3", "Frame_037_2_1", "UI_000_156", "UI_000_157", "Bar_013_00"});
        onTap(button("Button_038"), [this] { onExitButtonTouchEvent(); });
        invest_ = button("FrameBtn_054");
        onTap(invest_, [this] { onInvestGuildTouchEvent(); });
        // The two buttons need different timer names, since a timer is cancelled by name and one
        // button would otherwise stop the other's.
        holdToStep(button("FrameBtn_066_1"), "minusNumberTimer", [this] { minusNumber(); });
        holdToStep(button("FrameBtn_066_2"), "addNumberTimer", [this] { addNumber(); });
        onTap(button("FrameBtn_066_3"), [this] { onMaxCountEvent(); });
        bar_ = find<engine::LoadingBar>("Bar_013_01");
        // The fixed width makes the text wrap; setGuildLevelandEXP reads the resulting height to
        // size the scroll area.
        text("ScrollView/Word_5")->setTextAreaSize({kDescriptionWidth, 0});
        mark_ = markIn(root(), find("UI_059_013"));
        setCaptions(
            {{"Word_1", Word::Title}, {"Word_6", Word::Donate}, {"Word_8", Word::Max}, {"Word_9", Word::NextLevel}});
        auto* item = UIItemCom::create();
        item->setByItemID(uicontroler::CUIGuildLevelUp::kDonationItem);
        item->setShowInfomation(true);
        item->setPosition({10, 12});
        find("ItemGrid")->addChild(item);
    }

    void setGuildName(std::string_view name) { setText("Word_2", name); }
    void setGuildFlag(int frame, int background, int symbol)
    {
        mark_->setFrameByIndex(frame);
        mark_->setBgByIndex(background);
        mark_->setPicByIndex(symbol);
    }
    void setGuildScore(int) {}

    // Shows progress within the level rather than total experience. With a level that starts at
    // 100, the next at 300 and exp at 150, the text is "50/200" and the bar stands at 25 percent.
    void setGuildLevelandEXP(int level, int exp)
    {
        setText("Word_3", ToWordString(Word::Level) + std::to_string(level));
        const auto* own = statsOf(level);
        const i64 d = own ? static_cast<i64>(own->startExp) : 0;
        const auto* next = statsOf(level + 1);
        const i64 c = next ? static_cast<i64>(next->startExp) : 0;
        setText("ScrollView/Word_5", next ? ToWordString(WordId(static_cast<int>(next->descriptionWord))) : "");
        auto* scroll = find<engine::ScrollView>("ScrollView");
        auto* description = find("ScrollView/Word_5");
        // Never lower than the visible area, so a short text still starts at the top. The text has
        // to be set before this, as its height is measured here.
        scroll->setInnerContainerSize({scroll->getContentSize().width, std::max(description->getContentSize().height,
                                                                                scroll->getContentSize().height)});
        // Heights count from the bottom: in an inner area 300 high the text is placed at 295.
        description->setPosition({kDescriptionMargin, scroll->getInnerContainerSize().height - kDescriptionMargin});
        // Reached when there is no next level, as c is then 0, or when the next one starts no
        // later. The bar is shown full over the previous level's span: starts of 600 and 900 give
        // "300/300". It also keeps the division below from having a divisor of zero.
        if (c - d < 1) {
            const auto* previous = statsOf(level - 1);
            const i64 p = previous ? static_cast<i64>(previous->startExp) : 0;
            setText("Word_4", std::to_string(d - p) + "/" + std::to_string(d - p));
            bar_->setPercent(100);
        } else {
            setText("Word_4", std::to_string(exp - d) + "/" + std::to_string(c - d));
            bar_->setPercent(static_cast<float>(static_cast<double>(exp - d) / static_cast<double>(c - d) * 100.0));
        }
    }

    // Takes the upper limit first. The count goes back to the lower one, so a refill drops
    // whatever the player had chosen.
    void setNumberLimit(int most, int least)
    {
        count_ = least;
        most_ = most;
        least_ = least;
        UpdateDescription();
    }

    void addNumber()
    {
        if (count_ < most_) {
            ++count_;
            UpdateDescription();
        }
    }
    void minusNumber()
    {
        if (count_ > least_) {
            --count_;
            UpdateDescription();
        }
    }

    int count() const { return count_; }

private:
    // Has to follow every change of count_ or most_, because it also decides whether the invest
    // button can be used; a count of 0 disables it.
    void UpdateDescription()
    {
        setText("Word_7", std::to_string(count_) + " / " + std::to_string(most_));
        setInvestButtonEnable(count_ > 0);
    }

    void setInvestButtonEnable(bool enabled) { setAvailable(invest_, enabled); }

    /// A touch steps once when it ends; held, it steps every 0.3 seconds until then.
    void holdToStep(engine::Button* button, const std::string& name, std::function<void()> step)
    {
        ::onTouchPhase(button, [this, name, step = std::move(step)](engine::TouchPhase phase) {
            switch (phase) {
            // The timer gets a copy of the step, as the button needs its own for the release and
            // for later touches. A hold of one second steps at 0.3, 0.6 and 0.9, then once more on
            // release.
            case engine::TouchPhase::Began: timers().every(name, kRepeat, step); break;
            // A touch that slides off ends the repeating without the final step.
            case engine::TouchPhase::Cancelled: timers().cancel(name); break;
            case engine::TouchPhase::Ended:
                timers().cancel(name);
                step();
                break;
            default: break;
            }
        });
    }

    void onMaxCountEvent()
    {
        // With no donation items this sets 0, and the invest button stays disabled.
        count_ = most_;
        UpdateDescription();
    }
    void onInvestGuildTouchEvent()
    {
        if (handlers_.invest)
            handlers_.invest(count_);
    }
    void onExitButtonTouchEvent()
    {
        if (handlers_.exit)
            handlers_.exit();
    }

    Handlers handlers_;
    engine::Button* invest_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    UIGuildMark* mark_ = nullptr;
    int count_ = 0;
    int most_ = 0;
    int least_ = 0;
};

// The celebration's view: the old and new level with their member limits, the guild's name and
// emblem, and a separately loaded light effect.
class UIShowGuildLvUp final : public View {
public:
    explicit UIShowGuildLvUp(std::function<void()> exit)
        : View("GUI/UI_TeamLvUp/GuildLvUp.ExportJson", Reading::Fresh),
          light_(load("GUI/UI_TeamLvUp/Light.ExportJson", find("Light")))
    {
        setPicture("Frame_009", "Frame_100.pkm");
        loadPictures(
            {"Frame_101_1", "Frame_101_2", "UI_000_094_1", "UI_000_094_2", "UI_037_008", "Frame_010", "UI_000_049"});
        swallowTouches(image("UI_000_049"));
        onTap(button("Button_038"), std::move(exit));
        setCaptions({{"Word_1", Word::LevelUp}, {"Word_4", Word::Members}});
        mark_ = UIGuildMark::createWithParam(0, 0, 0);
        find("MarkGrid")->addChild(mark_);
        light_.loadPictures({"UI_000_048", "UI_000_047"});
        // Lifts the light over siblings with a lower order.
        light_.root()->setLocalZOrder(10);
    }

    // Fills the view and starts its animations and sound; it is called for each new celebration,
    // so nothing here may depend on a freshly built view.
    void playAction(int oldLevel, int newLevel, const GuildFullData& guild)
    {
        AudioManager::getInstance()->playEffsound_hero_upgrade();
        root()->setVisible(true);
        light_.playAnimation("Appear");
        light_.playAnimation("Loop");
        playAnimation("Arrow");
        setNumber("Word_2", oldLevel);
        setNumber("Word_3", newLevel);
        // A level that the table lacks shows no member limit.
        const auto limit = [](int level) {
            const auto* stats = statsOf(level);
            return stats ? std::to_string(stats->maxMembers) : std::string();
        };
        setText("Word_5", limit(oldLevel));
        setText("Word_6", limit(newLevel));
        setText("Word_7", guild.name.view());
        mark_->setFrameByIndex(guild.emblem.frame);
        mark_->setBgByIndex(guild.emblem.background);
        mark_->setPicByIndex(guild.emblem.symbol);
    }

private:
    Panel light_;
    UIGuildMark* mark_ = nullptr;
};

namespace uicontroler {

engine::Node* CUIGuildLevelUp::makeView()
{
    return engine::make<UIGuildLevelUp>(UIGuildLevelUp::Handlers{
        .invest = [this](int count) { GoToInvest(count); },
        .exit = [this] { GoToExit(); },
    });
}

bool CUIGuildLevelUp::createUI()
{
    if (!showView())
        return false;
    updateUI();
    return true;
}

// Does nothing while no view exists, so it may be called with the popup closed.
void CUIGuildLevelUp::updateUI()
{
    UIGuildLevelUp* popup = view();
    if (!popup)
        return;
    const Player& player = GameObjs::player();
    const GuildFullData& guild = player.guildFullData();
    popup->setGuildName(guild.name.view());
    popup->setGuildLevelandEXP(guild.level, static_cast<int>(guild.exp));
    popup->setNumberLimit(player.GetItemCount(kDonationItem), 0);
    popup->setGuildFlag(guild.emblem.frame, guild.emblem.background, guild.emblem.symbol);
}

// The stack takes nothing off while it refills its screens, so the popup of a player who has left the guild goes a
// frame later.
void CUIGuildLevelUp::reloadUIData()
{
    // The refill below still runs in this case, with the record of a player without a guild, until
    // the queued close takes effect.
    if (GameObjs::player().guildFullData().guildId == 0)
        queueTask(view(), [this] { closeUI(); });
    updateUI();
}

void CUIGuildLevelUp::GoToInvest(int count)
{
    SEND_COMMAND(RequestGuildContribute, count);
}

engine::Node* CUIShowGuildLvUp::makeView()
{
    return engine::make<UIShowGuildLvUp>([this] { onExitBtn(); });
}

// The equality test comes first so that equal levels open no layer and play no sound.
void CUIShowGuildLvUp::openUI(int oldLevel, int newLevel)
{
    if (oldLevel == newLevel || !TopLayerCUI::openUI() || !showView())
        return;
    AudioManager::getInstance()->playEffsound_mission_gift();
    view()->playAction(oldLevel, newLevel, GameObjs::player().guildFullData());
    // Cleared once the popup is shown. After preloading 3 and 4, a first openUIWithAlreadyData
    // celebrates; a second one compares 0 with 0 and returns. An opening that fails keeps the pair
    // for another try.
    pending_ = {0, 0};
    view()->setVisible(true);
}

void CUIShowGuildLvUp::closeUI()
{
    hideView();
    TopLayerCUI::closeUI();
}

bool CUIShowGuildLvUp::isVisible() const
{
    // The view may not have been made yet, hence the null test first.
    return view() && view()->isVisible();
}

} // namespace uicontroler
