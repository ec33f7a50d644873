// The arena's two popups: the records of past fights with their replays, and the rules with the reward brackets.

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/guild/arena/ArenaCells.h"
#include "screens/guild/arena/ArenaRules.h"
#include "screens/guild/arena/UIPVP.h"
#include "ui/common/UICommon.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/widgets/UIHeadCom.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Word {
    RulesTitle = 44512,
    RecordsTitle = 44513,
    FirstKind = 44520,
    SecondKind = 44521,
    RankLine = 44526,
    HourlyCaption = 44527,
    BestRankLine = 44528,
    RulesHeading = 44529,
    // The rules text is joined from the consecutive ids between this one and LastRulesLine, both
    // included, so the ids in that range must stay rules lines.
    FirstRulesLine = 44530,
    LastRulesLine = 44539,
    OneRank = 44540,
    RankSpan = 44541,
};

constexpr int kRowFrame = 50; // the plate of a list row
constexpr Color kFirstKindEdge{113, 13, 7};
constexpr Color kSecondKindEdge{19, 59, 86};
constexpr float kEdgeWidth = 2;
constexpr float kKindScale = 1.2f;
constexpr float kRulesTextWidth = 455;
constexpr float kRulesShift = 25;
constexpr int kHeadZOffset = 10;

// Both popups load this same layout and differ in title, registered name and list content.
constexpr const char* kPopupFile = "GUI/UI_PVP/PVPRule.ExportJson";

/// The frame, its mask and its close button hide the popup.
Panel loadPopup(WordId title, eUIName name)
{
    Panel popup = Panel::load(kPopupFile);
    popup.root()->setTouchEnabled(false);
    popup.setWord("Word_1", title);
    Widget* root = popup.root();
    // The handlers hold the popup weakly: they don't keep it alive, and a tap after it is gone
    // does nothing. Closing merely hides it, which is why the openers test for a root and reuse
    // the popup.
    const auto hide = [popup = Weak<Widget>(root)] {
        if (popup)
            popup->setVisible(false);
    };
    popup.onTap(popup.image("UI_000_049"), hide);
    popup.swallowTouches(popup.image("Frame_100"));
    popup.onTap(popup.button("Button_038"), hide);
    UIGlobalManager::getInstance()->addRegister(name, root);
    return popup;
}

// Positions count upward from the bottom edge, so room for a new part at the bottom is made by
// raising what is already there. Call it before adding the new child, or that child is raised too.
void moveChildrenUp(Node* parent, float by)
{
    for (const Handle<Node>& child : parent->getChildren())
        child->setPositionY(child->getPositionY() + by);
}

void fillBracket(const Panel& row, const TABLES::TPVPRewardType& bracket, bool first)
{
    // The first bracket is shown as a single rank whatever its bounds are. Otherwise 5 to 5 gives
    // the one-rank text and 11 to 20 gives the span.
    const bool single = first || bracket.firstRank == bracket.lastRank;
    row.setText("Word_1", single ? composeUIWord(Word::OneRank, static_cast<int>(bracket.lastRank))
                                 : composeUIWord(Word::RankSpan, static_cast<int>(bracket.firstRank),
                                                 static_cast<int>(bracket.lastRank)));
    row.setNumber("Word_2", bracket.crystalsPerHour);
    row.setNumber("Word_3", bracket.arenaMoneyPerHour);
    row.setNumber("Word_4", bracket.gameMoneyPerHour);
}

} // namespace

// ---- The records

void UIPVP::openRecordList()
{
    // The list is kept in the member because the row callbacks read it by cursor. Reopening
    // replaces it, so the old cells are removed and the cursor goes back to zero before the rows
    // are filled again.
    records_ = handlers_.records();
    if (recordPopup_.root()) {
        recordList_->removeAllChildren();
    } else {
        recordPopup_ = loadPopup(Word::RecordsTitle, eUIName::PVPRecordList);
        recordList_ = recordPopup_.find<ScrollView>("ScrollView");
        recordList_->setTouchEnabled(true);
        recordList_->setClippingEnabled(true);
    }
    recordCursor_ = 0;
    recordPopup_.root()->setVisible(true);
    recordHeight_ = arena::listHeight(static_cast<int>(records_.size()));
    recordList_->setInnerContainerSize({recordList_->getInnerContainerSize().width, recordHeight_});
    // The jump follows the resize, since the top depends on the new inner height.
    recordList_->jumpToTop();
    fillRows(recordList_, static_cast<int>(records_.size()), [this](int) { createReplayList(); });
}

