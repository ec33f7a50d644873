/*
 * Carries a soul-stone summon through its steps: the choice among heroes of one stone, the request
 * itself and the welcome for the hero gained. Both screens keep the id given to openUI in heroId_,
 * and reloadUIData builds the content from it, so it is stored before Screen::openUI runs. The
 * rows of the choice send through requestHeroSummon, which checks the hero before anything goes
 * out.
 */
#include "screens/hero/list/CUIHeroList_Summon.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/ResistWords.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/hero/list/HeroListCells.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

using engine::Vec2;

namespace {

enum class Word { Ok = 116, Summon = 302, ChoiceTitle = 398, ChoiceHint = 399, Element = 400 };

constexpr float kRowHeight = 160;

// Word 0 means that the element has no name, and the fixed text stands in for it.
std::string elementName(int element)
{
    const WordId word = resistWord(element);
    return word.value() != 0 ? ToWordString(word) : "Wrong Property";
}

} // namespace

// The id travels as 16 bits, so hero ids have to stay within 65535. True means that the request
// was sent, not that the hero has already joined.
bool requestHeroSummon(int heroId)
{
    if (GameObjs::player().HeroSummonCheck(static_cast<u16>(heroId)) != StoneSummonResult::Ok)
        return false;
    SEND_COMMAND(RequestHeroSummon, static_cast<u16>(heroId));
    return true;
}

class UIHeroList_PropSummon final : public View {
public:
    explicit UIHeroList_PropSummon(std::function<void()> closed) : View("GUI/UI_HeroList/PropertySummon.ExportJson")
    {
        loadPictures({"UI_000_049", "Button_038", "Frame_100", "Frame_101_1", "Frame_101_2"});
        setCaptions({{"Word_1", Word::ChoiceTitle}, {"Word_2", Word::ChoiceHint}});
        // The handler is copied here and moved on the next line. In the other order this picture
        // would receive what the move had left behind.
        onTap(image("UI_000_049"), closed);
        onTap(button("Button_038"), std::move(closed));
    }

    // Old rows are removed first, so the list can be filled again. The ids have to exist in the
    // hero table, as those from heroesOfSameStone do.
    void resetData(const std::vector<int>& heroIds)
    {
        auto* list = find<engine::ScrollView>("ScrollView");
        const engine::Size frame = list->getContentSize();
        // y starts at the top and drops by one row before each placing. In a frame 400 high, two
        // rows need 320, so y starts at 400 and they stand at 240 and 80; three rows need 480 and
        // stand at 320, 160 and 0.
        float y = std::max(frame.height, kRowHeight * heroIds.size());
        list->getInnerContainer()->removeAllChildren();
        list->setInnerContainerSize({frame.width, y});
        list->setTouchEnabled(heroIds.size() > 2);
        list->jumpToTop();
        for (const int heroId : heroIds)
            addAt(list, makeRow(*TABLES::Hero::find(heroId)), {0, y -= kRowHeight});
    }

private:
    static engine::Widget* makeRow(const TABLES::THeroType& hero)
    {
        const Panel row = Panel::load("GUI/UI_HeroList/PropertySummon_com.ExportJson");
        manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), 50, 1);
        row.loadPictures({"Frame_037_1", "FrameBtn_054"});
        row.setCaptions({{"Word_1", hero.nameWord}, {"Word_2", Word::Element}, {"Word_5", Word::Summon}});
        // The id is copied into the handler. The result is ignored, so a refused request passes
        // silently, and the tap itself does not close the choice.
        row.onTap(row.button("FrameBtn_054"), [id = int{hero.id}] { requestHeroSummon(id); });
        UIHeadComEX::create(row.find("HeadGrid"), EUIHeadComScaleKind::Normal, 1)
            ->setHeadAndStepLvByHeroID(hero.id, 1, TABLES::HeroStar::find(hero.id)->initialStar);

        // Measured after the captions are set, because the icon and the element's name follow the
        // width of this text. With the label at x 100 and 60 wide, the icon stands at 179 and the
        // name at 200.
        const engine::Text* label = row.text("Word_2");
        const Vec2 icon = label->getPosition() + Vec2(label->getContentSize().width + 19, 0);
        row.setPicture("Property", elementPicture(hero.majorResist));
        row.find("Property")->setPosition(icon);
        row.find("Property")->setScale(0.9f);
        row.setText("Word_4", elementName(hero.majorResist));
        row.find("Word_4")->setPosition(icon + Vec2(21, 0));
        return row.root();
    }
};

