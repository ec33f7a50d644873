/*
 * Shows a head picture with frame, element, level and stars in two ways: one component finds its
 * pieces in a loaded layout, the other creates them in code at a chosen scale. The setters by id
 * look up a table record and pass its fields to the plain setters. Both remember the last element
 * shown, to avoid loading the same icon again. In the layout version, changes to the stars end in
 * layStars, which redraws them from the stored type and counts.
 */
#include "ui/widgets/UIHeadCom.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "ui/widgets/Pieces.h"

using manager::EPicType;
using manager::MyPicManager;

namespace {

constexpr const char* kStar = "UI_000_003_6.pkm";
constexpr const char* kAwakenedStar = "UI_000_013.pkm";
constexpr float kStarY = 37;

// By the number of stars, less one.
constexpr float kStarX[kMostStars][kMostStars] = {
    {69}, {62.5f, 77}, {54, 69, 85}, {46.5f, 62.5f, 77, 92.5f}, {39, 54, 69, 85, 100}};
// Lists slots in the order they turn purple. With three stars and one awakened, slot 1 at x 69
// changes first, then slots 0 and 2.
constexpr int kAwakeningOrder[kMostStars][kMostStars] = {{0}, {0, 1}, {1, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2, 4}};

/// Both return whether there is something to show. A missing picture is the picture manager's to report: the icon
/// shows all the same.
bool loadProperty(engine::Node* icon, int property)
{
    // The icon keeps its former picture when the number is out of range; the caller hides it on
    // false.
    if (property < 0 || property > 8)
        return false;
    setPicture(icon, fmt::format("UI_002_100_{}.pkm", property));
    return true;
}

bool writeLevel(engine::Text* text, int level)
{
    text->setOutline(engine::kBlack, 2);
    if (level >= 1)
        text->setText(std::to_string(level));
    // For a level below 1 the old digits stay in the text, so the caller has to use this result to
    // hide it.
    return level >= 1;
}

} // namespace

UIHeadCom::UIHeadCom() : View("GUI/UI_Shared/HeadGrid.ExportJson"), head_(find<engine::ImageView>("ScrollView/Head"))
{
    blockTouches();
    setPicture("Bg", kPlainPicture);
    find("Bg")->setScale(3.35f);
    head_->setLocalZOrder(8);
    setHead(0);
    setStepLv(1);
    text("Word")->setFontSize(26);
    setShown({"Word", "Sort"}, false);
    for (int i = 0; i < kMostStars; ++i)
        stars_[i] = hidden(find<engine::ImageView>(fmt::format("Star{}", i + 1)));
}

void UIHeadCom::setHead(int picture)
{
    setPicture(head_, EPicType::HeroHead, picture);
}

void UIHeadCom::setStepLv(int step)
{
    setPicture("Grid", EPicType::HeadFrame, step);
}

void UIHeadCom::setProperty(int property)
{
    // The exchange stores the new element and hands back the old one, so a repeat touches neither
    // picture nor visibility. An initial -1 also does nothing, which fits, as the constructor has
    // hidden the icon.
    if (std::exchange(shownProperty_, property) != property)
        setShown("Sort", loadProperty(find("Sort"), property));
}

void UIHeadCom::setLevel(int level)
{
    setShown("Word", writeLevel(text("Word"), level));
}

void UIHeadCom::setStarCount(int count)
{
    // A count that is too large leaves the former one in force. This limit also keeps the table
    // rows read by layStars within range.
    if (count <= kMostStars)
        starCount_ = count;
    layStars();
}

void UIHeadCom::setWeakupStarCount(int count)
{
    if (count <= kMostStars)
        awakenedCount_ = count;
    layStars();
}

void UIHeadCom::setStarType(EUIStarType type)
{
    starType_ = type;
    layStars();
}

void UIHeadCom::layStars()
{
    for (int i = 0; i < kMostStars; ++i)
        stars_[i]->setVisible(i < starCount_);
    // With no stars the loop is not entered, so row -1 of the tables is never read.
    for (int rank = 0; rank < starCount_; ++rank) {
        const int slot = kAwakeningOrder[starCount_ - 1][rank];
        stars_[slot]->setPosition({kStarX[starCount_ - 1][slot], kStarY});
        // More awakened stars than shown ones simply colour all the shown ones. The awakened count
        // is kept while the type is yellow and takes effect once it turns purple.
        setPicture(stars_[slot], starType_ == EUIStarType::Purple && rank < awakenedCount_ ? kAwakenedStar : kStar);
    }
}

