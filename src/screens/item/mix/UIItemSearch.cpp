/*
 * Shows an item with the battles that drop it, one row to a battle, and scrolls to the last open
 * one. UIItemSearch::readTable takes a finished Finding, picks one of two page layouts by whether
 * the trail is shown, and rebuilds the list from nothing. A row keeps its own copies of its Stage
 * and of the go handler, so it does not depend on the Finding afterwards. A tap on a row's button
 * or on the picture that replaces it ends in onGoBtn, which calls the handler for an open battle
 * and shows a toast for a closed one.
 */
#include "screens/item/mix/UIItemSearch.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "engine/render/Program.h"
#include "ui/screen/Toast.h"
#include "ui/shaders/CustomShaders.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemComEX.h"

namespace {

enum class Word { Go = 172, Owned = 349, Sources = 350, Normal = 520, Elite = 521, Hell = 522, NotOpen = 40001 };

// Added to a row's height in the list before that is turned into a percentage; a larger value
// stops the scroll nearer the top.
constexpr float kScrollReference = 160;
constexpr float kMostScroll = 100; // percent
constexpr float kScrollSeconds = 0.1f;
constexpr engine::Vec2 kEnemyFeet{78, 60};
// An NPC's size in thousandths, 0 being the tables' default; the row draws the enemy this much smaller.
constexpr float kDefaultSize = 1000, kRowSizeCut = 350;

// Each by its own frame: the elite frame and the plinth lie in the stage page's sheet, which the picture manager does
// not index, so a load by the widget's name would fall back to a shorter name that no sheet holds.
constexpr std::pair<std::string_view, std::string_view> kRowPictures[] = {
    {"UI_009_038", "UI_009_038.pkm"}, {"UI_009_028", "UI_009_044.pkm"},   {"UI_009_003", "UI_009_003.pkm"},
    {"UI_000_091", "UI_000_091.pkm"}, {"Frame_037_1", "Frame_037_1.pkm"},
};

} // namespace

UIItemSearch_com::UIItemSearch_com(const Stage& stage, const Go& go)
    : View("GUI/UI_HeroList/ItemsSearch_com.ExportJson"), stage_(stage), go_(go)
{
    setTouchEnabled(true);
    for (const auto& [widget, frame] : kRowPictures)
        setPicture(widget, frame);
    for (int star = 1; star <= 3; ++star)
        setPicture(fmt::format("UI_009_001_{}", star), "UI_016_035_4.pkm");
    manager::MyPicManager::loadFrameWithStatus(find<engine::ImageView>("Frame_050"), 50, 1);
    setWord("Word_5", Word::Go);
    setShown("UI_000_091", false);
    // A layout may hold these pictures of a stage page; a row of the list keeps them hidden.
    for (int rank = 1; rank <= 3; ++rank)
        for (int mark = 1; mark <= rank + 2; ++mark)
            if (engine::Node* image = findIfPresent<engine::Node>(fmt::format("UI_009_045_{}_{}", rank, mark)))
                image->setVisible(false);
    onTap(button("FrameBtn_054"), [this] { onGoBtn(); });
    // This picture takes the button's place while the battle is closed, so the tap still gets an
    // answer.
    onTap("UI_000_091", [this] { onGoBtn(); });
    readTable(stage);
}

