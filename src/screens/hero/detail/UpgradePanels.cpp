/*
 * Builds the two panels that show the result of a new star and of a new step. The common base
 * loads the layout, blocks the touches, ties both ways of closing to the owner's callback and
 * registers the screen; each derived constructor then fills in its own numbers and heads. These
 * are read once, from a hero who must already have the new star or step, and the values from
 * before are worked out or passed in. A panel does not remove itself: the callback has to do that.
 */
#include "screens/hero/detail/UpgradePanels.h"

#include "data/hero/Hero.h"
#include "data/tables/Tables.h"
#include "screens/hero/skill/UISkillCom.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

enum class Word { MaxHp = 355, BattlePower = 356, NewSkill = 357 };

constexpr int kCloseStepUpStep = 104;

constexpr struct {
    // Growth is stored in tenths: 25 stands for 2.5 a level.
    u8 TABLES::StarGrowth::*tenths;
    WordId label;
    WordId gain;
    float y;
} kGrowths[] = {{&TABLES::StarGrowth::strength, 305, 40014, 557},
                {&TABLES::StarGrowth::intelligence, 306, 40015, 501},
                {&TABLES::StarGrowth::agility, 307, 40016, 446}};

/// To one decimal, a half rounded up.
std::string getRoundFloat(float x)
{
    // 2.25 becomes 22.5, then 23, and prints as "2.3". This holds for values from zero up, since
    // `trunc` cuts towards zero.
    return fmt::format("{:.1f}", std::trunc(x * 10 + 0.5f) / 10);
}

} // namespace

// Each panel reads its layout from the file, not from the layout cache, since each is built once for one result.
UpgradePanel::UpgradePanel(std::string_view layoutFile, eUIName screen, std::function<void()> closed)
    : View(layoutFile, Reading::Fresh)
{
    blockTouches();
    setPicture("Frame_009", "Frame_100.pkm");
    // The callback is copied here and moved on the next line; in the other order this tap would
    // get an empty one.
    onTap(image("UI_000_049"), closed);
    onTap(button("Button_038"), std::move(closed));
    playAnimation("Arrow");

    const Panel light = Panel::load("GUI/UI_TeamLvUp/Light.ExportJson", find("Light"));
    light.loadPictures({"UI_000_047", "UI_000_048"});
    light.playAnimation("Appear");
    light.playAnimation("Loop");
    registerAs(screen);
}

UIHeroInfo_Evolution::UIHeroInfo_Evolution(const Hero& hero, std::function<void()> closed)
    : UpgradePanel("GUI/UI_TeamLvUp/EvolutionSuccess.ExportJson", eUIName::HeroInfo_Evolution, std::move(closed))
{
    loadPictures({"Frame_101_1", "Frame_101_2", "Frame_101_3", "UI_000_094_1", "UI_000_094_2", "UI_000_094_3",
                  "UI_000_094_4", "UI_037_007"});
    const int star = hero.GetStarLv();
    const auto* stars = TABLES::HeroStar::find(hero.GetID());
    // Keeps the indices `star - 1` and `star - 2` below within the table. The panel then stays
    // without numbers but can be closed, as the base has already tied its buttons.
    if (!stars || star < 1 || star > kMaxHeroStar)
        return;

    for (int row = 0; const auto& growth : kGrowths) {
        // Star 0 grows by nothing.
        const float before = star > 1 ? stars->growth[star - 2].*growth.tenths / 10.0f : 0;
        // The table starts at star 1: for star 3 this is `growth[2]`, and the value before it
        // `growth[1]`.
        const float after = stars->growth[star - 1].*growth.tenths / 10.0f;
        // Growth counts from level 2 on, so a hero at level 1 gains nothing yet. At level 21,
        // going from 2.5 to 3.2 gives 64 - 50, shown as "+14.0".
        const int levels = hero.GetLv() - 1;
        setWord(fmt::format("Word_{}", 3 * row + 1), growth.label);
        setText(fmt::format("Word_{}", 3 * row + 2), getRoundFloat(before));
        setText(fmt::format("Word_{}", 3 * row + 3), getRoundFloat(after));
        // The rows fill Word_1 to Word_9 in threes, and the gains Word_10 to Word_12. `row` grows
        // here, so the names that use it must be built above.
        engine::Text* gain = anchored(text(fmt::format("Word_{}", 10 + row++)), {0, 0.5f});
        gain->setText(ToWordString(growth.gain) + "+" + getRoundFloat(after * levels - before * levels));
        gain->setPosition({418, growth.y});
    }
    // The same hero twice, with the old star on the left and the new one on the right; the step is
    // the present one in both.
    for (const auto& [x, shownStar] : {std::pair{185.0f, star - 1}, {367.0f, star}}) {
        UIHeadComEX* head = UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, 6);
        head->setScaleEX(0.8f);
        head->setPosition({x, 620});
        head->setHeadAndStepLvByHeroID(hero.GetID(), hero.GetStepLv(), shownStar);
    }
}

UIStepUp::UIStepUp(const Hero& hero, Change maxHp, Change battlePower, int skillId, std::function<void()> closed)
    : UpgradePanel("GUI/UI_TeamLvUp/QualityUp.ExportJson", eUIName::StepUp, std::move(closed))
{
    loadPictures({"Frame_101_1", "UI_000_049", "UI_037_006"});
    const Panel numbers = panel("Panel");
    numbers.loadPictures({"UI_000_094_1", "UI_000_094_2", "UI_000_094_3"});
    numbers.setCaptions({{"Word_1", Word::MaxHp}, {"Word_4", Word::BattlePower}});
    numbers.setNumber("Word_2", maxHp.before);
    numbers.setNumber("Word_3", maxHp.after);
    numbers.setNumber("Word_5", battlePower.before);
    numbers.setNumber("Word_6", battlePower.after);
    // Here the star is the same in both heads and the step differs by one.
    for (const auto& [grid, step] : {std::pair{"HeadGrid_1", hero.GetStepLv() - 1}, {"HeadGrid_2", +hero.GetStepLv()}})
        addAt(numbers.find(grid), UIHeadCom::create(), {0, 0})
            ->setHeadAndGridByHeroID(EUIStarType::Yellow, hero.GetID(), step, hero.GetStarLv(), 0);

    const auto* skill = TABLES::SkillData::find(skillId);
    // Without a new skill its line is hidden, and the numbers are placed at 440 instead of 516.
    numbers.root()->setPosition({124, skill ? 516.0f : 440.0f});
    setShown({"Word_7", "SkillGrid", "Frame_101_1"}, skill != nullptr);
    if (skill) {
        setText("Word_7", ToWordString(Word::NewSkill) + ToWordString(skill->nameWord));
        addAt(find("SkillGrid"), UISkillCom::create(), {0, 0}, 6)->setSkillBySkillID(skillId);
    }

    // The pointer is set only while the guide waits for this very step; touches on it are passed
    // on to the close button.
    if (engine::Widget* close = find("Button_038");
        uicontroler::guide().getWaitForSetNewbieGuideType() == kCloseStepUpStep)
        uicommon::UICommon::pointGuideAt(
            close, [close](engine::TouchPhase phase) { uicommon::UICommon::relayGuideTouch(close, phase); });
}