void UIHeadCom::setHeadAndStepLv(int picture, int step, int stars)
{
    setHead(picture);
    setStepLv(step);
    setStarCount(stars);
}

void UIHeadCom::setHeadAndGrid(EUIStarType type, int picture, int step, int stars, int awakened)
{
    setStarType(type);
    setHeadAndStepLv(picture, step, stars);
    setWeakupStarCount(awakened);
}

void UIHeadCom::setHeadByHeroID(int heroId)
{
    // An unknown hero changes neither the element nor the head, as both lookups are guarded.
    setPropertyByHeroID(heroId);
    if (const auto* hero = TABLES::Hero::find(heroId))
        setHead(hero->headPicture);
}

void UIHeadCom::setPropertyByHeroID(int heroId)
{
    if (const auto* hero = TABLES::Hero::find(heroId))
        setProperty(hero->majorResist);
}

void UIHeadCom::setHeadAndStepLvByHeroID(int heroId, int step, int stars)
{
    const auto* hero = TABLES::Hero::find(heroId);
    // Unlike the other setters by hero, this one resets head, frame step and stars when there is
    // no record, so a reused cell does not keep its former hero.
    setProperty(hero ? hero->majorResist.get() : 0);
    if (hero)
        setHeadAndStepLv(hero->headPicture, step, stars);
    else
        setHeadAndStepLv(0, 1, 0);
}

void UIHeadCom::setHeadAndGridByHeroID(EUIStarType type, int heroId, int step, int stars, int awakened)
{
    setPropertyByHeroID(heroId);
    if (const auto* hero = TABLES::Hero::find(heroId))
        setHeadAndGrid(type, hero->headPicture, step, stars, awakened);
}

void UIHeadCom::levelTextAction()
{
    namespace act = engine::act;
    engine::Text* level = text("Word");
    // Starting again in the middle of a swell would take the enlarged scale as the resting one,
    // and the text would end up too big. From scale 1 it goes to 1.3 and back in 0.6 seconds.
    if (level->runningActionCount() == 0)
        level->runAction(
            act::sequence({act::scaleTo(0.3f, level->getScale() + 0.3f), act::scaleTo(0.3f, level->getScale())}));
}

void UIHeadCom::setMask(bool masked)
{
    masked_ = masked;
    head_->setColor(masked ? kMaskedTint : engine::kWhite);
}

void UIHeadCom::setIsGray(bool grey)
{
    if (!grey)
        return;
    setGrey(head_, true);
    setGrey("Grid", true);
    for (engine::Node* star : stars_)
        setGrey(star, true);
}

UIHeadComEX* UIHeadComEX::create(engine::Node* parent, EUIHeadComScaleKind kind, int zOffset)
{
    constexpr float kScales[] = {1, 0.8f, 0.7f};
    auto* head = engine::make<UIHeadComEX>();
    head->initEx(parent, zOffset);
    // Unbuilt has index 3, past the three scales, so the component stays without pictures until
    // setScaleEX is called.
    if (const auto index = static_cast<std::size_t>(kind); index < std::size(kScales))
        head->setScaleEX(kScales[index]);
    return head;
}

// Creates the pictures instead of rescaling existing ones, and must come before setters that need
// them. It is meant to run once: another call would make a second set and point the members at
// that.
void UIHeadComEX::setScaleEX(float scale)
{
    // Positions are written for the full size of 140. At scale 0.8 the centre (70, 71) becomes
    // (56, 56.8) and the content size 112.
    const auto at = [scale](float x, float y) { return engine::Vec2(x, y) * scale; };
    scale_ = scale;
    setContentSize({140 * scale, 140 * scale});

    addMyChildren(makeImage(kPlainPicture, 3.21f * scale), at(70, 71), 0)->setColor(engine::kBlack);
    head_ = addMyChildren(makeImage({}, scale), at(70, 71), 1);
    head_->setCapInsets({{0, 100}, {1, 60}});
    head_->setContentSize({100, 100});
    MyPicManager::loadToImageView(head_, EPicType::HeroHead, 1);
    grid_ = addMyChildren(makeImage({}, scale), at(70, 70), 2);
    MyPicManager::loadToImageView(grid_, EPicType::HeadFrame, 2);
    property_ = addMyChildren(makeImage("UI_002_100_1.pkm", scale), at(70, 17), 4);
    setChildVisible(property_, false);
    level_ = addMyChildren(anchored(makeOutlinedText(26, {184, 184, 184}), {0, 0.5f}), at(23, 110), 5);
    // The reference writes each new star into the array. The zero positions are placeholders that
    // setStarCount replaces below.
    for (engine::ImageView*& star : stars_)
        star = addMyChildren(makeImage(kStar, scale), {0, 0}, 6);
    setStarCount(kMostStars);
}