// Builds the cell for the record under the cursor and moves on. The cursor, not the row number
// that fillRows passes, decides which record is next, and a call past the end does nothing.
void UIPVP::createReplayList()
{
    if (recordCursor_ >= std::ssize(records_))
        return;
    const PVPRecordView& record = records_[recordCursor_];
    UIPVPReplayCom* cell = UIPVPReplayCom::create();
    using Kind = UIPVPReplayCom::ECOMState;
    // Outcome 0 selects the second kind, and other values select the first.
    cell->setState(record.outcome == 0 ? Kind::SecondKind : Kind::FirstKind, record.rankChange, record.canReplay != 0);
    cell->setLevel(record.level);
    cell->setName(record.name.view());
    cell->setHead(record.headIcon, 0, uicommon::UICommon::FrameFlagIDtoPicID(record.headFrame));
    // The replay handler gets the index in records_, not the place on screen, so reversing the
    // display doesn't change which fight is replayed.
    cell->setGotoReplay([this](int position) { onGotoReplayEvent(position); }, recordCursor_);
    // A record stamped later than the current time counts as zero seconds old instead of negative.
    cell->setTime(std::max<std::int64_t>(ConvertGlobalTimeToTimeT(handlers_.now()) - record.time, 0));
    // The server lists the oldest first, and the newest goes on top.
    const int place = static_cast<int>(records_.size()) - 1 - recordCursor_;
    // Of 5 records, index 0 lands at place 4, the bottom, and index 4 at place 0.
    cell->setPosition({arena::kCellX, arena::cellY(recordHeight_, place)});
    recordList_->addChild(cell);
    ++recordCursor_;
}

// ---- The rules

void UIPVP::ShowDescription()
{
    // The popup is built once; later calls just refresh the texts whose pointers buildRules
    // stored. The ranks come from values_ as last read, because nothing here reads them again.
    if (!rulesPopup_.root())
        buildRules();
    rulesPopup_.root()->setVisible(true);
    rules_.rank->setText(ToWordString(Word::RankLine) + to_string(values_.rank));
    rules_.bestRank->setText(ToWordString(Word::BestRankLine) + to_string(values_.topRank));
    // When no bracket matches the rank, the three reward texts keep what they showed before.
    if (const auto* bracket = arena::bracketOf(values_.rank)) {
        rules_.crystals->setText(to_string(bracket->crystalsPerHour.get()));
        rules_.pvpMoney->setText(to_string(bracket->arenaMoneyPerHour.get()));
        rules_.gameMoney->setText(to_string(bracket->gameMoneyPerHour.get()));
    }
}

// Stacks three parts from the top down: the player's standing, the best rank, then the rules with
// their brackets. Before a later part is added at the bottom, the earlier ones are raised by its
// height, so that height must be final by then.
void UIPVP::buildRules()
{
    rulesPopup_ = loadPopup(Word::RulesTitle, eUIName::PVPDescription);
    auto* list = rulesPopup_.find<ScrollView>("ScrollView");
    list->setPositionX(list->getPositionX() + kRulesShift);
    list->setTouchEnabled(true);
    list->setClippingEnabled(true);

    Panel standing = Panel::load("GUI/UI_PVP/PVPRule_com_1.ExportJson");
    standing.loadPictures({"Frame_101_1", "Frame_101_2", "UI_036_001", "UI_036_002", "UI_000_063"});
    standing.setWord("Word_2", Word::HourlyCaption);
    rules_.rank = standing.text("Word_1");
    rules_.crystals = standing.text("Word_3");
    rules_.pvpMoney = standing.text("Word_4");
    rules_.gameMoney = standing.text("Word_5");
    list->addChild(standing.root());

    Panel best = Panel::load("GUI/UI_PVP/PVPRule_com_2.ExportJson");
    best.loadPictures({"Frame_101"});
    rules_.bestRank = best.text("Word");
    moveChildrenUp(list, best.root()->getContentSize().height);
    list->addChild(best.root());

    Panel rules = Panel::load("GUI/UI_PVP/PVPRule_com_3.ExportJson");
    Widget* part = rules.root();
    rules.setWord("Word_1", Word::RulesHeading);
    std::string text;
    for (int word = static_cast<int>(Word::FirstRulesLine); word <= static_cast<int>(Word::LastRulesLine); ++word)
        text += ToWordString(word);
    auto* body = rules.text("Word_2");
    // The text's height is measured before and after filling it at a fixed width. A body that goes
    // from 40 to 300 makes the part 260 taller, and the heading, body and frame move up by as
    // much. The bracket row isn't moved and stays below them.
    const float bodyBefore = body->getContentSize().height;
    body->setTextAreaSize({kRulesTextWidth, 0});
    body->setText(text);
    const float grown = body->getContentSize().height - bodyBefore;
    part->setContentSize({part->getContentSize().width, part->getContentSize().height + grown});
    for (const char* moved : {"Word_1", "Word_2", "Frame_101"})
        rules.find(moved)->setPositionY(rules.find(moved)->getPositionY() + grown);

    const auto brackets = TABLES::PVPReward::all();
    Panel templateRow = rules.panel("Frame");
    templateRow.loadPictures({"Frame_101", "UI_036_002", "UI_000_063", "UI_036_001"});
    // Without a bracket there is nothing to list, not even the first row.
    templateRow.root()->setVisible(!brackets.empty());
    if (!brackets.empty())
        fillBracket(templateRow, brackets[0], true);
    // Taken before the loop, because moveChildrenUp raises the template row too. New rows go into
    // this lowest slot after the others have moved up, which keeps the brackets in table order
    // from top to bottom.
    const Vec2 start = templateRow.root()->getPosition();
    const float rowHeight = templateRow.root()->getContentSize().height;
    // The last bracket catches every rank beyond the others, and is not listed.
    for (std::size_t i = 1; i + 1 < brackets.size(); ++i) {
        moveChildrenUp(part, rowHeight);
        Widget* copy = templateRow.root()->clone();
        fillBracket(Panel(copy), brackets[i], false);
        copy->setPosition(start);
        part->addChild(copy);
        part->setContentSize({part->getContentSize().width, part->getContentSize().height + rowHeight});
    }
    // The frame is sized after the loop, when the part has its final height.
    rules.find("Frame_101")->setContentSize({part->getContentSize().width, part->getContentSize().height - 20});
    rules.image("Frame_101");
    moveChildrenUp(list, part->getContentSize().height);
    list->addChild(part);

    // The scroll range is the sum of the three stacked heights: 100, 40 and 900 give 1040.
    const float inner =
        standing.root()->getContentSize().height + best.root()->getContentSize().height + part->getContentSize().height;
    list->setInnerContainerSize({list->getInnerContainerSize().width, inner});
    list->jumpToTop();
}

