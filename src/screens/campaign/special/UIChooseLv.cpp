/*
 * Shows one level of a special chapter on a page that both families share. The constructor wires
 * the buttons to the handlers, adds the foes' list, frame, label and pips to the layout's own
 * parts, and shrinks the page to fit. A caller then hands over a level through setDataForHeroTrial
 * or setDataForTimeHole. Both first call setCommon, which switches the layout by setUIType and
 * fills the shared parts, and they go on to their own parts only if it succeeds.
 */
#include "screens/campaign/special/UIChooseLv.h"

#include "data/tables/Tables.h"
#include "screens/campaign/special/SpecialStages.h"
#include "screens/campaign/stage/UIStageInfo_com.h"
#include "ui/screen/ScreenFit.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <fmt/format.h>
#include <utility>

using namespace engine;

namespace {

// Ids of words. FirstLevel is a base to count from: setCommon adds the level to it, so levels 1 to
// 10 read words 48141 to 48150.
enum class Word {
    Title = 514,
    BattleInfo = 57531,
    MayDrop = 515,
    NoLimit = 506,
    SweepNeedsStars = 57532,
    Sweep = 504,
    Fight = 507,
    Foes = 57533,
    Tickets = 503,
    FirstLevel = 48140,
};

// The number of pips that the constructor builds, and also the highest level that setCommon
// accepts.
constexpr int kMostPips = 10;
constexpr int kEnemiesZ = 5;
constexpr int kCardZ = 100;
constexpr float kCellGap = 5;
constexpr Color kFoesColour{255, 213, 144};
constexpr Color kGrey{130, 130, 130};
// From the battle button's foot up to the top of the battle information's frame, for either family.
constexpr float kContentBottom = 126;
constexpr float kContentTop = 997;
// The battle information's frame reaches this far above its point, over the time hole's pips, and for the hero trial
// up to just below the page's frame; below it holds the title and the information button, and the hero trial's limit
// and rule button under them.
constexpr float kInfoFrameTop = 78;
constexpr float kInfoFrameHeight = 100;
constexpr float kTrialInfoFrameTop = 58;
constexpr float kTrialInfoFrameHeight = 110;

// One element's position for either family, applied by setUIType. The path must name an element of
// the layout, because the lookup's result is used untested.
struct Place {
    const char* path;
    Vec2 timeHole;
    Vec2 heroTrial;
};

// Where each element stands for either family.
constexpr Place kPlaces[] = {
    {"Frame_101_1", {253, 875}, {253, 922}},  {"Frame_101_2", {33, 604}, {32, 654}},
    {"Button_055_1", {584, 889}, {584, 936}}, {"UI_017_002", {139, 753}, {138, 785}},
    {"Word_1", {139, 753}, {138, 785}},       {"UI_017_016", {74, 930}, {78, 939}},
    {"ScrollView_1", {264, 655}, {263, 702}}, {"ScrollView_2", {39, 494}, {38, 544}},
    {"Frame_070", {3, 987}, {5, 986}},        {"Word_2", {140, 683}, {139, 729}},
    {"Word_3", {270, 902}, {270, 950}},       {"Word_4", {49, 629}, {48, 679}},
};

} // namespace

UIChooseLv* UIChooseLv::createWithParam(Handlers handlers)
{
    auto* view = make<UIChooseLv>(std::move(handlers));
    return view->hasLayout() ? view : nullptr;
}