// A missing chapter, difficulty layout or battle record leaves the row as the constructor dressed
// it, without names or stars of its own. The difficulty layout is only tested for being there.
void UIItemSearch_com::readTable(const Stage& stage)
{
    const auto* chapter = TABLES::StageLayout::find(stage.battle.chapterId);
    const auto* battle = TABLES::BattleData::find(stage.battle.battleId);
    if (!chapter || !TABLES::StageDifficultyLayout::find(stage.layoutId) || !battle)
        return;
    const LevelType type = stage.battle.levelType;
    const bool elite = type == LevelType::Elite;

    setShown({"FrameBtn_054", "Word_5"}, stage.open);
    setShown("UI_000_091", !stage.open);
    setWord("Word_1", chapter->nameWord);
    setWord("Word_2", battle->nameWord);
    setWord("Word_4", elite ? Word::Elite : type == LevelType::Hell ? Word::Hell : Word::Normal);
    setShown("Word_4", stage.showsDifficulty);
    // Plays left out of the limit, held at zero: 3 played of 5 gives "2/5", and 6 of 5 gives
    // "0/5". A limit of 0 means there is none, and the text is hidden.
    setText("Word_3", fmt::format("{}/{}", std::max(stage.mostPlays - stage.plays, 0), stage.mostPlays));
    setShown("Word_3", stage.mostPlays != 0);
    // Two stars leave the first two pictures in colour and the third grey.
    for (int star = 1; star <= 3; ++star)
        setGrey(fmt::format("UI_009_001_{}", star), star > stage.stars);

    // An elite battle shows its boss as a skeleton on a frame of its own, the others a still
    // picture. A battle without a picture name keeps the one that the constructor set.
    setShown("UI_009_038", !elite);
    setShown("UI_009_003", elite);
    if (elite)
        showEnemy(battle->bossWave().npcLayout, stage.open);
    else if (const std::string picture = GetBattlesPicName(stage.battle); !picture.empty())
        setPicture("UI_009_038", picture + ".pkm");
}

// Adds a skeleton without removing an earlier one, so it may run only once in a row's life; that
// holds because readTable is called from the constructor alone.
void UIItemSearch_com::showEnemy(int npcLayout, bool open)
{
    // The boss is found in two steps, from the layout to the NPC; if either record is missing, the
    // frame stays empty and keeps its colours.
    const auto* wave = TABLES::NPCLayout::find(npcLayout);
    const auto* npc = wave ? TABLES::NPC::find(wave->boss) : nullptr;
    if (!npc)
        return;
    CustomSpAnim* enemy = addAt(root(), CustomSpAnim::createWithName(npc->skeleton.str()), kEnemyFeet, 2);
    enemy->setName("spine");
    // A size of 0 counts as 1000 and gives a scale of 0.65; 1200 gives 0.85.
    const float scale = ((npc->scale != 0 ? npc->scale.get() : kDefaultSize) - kRowSizeCut) / kDefaultSize;
    enemy->setScale(scale);
    if (const std::string skin = npc->skin.str(); !TABLES::EmptyStrField(skin))
        enemy->setSkin(skin);
    // The enemy of a closed battle gets no animation and so stands still, besides being grey.
    if (open)
        enemy->setAnimation(1, "idle", true);
    // A skeleton has a grey of its own.
    enemy->setProgram(open ? nullptr : engine::ProgramCache::instance().getGLProgram(CustomShaders::kSpineGrayScale));
    setGrey("UI_009_003", !open);
    setGrey("UI_009_028", !open);
}

void UIItemSearch_com::onGoBtn() const
{
    if (!stage_.open)
        showToast(Word::NotOpen);
    else
        go_(stage_);
}

// Only the go handler is moved out, so trail and back can still be read from the parameter. Both
// pages are prepared here, because readTable may show either of them later.
UIItemSearch::UIItemSearch(const ItemMixBtnProtocol& owner, Handlers handlers)
    : View("GUI/UI_HeroList/ItemsSearch.ExportJson"), go_(std::move(handlers.go)),
      trail_(engine::make<ItemsMix_Btn>(owner, handlers.trail))
{
    addChild(trail_, 10);
    onTap(image("UI_000_049"), handlers.back);
    for (const Panel page : {panel("Page_1"), panel("Page_2")}) {
        page.loadPictures({"Frame_100", "Frame_101_1", "Frame_101_2"});
        page.setCaptions({{"Word_2", Word::Owned}, {"Word_3", Word::Sources}});
        page.setShown("Word_5", false);
        page.onTap(page.button("Button_038"), handlers.back);
        // The list takes the finger only once its battles no longer fit.
        auto* list = page.find<engine::ScrollView>("ScrollView");
        list->setTouchEnabled(false);
        list->setBounceEnabled(true);
        list->setClippingEnabled(true);
        list->setInnerContainerSize({list->getContentSize().width, 0});
        // The count goes 5 to the right of its caption. The caption must have its words by now,
        // since its width depends on them.
        const engine::Text* label = page.text("Word_2");
        page.find("Word_4")->setPosition(label->getPosition() + engine::Vec2(label->getContentSize().width + 5, 0));
    }
}

