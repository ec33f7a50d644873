/*
 * Builds the guild card, fits it below the currency bar once at construction, and fills it
 * whenever setData runs. The controller passes the record's fields one by one, and the view joins
 * them with captions and sets them as text. Apart from the emblem widget the view stores none of
 * these values, so a change in the record shows only after the next setData.
 */
#include "screens/guild/hall/CUIGuildInfo.h"

#include "data/player/Player.h"
#include "engine/scene/Viewport.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "session/GameObjs.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/View.h"

namespace {

// From the frame's foot to the top of its close button, on the design screen.
constexpr float kCardBottom = 120;
constexpr float kCardTop = 1040;
// The gap left between the bar's lower edge and the top of a shrunken card.
constexpr float kBelowTheBar = 6;

enum class Word { Members = 54236, Leader = 54201, Words = 54216 };

using guildtexts::ConditionLabel;

} // namespace

class UIGuildInfo final : public View {
public:
    explicit UIGuildInfo(std::function<void()> close) : View("GUI/UI_Guild/GuildInfo.ExportJson")
    {
        setAnchorPoint({0, 0});
        blockTouches();
        // The emblem starts with zeros and gets its real parts from setGuildMark; it stays null if
        // it cannot be created.
        if ((mark_ = UIGuildMark::createWithParam(0, 0, 0)))
            find("MarkGrid")->addChild(mark_);
        setWord("Word_10", Word::Words);
        for (const char* name : {"UI_000_049_1", "UI_000_049_2"})
            setPicture(name, "UI_000_049.pkm");
        for (const char* name : {"UI_000_090_1", "UI_000_090_2"})
            setPicture(name, "UI_000_090.pkm");
        for (int i = 1; i <= 5; ++i)
            setPicture("UI_059_012_" + std::to_string(i), "UI_059_012.pkm");
        loadPictures({"Frame_113", "UI_000_096", "Bar_013_00", "UI_000_070", "Frame_070"});
        setPicture("Bar_013_01", "Bar_013_01.pkm");
        onTap(button("Button_038"), std::move(close));
        // The fit is measured only here, so a later change of the viewport does not move the card.
        standBelowTheBar();
    }

    void setGuildName(std::string_view name) { setText("Word_1", name); }
    void setGuildMark(int frame, int background, int symbol)
    {
        if (!mark_)
            return;
        mark_->setFrameByIndex(frame);
        mark_->setBgByIndex(background);
        mark_->setPicByIndex(symbol);
    }
    void setGuildMemberCnt(int count, int limit)
    {
        setText("Word_4", ToWordString(Word::Members) + std::to_string(count) + "/" + std::to_string(limit));
    }
    void setGuildLeaderName(std::string_view name)
    {
        setText("Word_5", ToWordString(Word::Leader) + std::string(name));
    }
    // Both hours arrive as finished text and are joined with "~" behind the caption for hours.
    void setGuildTime(const std::string& from, const std::string& to)
    {
        setText("Word_6", guildtexts::conditionLine(ConditionLabel::Hours, from + "~" + to));
    }
    // Takes the level condition for joining, not the guild's own level, and turns it into a word
    // before it is shown.
    void setGuildLevel(int condition)
    {
        setText("Word_7", guildtexts::conditionLine(ConditionLabel::Level,
                                                    ToWordString(guildtexts::levelConditionWord(condition))));
    }
    void setGuildActive(int activity)
    {
        setText("Word_8",
                guildtexts::conditionLine(ConditionLabel::Activity, ToWordString(guildtexts::activityWord(activity))));
    }
    void setGuildLeaderWords(std::string_view words) { setText("Word_11", words); }

private:
    /// The card stands above the currency bar that it asks for: its backdrop stops below the bar, and on a screen
    /// shorter than the design the rest shrinks below it too, its foot staying where it is.
    void standBelowTheBar()
    {
        const float cut = engine::viewport().cutOff();
        const float barBottom = uicommon::kTopBarBottom - cut;
        engine::Node* back = find("PageBack");
        // With its anchor at the middle of its foot and its position at height 0, the backdrop's
        // height is also the height of its upper edge, so barBottom can be used directly as its
        // size.
        back->setAnchorPoint({0.5f, 0});
        back->setPosition({getContentSize().width / 2, 0});
        back->setContentSize({back->getContentSize().width, barBottom});
        setContentSize({getContentSize().width, barBottom}); // the touches that the card keeps from the screens below
        // Without a cut the card keeps its designed place. Otherwise the span from 120 to 1040
        // must fit below the bar: if barBottom were 1000, its 920 units would go into the 874
        // between 120 and 994. The backdrop is left out because it already has its final size, and
        // shrinking it again would part it from the bar.
        if (cut > 0)
            uicommon::shrinkPageInto(root(), {kCardBottom, kCardTop}, {kCardBottom, barBottom - kBelowTheBar},
                                     {"PageBack"});
    }

    UIGuildMark* mark_ = nullptr;
};

namespace uicontroler {

engine::Node* CUIGuildInfo::makeView()
{
    return engine::make<UIGuildInfo>([this] { closeUI(); });
}

void CUIGuildInfo::setData()
{
    // Without a view there is nothing to fill, and nothing is lost, since the next call reads the
    // record again.
    if (!view())
        return;
    const GuildFullData& guild = GameObjs::player().guildFullData();
    view()->setGuildName(guild.name.view());
    view()->setGuildMark(guild.emblem.frame, guild.emblem.background, guild.emblem.symbol);
    view()->setGuildMemberCnt(guild.memberCount, guild.memberLimit);
    view()->setGuildLeaderName(guild.leaderName.view());
    view()->setGuildTime(guildtexts::hour(guild.conditions.fromHour), guildtexts::hour(guild.conditions.toHour));
    // The conditions are enumerations in the record, while the view's setters take plain numbers.
    view()->setGuildLevel(static_cast<int>(guild.conditions.level));
    view()->setGuildActive(static_cast<int>(guild.conditions.activity));
    view()->setGuildLeaderWords(guild.leaderWords.view());
}

} // namespace uicontroler