// ---- The record cell

UIPVPReplayCom::UIPVPReplayCom()
    : View("GUI/UI_PVP/PVPReplay.ExportJson"), replayButton_(button("FrameBtn_054")),
      head_(UIHeadComEX::create(find("HeadGrid"), EUIHeadComScaleKind::Normal, kHeadZOffset))
{
    manager::MyPicManager::loadFrameWithStatus(find<ImageView>("Frame_050"), kRowFrame, 1);
    loadPictures({"Frame_037_1"});
    // The order matters: index 0 is the first kind and 1 the second, as setState expects of
    // kinds_.
    const std::pair<WordId, Color> kinds[] = {{Word::FirstKind, kFirstKindEdge}, {Word::SecondKind, kSecondKindEdge}};
    for (int i = 0; i < 2; ++i) {
        const Panel& kind = kinds_[i];
        kind.root()->setTouchEnabled(false);
        kind.setWord("Word_1", kinds[i].first);
        kind.text("Word_1")->setOutline(kinds[i].second, kEdgeWidth);
        kind.text("Word_1")->setScale(kKindScale);
        kind.loadPictures({i == 0 ? "UI_027_009" : "UI_027_010"});
    }
    // The callback and position are read at the time of the tap, so setGotoReplay may come later.
    // Until then the empty callback is skipped, as calling it would throw.
    onTap(replayButton_, [this] {
        if (replay_)
            replay_(position_);
    });
}

void UIPVPReplayCom::setName(std::string_view name)
{
    setText("Word_1", name);
}

void UIPVPReplayCom::setLevel(int level)
{
    setText("Word_2", "Lv." + to_string(level));
}

// The arguments swap places on the way: the head widget wants step before stars.
void UIPVPReplayCom::setHead(int picture, int stars, int step)
{
    head_->setHeadAndStepLv(picture, step, stars);
}

void UIPVPReplayCom::setTime(std::int64_t seconds)
{
    setText("Word_5", arena::timeSince(seconds));
}

// Shows the panel of the given kind, but fills the rank change on both. A state other than these
// two leaves the visible panel as it was.
void UIPVPReplayCom::setState(ECOMState state, int rankChange, bool canReplay)
{
    if (state == ECOMState::FirstKind || state == ECOMState::SecondKind) {
        kinds_[0].root()->setVisible(state == ECOMState::FirstKind);
        kinds_[1].root()->setVisible(state == ECOMState::SecondKind);
    }
    const Color edges[] = {kFirstKindEdge, kSecondKindEdge};
    const char* arrows[] = {"UI_027_009", "UI_027_010"};
    for (int i = 0; i < 2; ++i) {
        const Panel& kind = kinds_[i];
        auto* change = kind.text("Word_2");
        Node* arrow = kind.find(arrows[i]);
        change->setVisible(rankChange != 0);
        arrow->setVisible(rankChange != 0);
        if (rankChange == 0)
            continue;
        // The second kind flips the sign, so a change of -3 reads as 3 beside its arrow.
        change->setText(to_string(i == 0 ? rankChange : -rankChange));
        change->setOutline(edges[i], kEdgeWidth);
        const Node* label = kind.find("Word_1");
        // The content width ignores the label's own scale, so it is multiplied in. A label at 10,
        // 50 wide at scale 1.2, with an arrow 20 wide, puts the arrow at 90 and the number at 110.
        arrow->setPositionX(label->getPositionX() + label->getContentSize().width * label->getScaleX() +
                            arrow->getContentSize().width);
        change->setPositionX(arrow->getPositionX() + arrow->getContentSize().width);
    }
    // The button is greyed as well as disabled, so that a record without a replay looks different.
    replayButton_->setTouchEnabled(canReplay);
    setGrey(replayButton_, !canReplay);
}

void UIPVPReplayCom::setGotoReplay(std::function<void(int position)> replay, int position)
{
    replay_ = std::move(replay);
    position_ = position;
}
