/*
 * Shows one hero's head, level and experience bar over a list of item rows, and turns presses on
 * those rows into uses. Touches go through touchUseBtn and a repeating timer through useItem; both
 * end in useOnce, which asks the use handler. The panel works out no outcome itself: setData
 * brings in the new level, experience and counts and redraws them. The two sides share state, as
 * useOnce reads the bar that setData filled, and setData stops the repeat when the held item runs
 * out.
 */
#include "screens/hero/growth/UIHeroExpLvUp.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemComEX.h"
#include "ui/widgets/UILvUpCom.h"

namespace {

namespace act = engine::act;

constexpr Caption kCaptions[] = {{"Word_1", 395}, {"Word_2", 32}, {"Word_6", 354}};
enum Word { kFeedPrefix = 396, kFeedSuffix = 40045, kRowFirstHint = 24094, kUse = 3 };

constexpr float kRowHeight = 160;
constexpr float kListHeight = kRowHeight * UIHeroExpLvUp::kItemCount;
constexpr float kRepeatSeconds = 0.2f;
constexpr float kHoldBeforeRepeat = 0.8f;
constexpr std::string_view kRepeatTimer = "useItem";

} // namespace

UIHeroExpLvUp::UIHeroExpLvUp(Handlers handlers)
    : View("GUI/UI_HeroList/HeroEXPLVUP.ExportJson"), handlers_(std::move(handlers)),
      bar_(find<engine::LoadingBar>("Bar_018_01"))
{
    setCaptions(kCaptions);
    setText("Word_3", ToWordString(kFeedPrefix) + ToWordString(kFeedSuffix));
    loadPictures({"UI_000_049", "Frame_100", "Button_038", "Bar_018_00", "Frame_101_1", "Frame_101_2"});
    setPicture(bar_, "Bar_018_01.pkm");
    onTap("UI_000_049", handlers_.close);
    swallowTouches("Frame_100");
    onTap(button("Button_038"), handlers_.close);

    head_ = UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, 5);
    head_->setScaleEX(0.7f);
    head_->setPosition({71, 784});
    flourish_ = addAt(root(), UILvUpCom::create(), head_->getPosition() + engine::Vec2(-5, 8), 500);
    flourish_->setScale(0.7f);
    flourish_->stop();
    flourish_->setVisible(false);
    flourish_->setCascadeOpacity(true);

    engine::Node* level = find("Word_2");
    find("Word_4")->setPosition(level->getPosition() + engine::Vec2(level->getContentSize().width + 4, 0));
    engine::Node* label = find("Word_6");
    // The bar starts 3 beyond the label's end, and half its width is added to reach its middle. A
    // label at x 100 that is 60 wide, with a bar 200 wide, gives 100 + 60 + 100 + 3 = 263.
    const engine::Vec2 barAt =
        label->getPosition() +
        engine::Vec2(label->getContentSize().width + find("Bar_018_00")->getContentSize().width / 2 + 3, 0);
    for (const char* part : {"Word_5", "Bar_018_01", "Bar_018_00"})
        find(part)->setPosition(barAt);

    auto* list = find<engine::ScrollView>("ScrollView");
    list->setTouchEnabled(true);
    list->setClippingEnabled(true);
    list->setInnerContainerSize({list->getContentSize().width, kListHeight});
    for (int row = 0; row < kItemCount; ++row)
        addRow(row);
}

void UIHeroExpLvUp::addRow(int row)
{
    const int itemId = kFirstItem + row;
    const auto* item = TABLES::Item::find(itemId);
    // An item missing from the table leaves its slots in buttons_ and items_ null, and setData
    // passes over such a row.
    if (!item)
        return;
    auto* list = find<engine::ScrollView>("ScrollView");
    Panel cell = Panel::load("GUI/UI_HeroList/HeroEXPLVUP_com.ExportJson", list->getInnerContainer());
    // Heights count from the bottom, so the first row stands highest: with four rows of 160, row 0
    // is at 480 and row 3 at 0.
    cell.root()->setPosition({0, kListHeight - kRowHeight * (row + 1)});
    cell.root()->setName(fmt::format("HeroEXPLVUP_com{}", itemId));

    buttons_[row] = cell.find<engine::Button>("FrameBtn_054");
    setPicture(buttons_[row], "FrameBtn_054.pkm");
    cell.onTouchPhase(buttons_[row], [this, itemId](engine::TouchPhase phase) { touchUseBtn(phase, itemId); });

    UIItemComEX* icon = items_[row] = UIItemComEX::create(cell.root(), EUIItemScaleKind::Unbuilt, 3);
    icon->setScaleEX(0.7f);
    icon->setPosition({23, 31});
    icon->setByItemID(itemId);
    icon->setBtnAndWordVisible(false, true);

    cell.setWord("Word_1", item->nameWord);
    cell.setWord("Word_2", kRowFirstHint + row + 1);
    cell.setShown("Word_4", false);
    cell.setWord("Word_5", kUse);
    cell.setPicture("Frame_050", "Frame_050_1.pkm");
    cell.loadPictures({"Frame_037_1"});
}

