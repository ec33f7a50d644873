/*
 * Builds a popup of up to three sections about a battle: its field buffs, a description and the
 * friendly combinations that match it. Each add method returns an empty Panel when it has nothing
 * to show; otherwise it loads a layout into content_, stretches it and fills it, cloning the
 * layout's own widgets where it needs more. setData then stacks the sections, sizes the scrolling
 * area and fits the frame around them. CUIInfo stores the battle id and passes it on once the view
 * exists, on creation and on reload.
 */
#include "screens/campaign/special/CUIInfo.h"

#include "data/tables/Tables.h"
#include "data/text/ResistWords.h"
#include "ui/common/UICommon.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace {

enum class Word {
    Title = 57531,
    BattleBuffs = 57501,
    BuffLine = 57502,
    // A base rather than a word of its own: a buff's first condition is added to it, so condition
    // 2 takes word 40038.
    FirstClass = 40036,
    Description = 57534,
    Friendly = 57535,
    CountsOnce = 57536,
    CountsEach = 57537,
};

constexpr float kAbilityRow = 33;
constexpr float kBuffGap = 81;
constexpr float kFirstRowBelow = 39;
constexpr float kFriendlyBlock = 175;
constexpr float kMostHeight = 745;
constexpr float kDescriptionWidth = 440;
constexpr float kHeadGap = 10;

/// Kinds 6 to 13 are a major resistance kind + 5, as a battle's hero limit counts them.
std::string targetText(int kind)
{
    constexpr int kResistKindOffset = 5;
    // A kind of 6 becomes 1 and 13 becomes 8. Where the resulting word is 0 the text is empty.
    const WordId word = resistWord(kind - kResistKindOffset);
    return word.value() != 0 ? ToWordString(word) : std::string();
}

std::string valueText(const Buff_Ability& ability)
{
    if (ability.perMille) {
        // 1000 stands for no change: 1150 gives +15%, 925 gives -7.5%, and 1000 itself gives 0%
        // without a plus.
        const double percent = (ability.value - 1000) / 10.0;
        return fmt::format("{}{:g}%", percent > 0 ? "+" : "", percent);
    }
    return ability.value <= 0 ? std::to_string(ability.value) : "+" + std::to_string(ability.value);
}

Text* copyOf(Text* label)
{
    Text* copy = cloneOf(label);
    label->getParent()->addChild(copy, label->getLocalZOrder());
    return copy;
}

void moveBy(Node* node, Vec2 distance)
{
    node->setPosition(node->getPosition() + distance);
}

} // namespace

UIInfo* UIInfo::createWithParam(std::function<void()> close)
{
    auto* view = make<UIInfo>(std::move(close));
    return view->hasLayout() ? view : nullptr;
}

UIInfo::UIInfo(std::function<void()> close) : View("GUI/UI_SpecialStage/Info.ExportJson")
{
    swallowTouches("Frame_100");
    // The callback is copied here and moved on the next line; the other way round, this handler
    // would get a moved-from one.
    onTap("UI_000_049", close);
    onTap(button("Button_038"), std::move(close));
    setWord("Word", Word::Title);
    loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
    content_->setTouchEnabled(true);
    content_->setClippingEnabled(true);
}