// The View base is built from the layout first, which lets the header's member initialisers find
// the lists and the story text by name.
UIChooseLv::UIChooseLv(Handlers handlers)
    : View("GUI/UI_SpecialStage/ChooseLv_1.ExportJson"), handlers_(std::move(handlers))
{
    swallowTouches("UI_000_049");
    // Makes a tap do nothing when its handler is unset. The inner lambda keeps a reference and not
    // a copy, so it must be given members of handlers_, which live as long as the view; a
    // temporary would dangle.
    const auto call = [](const std::function<void()>& handler) {
        return [&handler] {
            if (handler)
                handler();
        };
    };
    onTap(button("FrameBtn_054_1"), call(handlers_.selectLv));
    onTap(button("FrameBtn_054_2"), call(handlers_.sweep));
    onTap(button("FrameBtn_054_3"), call(handlers_.sweepTenTimes));
    onTap(button("FrameBtn_054_4"), call(handlers_.battle));
    onTap(button("Button_055_1"), call(handlers_.showInfo));
    onTap(button("Button_055_2"), call(handlers_.showRule));
    for (const char* path : {"FrameBtn_054_1", "FrameBtn_054_2", "FrameBtn_054_3", "FrameBtn_054_4"})
        setPicture(path, "FrameBtn_054.pkm");
    for (const char* path : {"Button_055_1", "Button_055_2"})
        setPicture(path, "Button_055.pkm");
    for (const char* path : {"Frame_101_1", "Frame_101_2"})
        setPicture(path, "Frame_101.pkm");
    for (int star = 1; star <= 3; ++star)
        setPicture(fmt::format("UI_001_015_{}", star), "UI_001_015.pkm");
    loadPictures({"UI_003_008", "UI_000_049", "Frame_070"});

    story_->setTouchEnabled(true);
    story_->setClippingEnabled(true);
    storyText_->setTextAreaSize({320, 0});
    storyText_->setAnchorPoint({0, 1});
    drops_->setDirection(ScrollView::Direction::Horizontal);
    drops_->setTouchEnabled(true);
    drops_->setClippingEnabled(true);
    drops_->removeAllChildren();

    enemies_->setName("Enemies");
    enemies_->setDirection(ScrollView::Direction::Horizontal);
    enemies_->setTouchEnabled(true);
    enemies_->setClippingEnabled(true);
    enemies_->setContentSize({560, 100});
    addAt(root(), anchored(enemies_, {0, 0}), {39, 334}, kEnemiesZ);
    ImageView* foesFrame = addAt(root(), anchored(makeNineSlice("Frame_101.pkm", 16, {570, 120}), {0, 1}), {33, 445});
    foesFrame->setName("Frame_101_3");
    foesFrame->setColor(kBlack);
    foesFrame_ = foesFrame;
    Text* foes = addAt(root(), anchored(Text::create(ToWordString(Word::Foes), kTextFont, 24), {0, 1}), {49, 470});
    foes->setName("Word_11");
    foes->setColor(kFoesColour);
    foes->setHorizontalAlignment(TextAlign::Left);
    foes->setVerticalAlignment(VerticalAlign::Top);
    foesLabel_ = foes;
    // The pips stand 32 apart, from x 291 to x 579, and are built once; setDataForTimeHole later
    // shows as many as the limit asks for.
    for (int pip = 0; pip < kMostPips; ++pip) {
        ImageView* picture = addAt(root(), makeImage("UI_017_001_1.pkm"), {291.0f + 32 * pip, 934}, 1);
        picture->setName(fmt::format("Pip_{}", pip + 1));
        pips_.push_back(picture);
    }

    // The captions must be set before the rule button is placed below, because its place depends
    // on the width of the text in Word_5.
    setCaptions({{"Word_2", Word::Title},
                 {"Word_3", Word::BattleInfo},
                 {"Word_4", Word::MayDrop},
                 {"Word_5", Word::NoLimit},
                 {"Word_6", Word::SweepNeedsStars},
                 {"Word_8", Word::Sweep},
                 {"Word_10", Word::Fight}});
    // The rule button stands right of the label that it explains, level with the label's middle: the label hangs from
    // its top left corner, the button from its centre.
    const Text* label = text("Word_5");
    Node* rule = find<Node>("Button_055_2");
    rule->setPosition(label->getPosition() + Vec2(label->getContentSize().width + rule->getContentSize().width / 2,
                                                  -label->getContentSize().height / 2));
    // On a short screen the battle button would stand under the button bar and the level's picture under the chat's
    // talk button: all but the backdrop shrinks between them, the page's frame with what it holds. The family places
    // its parts in the page's own points, so that holds for either.
    uicommon::shrinkPageBetweenTheBars(root(), kContentBottom, kContentTop, uicommon::talkButtonLowering(),
                                       {"UI_000_049"});
}