class UIHeroList_Summon final : public View {
public:
    explicit UIHeroList_Summon(std::function<void()> confirmed)
        : View("GUI/UI_HeroListSummon/HeroList_Summon.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_000_049", "UI_000_047_1", "UI_000_047_2", "UI_000_048_1", "UI_000_048_2", "UI_016_043"});
        setPicture("UI_016_039", "Frame_106.pkm");
        setPicture(onTap("FrameBtn_056", std::move(confirmed)), "FrameBtn_054.pkm");
        setWord("Word_2", Word::Ok);
    }

    // When the hero is unknown or its figure cannot be built, the view stays as it was, with the
    // previous figure.
    void resetHeroID(int heroId)
    {
        const auto* hero = TABLES::Hero::find(heroId);
        Role* figure = hero ? Role::createWithRoleID(heroId, GameConst::EActor::Hero) : nullptr;
        if (!figure)
            return;
        // The old figure goes before the new one takes the name, so that the name stands for a
        // single child.
        if (Node* previous = root()->getChildByName("role"))
            previous->removeFromParent();
        addAt(root(), figure, {320, 520}, 5)->setName("role");
        figure->setScale(1.7f);
        figure->getSpineAnim()->setToSetupPose();
        // The idle loop is queued behind the win animation on the same track and starts once that
        // has played. Setting it directly would replace the win animation.
        figure->getSpineAnim()->setAnimation(0, Role::ANIM_WIN, false);
        figure->getSpineAnim()->addAnimation(0, Role::ANIM_IDLE, true);

        setWord("Word_1", hero->nameWord);
        playAnimation("Appear");
        playAnimation("Loop");
        AudioManager::getInstance()->playHeroVoice(hero->voice);
    }
};

namespace uicontroler {

bool CUIHeroList_PropSummon::openUI(int heroId)
{
    heroId_ = heroId;
    return Screen::openUI();
}

engine::Node* CUIHeroList_PropSummon::makeView()
{
    return engine::make<UIHeroList_PropSummon>([this] { closeUI(); });
}

// The choice is worked out anew on each reload, so a hero that has become owned drops out.
void CUIHeroList_PropSummon::reloadUIData()
{
    view()->resetData(heroesOfSameStone(heroId_));
}

// closed_ is replaced on each opening, even by an empty function, so a callback from an earlier
// opening is not run for this one.
bool CUIHeroList_Summon::openUI(int heroId, std::function<void()> closed)
{
    AudioManager::getInstance()->playEffsound_hero_sum();
    heroId_ = heroId;
    closed_ = std::move(closed);
    return Screen::openUI();
}

engine::Node* CUIHeroList_Summon::makeView()
{
    return engine::make<UIHeroList_Summon>([this] { onTouchOKBtn(); });
}

void CUIHeroList_Summon::reloadUIData()
{
    view()->resetHeroID(heroId_);
}

void CUIHeroList_Summon::onTouchOKBtn()
{
    closeUI();
    // A copy is called, because the callback may open this screen again and so assign closed_
    // while it is still running. A callback takes the place of the hero's page.
    if (closed_)
        return std::function(closed_)();
    CUIHeroInfo::getInstance()->openUI(heroId_);
    CUIHeroInfo::getInstance()->setAfterSummonFlag(true);
}

} // namespace uicontroler