Panel UIInfo::addBuffs(int firstId, int secondId)
{
    // Id 0 means no buff, and an id without a record is treated alike.
    const auto* first = firstId != 0 ? TABLES::BattleBuff::find(firstId) : nullptr;
    const auto* second = secondId != 0 ? TABLES::BattleBuff::find(secondId) : nullptr;
    if (!first && !second)
        return {};
    const std::vector<Buff_Ability> firstAbilities =
        first ? uicommon::UICommon::getBattleBuffAbility(firstId) : std::vector<Buff_Ability>{};
    const std::vector<Buff_Ability> secondAbilities =
        second ? uicommon::UICommon::getBattleBuffAbility(secondId) : std::vector<Buff_Ability>{};
    const int abilities = static_cast<int>(firstAbilities.size() + secondAbilities.size());
    // Checked before the panel is loaded, so that no empty section is left in content_.
    if (abilities == 0)
        return {};
    const int buffsWithAbilities = (firstAbilities.empty() ? 0 : 1) + (secondAbilities.empty() ? 0 : 1);

    Panel section = Panel::load("GUI/UI_SpecialStage/Info_com2.ExportJson", content_);
    section.setWord("Word_1", Word::BattleBuffs);
    // The layout already has room for one buff with one ability. Two buffs with 2 and 3 abilities
    // add 4 * 33 + 1 * 81 = 213.
    const float added =
        static_cast<float>(abilities - 1) * kAbilityRow + static_cast<float>(buffsWithAbilities - 1) * kBuffGap;
    Size size = section.root()->getContentSize();
    section.root()->setContentSize({size.width, size.height + added});
    // The section grows upwards from its bottom edge, so the labels rise by the same amount to
    // keep their distance from the top.
    for (int label = 1; label <= 5; ++label)
        moveBy(section.find<Node>(fmt::format("Word_{}", label)), {0, added});

    Text* heading = section.text("Word_4");
    Text* counting = section.text("Word_5");
    Text* name = section.text("Word_2");
    Text* value = section.text("Word_3");
    bool firstRow = true;
    float blockOffset = 0;
    for (const auto& [buff, list] : {std::pair{first, &firstAbilities}, {second, &secondAbilities}}) {
        if (!buff)
            continue;
        // The first block fills the layout's own labels; a second one gets copies, moved down past
        // the first.
        Text* blockHeading = blockOffset == 0 ? heading : copyOf(heading);
        Text* blockCounting = blockOffset == 0 ? counting : copyOf(counting);
        moveBy(blockHeading, {0, -blockOffset});
        moveBy(blockCounting, {0, -blockOffset});
        const std::string buffClass = buff->firstCondition != 0
                                          ? ToWordString(static_cast<int>(Word::FirstClass) + buff->firstCondition)
                                          : std::string();
        blockHeading->setText(composeUIWord(Word::BuffLine, buffClass, targetText(buff->secondCondition)));
        // Any other value leaves the label with the text it has.
        if (buff->stacks == 0)
            blockCounting->setText(ToWordString(Word::CountsEach));
        else if (buff->stacks == 1)
            blockCounting->setText(ToWordString(Word::CountsOnce));
        float y = blockCounting->getPosition().y - kFirstRowBelow;
        for (const Buff_Ability& ability : *list) {
            // firstRow spans both buffs, so the layout's own pair of labels is used once and every
            // later row is a pair of copies.
            Text* rowName = firstRow ? name : copyOf(name);
            Text* rowValue = firstRow ? value : copyOf(value);
            firstRow = false;
            rowName->setText(ToWordString(ability.word));
            rowName->setPosition({rowName->getPosition().x, y});
            rowValue->setText(valueText(ability));
            // The name's width follows from its text, so the value can be placed beside it only
            // after that text is set.
            rowValue->setPosition({rowName->getPosition().x + rowName->getContentSize().width + 5, y});
            y -= kAbilityRow;
        }
        // After 2 abilities the next block lies 2 * 33 + 81 = 147 lower.
        blockOffset = static_cast<float>(list->size()) * kAbilityRow + kBuffGap;
    }
    return section;
}

Panel UIInfo::addDescription(int word)
{
    if (word == 0)
        return {};
    Panel section = Panel::load("GUI/UI_SpecialStage/Info_com1.ExportJson", content_);
    section.setWord("Word_1", Word::Description);
    // The layout's label lends its position, colour and font to the new text, and is hidden once
    // that stands in its place.
    Text* pattern = section.text("Word_2");
    Layout* text = addAt(section.root(), Layout::create(), pattern->getPosition());
    text->setName("Description");
    TextManager::setTextByRule1(text, ToWordString(word), kDescriptionWidth, pattern->getColor(),
                                pattern->getFontSize(), pattern->getFontName());
    pattern->setVisible(false);
    // Text 83 high makes the section 60 taller; text lower than 23 makes it shorter.
    const float grown = text->getContentSize().height - 23;
    Size size = section.root()->getContentSize();
    section.root()->setContentSize({size.width, size.height + grown});
    moveBy(section.find<Node>("Word_1"), {0, grown});
    moveBy(text, {0, grown});
    return section;
}