// Can be called again for either family, since it writes both cases of all that it touches. For
// the time hole it shows all ten pips, so the cut to the day's limit has to come after it.
void UIChooseLv::setUIType(UIType type)
{
    const bool trial = type == UIType::HeroTrial;
    for (const Place& place : kPlaces)
        find<Node>(place.path)->setPosition(trial ? place.heroTrial : place.timeHole);
    Node* picture = find<Node>("UI_017_004");
    picture->setPosition(trial ? Vec2(139, 865) : Vec2(139, 846));
    picture->setScale(trial ? 0.9f : 1);
    Widget* list = find("FrameBtn_054_1");
    list->setPosition(trial ? Vec2(139, 729) : Vec2(140, 683));
    list->setScale(trial ? 0.9f : 1);
    list->setContentSize(trial ? Size(230, 80) : Size(200, 80));
    Widget* info = find("Frame_101_1");
    const float infoHeight = trial ? kTrialInfoFrameHeight : kInfoFrameHeight;
    info->setContentSize({info->getContentSize().width, infoHeight});
    // The anchor is a share of the height counted from the bottom. For the time hole it is 1 - 78
    // / 100 = 0.22, so from y 875 the frame spans 853 to 953; for the hero trial it is about 0.47,
    // and from y 922 the frame spans 870 to 980.
    info->setAnchorPoint({0, 1 - (trial ? kTrialInfoFrameTop : kInfoFrameTop) / infoHeight});

    setShown({"FrameBtn_054_2", "FrameBtn_054_3", "Button_055_2", "UI_001_015_1", "UI_001_015_2", "UI_001_015_3",
              "Word_5", "Word_6", "Word_7", "Word_8", "Word_9"},
             trial);
    setShown({foesFrame_, foesLabel_, enemies_}, !trial);
    for (ImageView* pip : pips_)
        pip->setVisible(!trial);
}

// A level or battle id out of range is refused before the page changes. Later failures leave
// traces: an unknown battle has already switched the family's layout, and a missing drop list has
// already let picture, cost and story change.
bool UIChooseLv::setCommon(UIType type, int battleId, bool isNext, int level, const std::string& picture,
                           const std::string& text)
{
    if (level < 1 || level > kMostPips || battleId <= 0)
        return false;
    setUIType(type);
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle)
        return false;
    setShown("UI_017_016", isNext);
    setPicture("UI_017_004", picture);
    setWord("Word_1", static_cast<int>(Word::FirstLevel) + level);
    // Tens and units are separate pictures, so a cost of 12 sets digits 1 and 2, and a cost of 6
    // sets 0 and 6.
    const int cost = battle->energyCost;
    setPicture("UI_010_001_1", special::digitPicture(cost / 10));
    setPicture("UI_010_001_2", special::digitPicture(cost % 10));
    setStory(text);
    return setDrops(battleId);
}

// Hangs the text from the top of the scroll area. In a box 200 high, a text of 300 gives an inner
// height of 310 and starts at y 305; a text of 100 keeps 200 and starts at 195.
void UIChooseLv::setStory(const std::string& text)
{
    storyText_->setText(text);
    const float textHeight = storyText_->getContentSize().height;
    const float ownHeight = story_->getContentSize().height;
    const float inner = textHeight > ownHeight ? textHeight + 10 : ownHeight;
    story_->setInnerContainerSize({story_->getContentSize().width, inner});
    story_->scrollToTop(0.1f);
    storyText_->setPosition({5, inner - 5});
}

bool UIChooseLv::setDrops(int battleId)
{
    drops_->removeAllChildren();
    const auto* battle = TABLES::BattleData::find(battleId);
    // Stays false when the battle itself is missing, so the one test below covers that too. Lists
    // that are present but hold no items pass and leave an empty row.
    bool complete = false;
    const std::vector<int> items = battle ? special::dropItemsOf(*battle, &complete) : std::vector<int>{};
    if (!complete)
        return false;
    float x = 2;
    for (const int itemId : items) {
        UIItemComEX* cell = UIItemComEX::create(drops_, EUIItemScaleKind::Unbuilt, 1);
        cell->setScaleEX(0.7f);
        cell->setByItemID(itemId);
        cell->setShowInfomation(true);
        cell->setPositionEX({x, 0});
        x += cell->getContentSize().width + kCellGap;
    }
    drops_->setInnerContainerSize({x, drops_->getContentSize().height});
    return true;
}

