/*
 * Shows the owned heroes as a grid of heads and reports the one that is tapped. The controller
 * stores the opening's options, builds the hero list from them and hands it to a new view. The
 * view then adds one head per timer tick, and the ticks left over ask the server for a flag. A tap
 * goes from the view through its handlers to HeroSelected, which runs the caller's callback and
 * then closes the picker. Closing destroys the view, so list and timer progress start afresh next
 * time.
 */
#include "screens/item/magic/CUIEquipMagicSelectHero.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

enum class Word { Title = 201 };

constexpr int kColumns = 4;
constexpr float kPitch = 125;
constexpr float kListHeight = 639;
constexpr engine::Size kListSize{520, kListHeight};
constexpr engine::Vec2 kListCorner{8, 7};
constexpr float kHeadScale = 0.85f;

// While the guide waits on this step, an Exploration picker has the guide point at its first head.
constexpr int kHeadGuideStep = 72;
constexpr u16 kPickerSeenFlag = 675;

} // namespace

UIEquipMagicSelectHero::UIEquipMagicSelectHero(std::vector<SelectHeroListData> heroes, Handlers handlers)
    : View("GUI/UI_Shared/FrameInfo_8.ExportJson"), handlers_(std::move(handlers)), heroes_(std::move(heroes))
{
    blockTouches();
    root()->setTouchEnabled(true);
    onTap(button("Button_038"), [this] { ExitBtnTouchEvent(); });
    swallowTouches(image("UI_000_049"));
    swallowTouches(image("Frame_008"));
    engine::Widget* frame = swallowTouches(image("Frame_101"));

    scroll_ = addAt(frame, anchored(engine::ScrollView::create(), {0, 0}), kListCorner, 5);
    scroll_->setContentSize(kListSize);
    scroll_->setTouchEnabled(true);
    scroll_->setBounceEnabled(false);
    scroll_->setClippingEnabled(true);
    // Must come before the first head is placed, because head positions are measured from the
    // inner height set here.
    setScrollViewHeight(static_cast<int>(heroes_.size()));

    setWord("Word_1", Word::Title);
    // Adding one head per tick spreads the cost of a long list over time. The count leaves at
    // least one tick beyond the heads: with 5 heroes, five ticks place heads and what follows
    // reaches the flag request in addHeroComTimer.
    timers().start("addHeroComTimer", {.interval = 0.01f, .repeats = static_cast<int>(heroes_.size()) + 1},
                   [this] { addHeroComTimer(); });
}

// A partly filled row counts as a whole one, and the result never falls below the visible height.
// For 9 heroes, 3 rows need 395, so 639 is used; for 21 heroes, 6 rows give 770 and the list
// scrolls.
float UIEquipMagicSelectHero::innerHeightFor(int heroes)
{
    const int rows = heroes / kColumns + (heroes % kColumns != 0 ? 1 : 0);
    return std::max(rows * kPitch + 20, kListHeight);
}

// The y axis points up, so rows are counted down from the inner height. Index 5 in a height of 639
// is column 1, row 1, and lands at 135, 379. With 21 heroes in 770, the last head sits at y 10,
// just above the bottom edge.
engine::Vec2 UIEquipMagicSelectHero::headPosition(int index, float innerHeight)
{
    return {(index % kColumns) * kPitch + 10, innerHeight - (index / kColumns) * kPitch - 135};
}

void UIEquipMagicSelectHero::setScrollViewHeight(int count)
{
    innerHeight_ = innerHeightFor(count);
    scroll_->setInnerContainerSize({kListSize.width, innerHeight_});
    scroll_->jumpToTop();
}

void UIEquipMagicSelectHero::setHeroComPosition(engine::Node* head, int index)
{
    head->setPosition(headPosition(index, innerHeight_));
}