Panel UIInfo::addFriendlyCombinations(int kind)
{
    if (kind == 0)
        return {};
    std::vector<const TABLES::TFriendlyType*> matches;
    for (const auto& friendly : TABLES::Friendly::all()) {
        const auto* skill = TABLES::SkillData::find(friendly.skill);
        // The skill's kind is one byte, so a battle's kind above 255 matches none.
        if (skill && skill->friendlyKind == kind)
            matches.push_back(&friendly);
    }
    if (matches.empty())
        return {};
    Panel section = Panel::load("GUI/UI_SpecialStage/Info_com3.ExportJson", content_);
    section.setWord("Word_1", Word::Friendly);
    // Three matches add two blocks, 350 in all, since the layout already holds the first.
    const float added = static_cast<float>(matches.size() - 1) * kFriendlyBlock;
    Size size = section.root()->getContentSize();
    section.root()->setContentSize({size.width, size.height + added});
    for (const char* path : {"Word_1", "Frame_010", "Word_2", "Word_3", "HeadGrid"})
        moveBy(section.find<Node>(path), {0, added});

    for (std::size_t block = 0; block < matches.size(); ++block) {
        const TABLES::TFriendlyType& friendly = *matches[block];
        const float down = static_cast<float>(block) * kFriendlyBlock;
        // The pattern itself serves block 0, where down is 0, so its position stays the reference
        // for later copies. Each path must name a Widget, because the clone relies on an unchecked
        // cast.
        const auto place = [&](const char* path) -> Node* {
            Node* pattern = section.find<Node>(path);
            Node* node = block == 0 ? pattern : cloneOf(static_cast<Widget*>(pattern));
            if (block != 0)
                pattern->getParent()->addChild(node, pattern->getLocalZOrder());
            node->setPosition(pattern->getPosition() - Vec2(0, down));
            return node;
        };
        place("Frame_010");
        ::setText(place("Word_3"), ToWordString(friendly.nameWord.get()));
        ::setText(place("Word_2"), ToWordString(friendly.descriptionWord.get()));
        const Vec2 start = section.find<Node>("HeadGrid")->getPosition() - Vec2(0, down);
        const auto* skill = TABLES::SkillData::find(friendly.skill);
        float x = start.x;
        bool firstSeat = true;
        for (const auto& heroId : friendly.members) {
            // An empty seat does not advance x, so it leaves no gap between the heads.
            if (heroId == 0)
                continue;
            UIHeadComEX* head = UIHeadComEX::create(section.root(), EUIHeadComScaleKind::Unbuilt, 2);
            head->setScaleEX(0.6f);
            head->setHeadAndStepLvByHeroID(heroId, skill ? skill->stepNeeded : 0, 0);
            head->setPositionEX({x, start.y});
            if (!(firstSeat && block == 0)) {
                ImageView* ring =
                    addAt(section.root(), makeImage("Frame_026.pkm", 2.09f),
                          {x + head->getContentSize().width / 2, start.y + head->getContentSize().height / 2}, 3);
                ring->setColor({255, 231, 170});
            }
            firstSeat = false;
            x += head->getContentSize().width + kHeadGap;
        }
    }
    return section;
}

void UIInfo::setData(int battleId)
{
    const auto* battle = battleId > 0 ? TABLES::BattleData::find(battleId) : nullptr;
    if (!battle)
        return;
    // Clears the sections of an earlier call, so that setData can run repeatedly on one view.
    content_->removeAllChildren();
    std::vector<Panel> sections;
    // A braced list is evaluated from left to right, which fixes the order of the sections from
    // top to bottom. Empty panels are dropped.
    for (Panel section : {addBuffs(battle->fieldBuffs[0], battle->fieldBuffs[1]), addDescription(battle->enemiesWord),
                          addFriendlyCombinations(battle->friendlyKind)})
        if (section.root())
            sections.push_back(section);

    float total = 0;
    for (const Panel& section : sections) {
        total += section.root()->getContentSize().height;
        // The final total is not known in this pass, so each section goes to minus the running
        // height and is raised by the total later. Heights 200 and 300 give -200 and -500; with 20
        // added at the bottom the total is 520, and they end at 320 and 20.
        section.root()->setPosition({0, -total});
    }
    if (!sections.empty()) {
        sections.back().setShown("UI_000_070", false);
        total += 20;
    }
    // Content 900 high shows 745 of it and scrolls through the rest.
    const float visible = std::min(total, kMostHeight);
    // Read before the resize, because the frame's parts move by the difference. A second call with
    // the same content therefore moves nothing.
    const float before = content_->getContentSize().height;
    content_->setContentSize({content_->getContentSize().width, visible});
    content_->setInnerContainerSize({content_->getContentSize().width, total});
    for (const Panel& section : sections)
        moveBy(section.root(), {0, total});
    content_->jumpToTop();

    find("Frame_100")->setContentSize({578, visible + 155});
    find("Frame_101")->setContentSize({475, visible + 20});
    const float grown = visible - before;
    moveBy(find<Node>("Word"), {0, grown});
    // With 100 more height, each direct child of the root sinks by 60, except UI_000_049, which
    // keeps its place.
    for (Node* child : root()->getChildren())
        if (child->getName() != "UI_000_049")
            moveBy(child, {0, -0.6f * grown});
}

namespace uicontroler {

bool CUIInfo::openUI(int battleId)
{
    // Stored before opening, since createUI and reloadUIData take the id from this member.
    battleId_ = battleId;
    return Screen::openUI();
}

engine::Node* CUIInfo::makeView()
{
    return UIInfo::createWithParam([this] { touchCloseBtnEvent(); });
}

bool CUIInfo::createUI()
{
    if (!showView())
        return false;
    view()->setData(battleId_);
    return true;
}

void CUIInfo::reloadUIData()
{
    if (view())
        view()->setData(battleId_);
    else
        createUI();
}

} // namespace uicontroler