void UIChooseLv::setDataForHeroTrial(int battleId, bool isNext, int level, const std::string& picture, int stars,
                                     int tickets, int sweepCount, const std::string& text)
{
    if (!setCommon(UIType::HeroTrial, battleId, isNext, level, picture, text))
        return;
    // All three pictures are set on each call, so a level with 1 star also resets the second and
    // third after a level with 3.
    for (int star = 1; star <= 3; ++star)
        setPicture(fmt::format("UI_001_015_{}", star), stars >= star ? "UI_001_015.pkm" : "UI_001_014.pkm");
    setShown("Word_6", stars < 3);
    // Sweeping takes three stars and a sweepCount of at least 1. With three stars and a count of 0
    // the buttons turn grey while Word_6 stays hidden, since that hint goes by the stars alone.
    const bool canSweep = stars >= 3 && sweepCount >= 1;
    const Color colour = canSweep ? kWhite : kGrey;
    for (const char* path : {"FrameBtn_054_2", "FrameBtn_054_3"}) {
        Widget* button = find(path);
        button->setTouchEnabled(canSweep);
        button->setColor(colour);
    }
    setText("Word_7", ToWordString(Word::Tickets) + std::to_string(tickets));
    find<Node>("Word_8")->setColor(colour);
    setText("Word_9", fmt::format("{}X{}", ToWordString(Word::Sweep), sweepCount));
    find<Node>("Word_9")->setColor(colour);
}

void UIChooseLv::setDataForTimeHole(int battleId, bool isNext, int level, const std::string& picture, int remaining,
                                    int limit, const std::string& text)
{
    if (!setCommon(UIType::TimeHole, battleId, isNext, level, picture, text))
        return;
    // Needs no null test: setCommon returns true only after it has found this battle.
    const auto* battle = TABLES::BattleData::find(battleId);
    enemies_->removeAllChildren();
    float x = 2;
    for (const auto& heroId : battle->enemyHeads) {
        if (heroId == 0)
            continue;
        UIHeadComEX* head = UIHeadComEX::create(enemies_, EUIHeadComScaleKind::Unbuilt, 1);
        head->setScaleEX(0.7f);
        head->setHeadAndStepLvByHeroID(heroId, 1, 0);
        head->setPositionEX({x, 0});
        head->setTouchEvent([this, id = heroId.get()](Widget*, TouchPhase phase) { touchHeadCom(phase, id); });
        x += head->getContentSize().width + kCellGap;
    }
    enemies_->setInnerContainerSize({x, enemies_->getContentSize().height});
    // With a limit of 3 and 1 play remaining, pip 1 gets the first picture, pips 2 and 3 the
    // second, and pips 4 to 10 are hidden.
    for (int pip = 0; pip < std::ssize(pips_); ++pip) {
        pips_[pip]->setVisible(pip < limit);
        ::setPicture(pips_[pip], pip < remaining ? "UI_017_001_1.pkm" : "UI_017_001_2.pkm");
    }
}

// The card stays up while the head is held. Another touch opens no second card, a move changes
// nothing, and the first touch to end or be cancelled closes it.
void UIChooseLv::touchHeadCom(TouchPhase phase, int heroId)
{
    if (phase == TouchPhase::Began && !card_) {
        card_ = UIStageInfo_com::create(heroId, UIStageInfo_com::EShowInfoType::Hero, [](int) { return false; });
        if (card_) {
            card_->setPosition({320, 568});
            addChild(card_, kCardZ);
        }
    } else if (card_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
        std::exchange(card_, {})->removeFromParent();
    }
}

void UIChooseLv::onExit()
{
    // A page that leaves during a touch may not get the touch's end, and a card still set would
    // make touchHeadCom refuse the next one.
    if (card_)
        std::exchange(card_, {})->removeFromParent();
    View::onExit();
}