void UIEquipMagicSelectHero::addHeroComTimer()
{
    if (placed_ < heroes_.size()) {
        const SelectHeroListData& hero = heroes_[placed_];
        UIHeadComEX* head = UIHeadComEX::create(scroll_, EUIHeadComScaleKind::Unbuilt, 1);
        // The tag carries the hero id, which the tap handler reads back from the sender.
        head->setTag(hero.heroId);
        head->setScaleEX(kHeadScale);
        head->setHeadAndStepLvByHeroID(hero.heroId, handlers_.stepOf(hero.heroId), handlers_.starOf(hero.heroId));
        head->setName(fmt::format("Hero{}", hero.heroId));
        // A taken hero is greyed and gets no touch handler, so tapping its head chooses nothing.
        if (hero.taken)
            head->setIsGray(true);
        else {
            head->setColor(engine::kWhite);
            head->setTouchEvent([this](engine::Widget* sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended)
                    HeroBtnTouchEvent(sender->getTag());
            });
        }
        // Uses the index before the increment below, so the first head takes place 0.
        setHeroComPosition(head, static_cast<int>(placed_));
        if (placed_++ == 0)
            firstHead_ = head;

        // Waits for the last head, so the guide does not point into a half-built list. The
        // callback type is read only now, which lets a caller set it right after opening the
        // picker.
        if (callbackType_ == ECallbackUIType::Exploration && placed_ == heroes_.size() && firstHead_ &&
            uicontroler::guide().getWaitForSetNewbieGuideType() == kHeadGuideStep) {
            const int firstHero = firstHead_->getTag();
            uicommon::UICommon::pointGuideAt(firstHead_, [this, firstHero](engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended)
                    HeroBtnTouchEvent(firstHero);
            });
        }
        // Keeps ticks that place a head away from the flag request below.
        return;
    }
    // Each tick after the last head asks for the flag while the server has not yet set it.
    if (!GameObjs::player().GetGameFlag(kPickerSeenFlag))
        BATCH_COMMAND(RequestSetSpecFlag, kPickerSeenFlag, true);
}

namespace uicontroler {

bool CUIEquipMagicSelectHero::openUI(ESelectUIType type, int minimumStep)
{
    // Stored before the opening because getHeroIDList reads both while the view is being made.
    type_ = type;
    minimumStep_ = minimumStep;
    return Screen::openUI();
}

void CUIEquipMagicSelectHero::SetHeroSelectedCallBack(UIEquipMagicSelectHero::ECallbackUIType type,
                                                      std::function<void(int heroId)> chosen)
{
    chosen_ = std::move(chosen);
    callbackType_ = type;
    // A view that already exists is told at once; a later one gets the type from makeView.
    if (view())
        view()->setCallbackType(type);
}

std::vector<UIEquipMagicSelectHero::SelectHeroListData> CUIEquipMagicSelectHero::getHeroIDList() const
{
    std::vector<UIEquipMagicSelectHero::SelectHeroListData> heroes;
    for (const auto& record : TABLES::Hero::all()) {
        const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(record.id);
        // Heroes not owned or below the minimum step are left out entirely, unlike taken ones,
        // which stay in the list. With a minimum of 3, a hero at step 2 does not appear.
        if (!hero || hero->GetStepLv() < minimumStep_)
            continue;
        // The type is tested first, so a filter left over from an earlier opener has no effect
        // under All.
        const bool taken = type_ == ESelectUIType::Filtered && filter && filter(record.id);
        heroes.push_back({record.id, taken});
    }
    return heroes;
}

engine::Node* CUIEquipMagicSelectHero::makeView()
{
    const auto heroOf = [](int heroId) { return GameObjs::GetPlayerInfoMgr().GetHero(heroId); };
    auto* made = engine::make<UIEquipMagicSelectHero>(
        getHeroIDList(),
        UIEquipMagicSelectHero::Handlers{
            .exit = [this] { GoToExit(); },
            .chosen = [this](int heroId) { HeroSelected(heroId); },
            .stepOf = [heroOf](int heroId) { return heroOf(heroId) ? heroOf(heroId)->GetStepLv() : 0; },
            .starOf = [heroOf](int heroId) { return heroOf(heroId) ? heroOf(heroId)->GetStarLv() : 0; },
        });
    made->setCallbackType(callbackType_);
    return made;
}

void CUIEquipMagicSelectHero::HeroSelected(int heroId)
{
    // The callback is kept after use and serves later openings until another replaces it.
    if (chosen_)
        chosen_(heroId);
    closeUI();
}

void CUIEquipMagicSelectHero::closeUI()
{
    if (!view())
        return;
    destroyUI();
    Screen::closeUI();
}

} // namespace uicontroler