void UIHeroExpLvUp::setData(int heroId, int step, int star, int level, int exp, const Counts& counts)
{
    // Forgetting the level on a change of hero keeps the difference between two heroes' levels
    // from being shown as a level gained.
    if (heroId != shownHeroId_ && shownHeroId_ > 0)
        shownLevel_ = 0;
    shownHeroId_ = heroId;
    if (level != shownLevel_ && shownLevel_ > 0)
        playFlourish(static_cast<int>(UILvUpCom::ELvUpActionType::Appear));
    // Stored only after the comparison above, and before the table lookup, so a level without a
    // table entry is remembered too although nothing below is redrawn.
    shownLevel_ = level;

    const auto* need = TABLES::Exp::find(level);
    if (!need)
        return;
    // At least 1, so that a table value of 0 cannot cause a division by zero; the text still shows
    // the table's own figure. With 50 of 200 the bar stands at 25, and experience beyond the need
    // stays at 100.
    const int needed = std::max<int>(need->heroExp, 1);
    head_->setHeadAndStepLvByHeroID(heroId, step, star);
    setNumber("Word_4", level);
    setText("Word_5", fmt::format("{}/{}", exp, need->heroExp.get()));
    bar_->setPercent(std::clamp(exp * 100.0f / needed, 0.0f, 100.0f));

    for (int row = 0; row < kItemCount; ++row) {
        if (!buttons_[row])
            continue;
        items_[row]->setNumAndAmount(0, counts[row]);
        setAvailable(buttons_[row], counts[row] > 0);
        // A finger still resting on the button would otherwise go on asking for an item whose
        // stock is gone.
        if (heldItemId_ == kFirstItem + row && counts[row] <= 0)
            timers().cancel(kRepeatTimer);
    }
}

void UIHeroExpLvUp::playFlourish(int clip)
{
    // An earlier fade still running would hide the new flourish, and a finished one has left the
    // opacity at 0, so both are reset before the clip starts.
    flourish_->stopAllActions();
    flourish_->setVisible(true);
    flourish_->setOpacity(255);
    flourish_->runAction(act::sequence({act::call([this, clip] { flourish_->play(UILvUpCom::ELvUpActionType{clip}); }),
                                        act::delay(0.6f), act::fadeOut(0.3f)}));
}

void UIHeroExpLvUp::useOnce(int itemId)
{
    // The bar is read after the refusal, and a refusal for another reason, with the bar not full,
    // shows nothing.
    if (!handlers_.use(itemId) && bar_->getPercent() >= 100)
        playFlourish(static_cast<int>(UILvUpCom::ELvUpActionType::ExpMax));
}

void UIHeroExpLvUp::touchUseBtn(engine::TouchPhase phase, int itemId)
{
    switch (phase) {
    case engine::TouchPhase::Began:
        // The timer starts with the press, but its ticks make no use until heldTime_ has passed
        // the threshold, so a short tap yields just the one use made on release.
        heldTime_ = 0;
        heldItemId_ = itemId;
        timers().every(kRepeatTimer, kRepeatSeconds, [this](float seconds) { useItem(seconds); });
        break;
    case engine::TouchPhase::Ended:
        timers().cancel(kRepeatTimer);
        useOnce(itemId);
        break;
    // A cancelled touch ends the repeat without making the use that a release makes.
    case engine::TouchPhase::Cancelled: timers().cancel(kRepeatTimer); break;
    case engine::TouchPhase::Moved: break;
    }
}

void UIHeroExpLvUp::useItem(float seconds)
{
    // Ticks come every 0.2 seconds and add up here. The sum must exceed 0.8, so the repeated uses
    // begin about a second into the press and then follow at the timer's pace.
    heldTime_ += seconds;
    if (heldTime_ > kHoldBeforeRepeat)
        useOnce(heldItemId_);
}