void UIHeadComEX::setHead(int picture)
{
    MyPicManager::loadToImageView(head_, EPicType::HeroHead, picture);
}

void UIHeadComEX::setGrid(int step)
{
    // The pointer is tested first, so a step given before the pictures exist is not recorded as
    // shown and can still be loaded later.
    if (grid_ && std::exchange(shownGrid_, step) != step)
        MyPicManager::loadToImageView(grid_, EPicType::HeadFrame, step);
}

void UIHeadComEX::setProperty(int property)
{
    if (property_ && std::exchange(shownProperty_, property) != property)
        setChildVisible(property_, loadProperty(property_, property));
}

void UIHeadComEX::setLevel(int level)
{
    // The pointer test keeps writeLevel from being given a null text.
    setChildVisible(level_, level_ && writeLevel(level_, level));
}

void UIHeadComEX::setStarCount(int count)
{
    constexpr float kMiddle = 69;
    constexpr float kPitch = 15;
    if (count > kMostStars)
        return;
    for (int i = 0; i < kMostStars; ++i) {
        setChildVisible(stars_[i], i < count);
        // Centres the row on x 69: two stars stand at 61.5 and 76.5, five run from 39 to 99, all
        // before scaling.
        setMyChildrenPosByNode(stars_[i], engine::Vec2(kMiddle + kPitch * (i - (count - 1) / 2.0f), kStarY) * scale_);
    }
}

void UIHeadComEX::setHeadAndStepLv(int picture, int step, int stars)
{
    setHead(picture);
    setGrid(step);
    setStarCount(stars);
}

void UIHeadComEX::setHeadByHeroID(int heroId)
{
    if (const auto* hero = TABLES::Hero::find(heroId)) {
        setHead(hero->headPicture);
        setProperty(hero->majorResist);
    }
}

void UIHeadComEX::setHeadAndStepLvByID(EHeadComType type, int id, int step, int stars)
{
    // Generic, so that one body serves both tables; a record needs only the majorResist and
    // headPicture fields.
    const auto show = [&](const auto* record) {
        if (!record)
            return;
        setProperty(record->majorResist);
        setHeadAndStepLv(record->headPicture, step, stars);
    };
    switch (type) {
    case EHeadComType::Hero: return show(TABLES::Hero::find(id));
    case EHeadComType::Npc: return show(TABLES::NPC::find(id));
    }
    // Reached only with a type outside the two enumerators, because both cases return, even when
    // the id is unknown.
    setGrid(step);
    setStarCount(stars);
}

void UIHeadComEX::setMask(bool masked)
{
    masked_ = masked;
    if (head_)
        head_->setColor(masked ? kMaskedTint : engine::kWhite);
}

void UIHeadComEX::setIsGray(bool grey)
{
    setGrey(head_, grey);
    setGrey(grid_, grey);
    for (engine::Node* star : stars_)
        setGrey(star, grey);
}

void UIHeadComEX::setColor(engine::Color color)
{
    // Stars, level and black backing keep their colours. On the head this replaces the mask's
    // tint, while isMask still answers as before.
    for (engine::Node* picture : {head_, property_, grid_})
        if (picture)
            picture->setColor(color);
}

void UIHeadComEX::setTouchEvent(engine::Widget::TouchHandler handler)
{
    if (!head_)
        return;
    // The tag is copied at this moment, so the component's own tag has to be set before this call.
    head_->setTag(getTag());
    head_->setTouchEnabled(true);
    head_->addTouchEventListener(std::move(handler));
}
