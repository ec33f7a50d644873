// MainMenu: the two posters of a new player's first day, and the newbie guide's steps in the town.

#include "shell/town/MainMenu.h"

#include "data/player/Player.h"
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ReturnBaseCUI.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

namespace {

struct Poster {
    int newbieStep;
    u16 seenFlag;
    const char* picture;
};

constexpr Poster kPosters[] = {{642, 718, "GUI/UI_EventPoster/UI_063_102.pkm"},
                               {648, 717, "GUI/UI_EventPoster/UI_063_101.pkm"}};

struct GuideStop {
    int step;
    Building building;
    float scroll;
    bool opens;   // a tap on the target enters the building
    u16 doneFlag; // set on that tap, or at once for a step that only points
};

// In the order in which the guide is asked to start them.
constexpr GuideStop kGuideStops[] = {
    {4, Building::SummonHall, 0, true, 0},           {7, Building::SummonHall, 0, true, 0},
    {9, Building::BattleGate, 0, true, 0},           {27, Building::BattleGate, 0, true, 0},
    {107, Building::BattleGate, 0, false, 648},      {51, Building::Arena, 0, true, 665},
    {55, Building::TimeHole, 0, false, 667},         {56, Building::EquipMagic, -500, false, 668},
    {57, Building::HeroTrial, -450, false, 669},     {58, Building::Crusade, -750, false, 670},
    {59, Building::PeakShop, 0, false, 671},         {74, Building::GnomeShop, -800, false, 676},
    {75, Building::BlackMarket, -800, false, 677},   {108, Building::Arena, 0, true, 665},
    {60, Building::SoulStoneShop, -350, false, 672}, // the town never starts this one
};

// The plates of these steps stand on layer 3, which follows the scroll only once the scroll node has placed its
// layers. The first time in the run of the program such a step only scrolls; later it waits while the layer has not
// moved, ten frames at most in the run of the program, so that the guide never points where the plate was.
constexpr int kMostLayerWaits = 10;
struct LayerWait {
    int step;
    bool scrolled = false;
    int waitsLeft = kMostLayerWaits;
};
LayerWait layerWaits[] = {{57}, {74}};
constexpr int kPlatesLayer = 3;

void setFlag(u16 flag)
{
    if (flag != 0)
        BATCH_COMMAND(RequestSetSpecFlag, flag, true);
}

} // namespace

void MainMenu::setOnActive()
{
    if (posterShown_ || showDuePoster())
        return;
    std::array<int, std::size(kGuideStops) - 1> steps{};
    std::transform(kGuideStops, kGuideStops + steps.size(), steps.begin(), std::mem_fn(&GuideStop::step));
    uicontroler::guide().activeNewbieGuide(steps);
    serveGuideStep(uicontroler::guide().getWaitForSetNewbieGuideType());
}

bool MainMenu::showDuePoster()
{
    namespace act = engine::act;
    const Player& player = GameObjs::player();
    const auto* poster = std::ranges::find(kPosters, player.GetNewbieGuideStep(), &Poster::newbieStep);
    if (poster == std::end(kPosters) || player.GetGameFlag(poster->seenFlag) ||
        !postersMade_.insert(poster->seenFlag).second)
        return false;
    setFlag(poster->seenFlag);

    // Without its picture a poster could not be touched away.
    const std::string file = I18NUtils::appendI18nPath(poster->picture);
    if (!engine::files::exists(file))
        return false;
    auto* picture =
        addAt(this, anchored(engine::ImageView::create(file, engine::PictureSource::File), {0, 0}), {0, 0}, 2000);
    picture->setScale(1.43f);
    picture->setOpacity(0);
    picture->runAction(act::sequence({act::delay(0.35f), act::fadeIn(0.3f)}));
    onTap(picture, [this, picture] {
        picture->removeFromParent();
        posterShown_ = false;
    });
    return posterShown_ = true;
}

void MainMenu::serveGuideStep(int step)
{
    const auto* stop = std::ranges::find(kGuideStops, step, &GuideStop::step);
    if (stop == std::end(kGuideStops))
        return;
    if (auto* wait = std::ranges::find(layerWaits, step, &LayerWait::step); wait != std::end(layerWaits)) {
        if (!std::exchange(wait->scrolled, true))
            return setNodePosition(stop->scroll);
        if (layers_[kPlatesLayer - 1]->getPositionY() == kLayerOffset.y && wait->waitsLeft > 0) {
            --wait->waitsLeft;
            return;
        }
    }
    setNodePosition(stop->scroll);

    // The soul stone shop's plate may be hidden.
    const auto index = static_cast<int>(stop->building);
    engine::Node* target = stop->building == Building::SoulStoneShop ? tapAreas_[index].node : plates_[index].picture;
    uicommon::UICommon::pointGuideAt(target, [stop](engine::TouchPhase phase) {
        if (phase != engine::TouchPhase::Ended || !stop->opens)
            return;
        planOf(stop->building).openScreen();
        if (stop->doneFlag == 0)
            AudioManager::getInstance()->playEffsound_ui_click();
        setFlag(stop->doneFlag);
    });
    if (!stop->opens)
        setFlag(stop->doneFlag);

    if (auto* notice = dynamic_cast<uicontroler::ReturnBaseCUI*>(uicontroler::ViewOwner::of(eUIName::NoticeInfo)))
        notice->closeUI();
    setRollLock(true);
}