void UIItemSearch::readTable(const Finding& finding, bool withTrail)
{
    setShown("Page_1", !withTrail);
    setShown({"Page_2", trail_}, withTrail);
    trail_->updateCom();
    trail_->playAnimaion();

    const Panel page = panel(withTrail ? "Page_2" : "Page_1");
    engine::Widget* icon = page.find("ItemGrid");
    // The icon is added as a child of the grid, so without this a second search would stack its
    // icon on the first. An item id of 0 leaves the grid empty.
    icon->removeAllChildren();
    if (finding.itemId != 0)
        UIItemComEX::create(icon, EUIItemScaleKind::Normal, 0)->setByItemID(finding.itemId);
    page.setText("Word_1", finding.name);
    page.setText("Word_4", finding.count);
    page.setText("Word_5", finding.otherSource);
    page.setShown("Word_5", finding.stages.empty());
    listStages(page.find<engine::ScrollView>("ScrollView"), finding.stages);

    if (withTrail)
        for (const char* part : {"Frame_101_1", "Frame_101_2", "ScrollView", "Word_4", "ItemGrid"})
            fadeInRecipePart(page.find(part));
}

void UIItemSearch::listStages(engine::ScrollView* list, const std::vector<UIItemSearch_com::Stage>& stages)
{
    // Row names start again at StageFrom0 for each list; rows left from the last search would be
    // found by name in place of the new ones.
    list->getInnerContainer()->removeAllChildren();
    std::vector<UIItemSearch_com*> rows;
    for (const UIItemSearch_com::Stage& stage : stages)
        rows.push_back(engine::make<UIItemSearch_com>(stage, go_));

    const engine::Size frame = list->getContentSize();
    // The first row's height serves for all of them, as they share one layout.
    const float pitch = rows.empty() ? 0 : rows.front()->getContentSize().height;
    // The content is never lower than the frame, and rows hang from its top. With rows 120 high
    // and a frame of 500, three rows give 500 and the first lies at 380; six give 720, with the
    // first at 600 and the last at 0.
    const float height = std::max(frame.height, std::trunc(pitch * static_cast<float>(rows.size())));
    list->setInnerContainerSize({frame.width, height});
    if (height > frame.height)
        list->setTouchEnabled(true);
    list->jumpToTop();
    for (std::size_t i = 0; i < rows.size(); ++i)
        addAt(list, rows[i], {7, height - std::trunc(static_cast<float>(i + 1) * pitch)})
            ->setName(fmt::format("StageFrom{}", i));
    jumpToNowStage(list, stages);
}

// The rows are named by their place in the list and looked up by the entry's place in the drop record; the two agree
// while the record's filled entries come first, as the tables keep them.
void UIItemSearch::jumpToNowStage(engine::ScrollView* list, const std::vector<UIItemSearch_com::Stage>& stages)
{
    // Searched from the back, so the open battle latest in the list wins. With none open the list
    // stays at its top.
    const auto furthest = std::ranges::find_if(stages.rbegin(), stages.rend(), &UIItemSearch_com::Stage::open);
    if (furthest == stages.rend())
        return;
    const engine::Node* row = list->getInnerContainer()->getChildByName(fmt::format("StageFrom{}", furthest->entry));
    if (!row)
        return;
    const float height = list->getInnerContainerSize().height, frame = list->getContentSize().height;
    // Share of the scrollable height above the row. With a content of 720 and a frame of 500, a
    // row at 480 gives (720 - 640) / 220, about 36 percent; a row at 240 would give 145 and is
    // held at 100. A list that just fits gets 0, which also keeps the division from a zero
    // divisor.
    const float percent =
        height > frame
            ? std::min((height - (row->getPositionY() + kScrollReference)) / (height - frame) * 100, kMostScroll)
            : 0;
    list->scrollToPercentVertical(percent, kScrollSeconds);
}
