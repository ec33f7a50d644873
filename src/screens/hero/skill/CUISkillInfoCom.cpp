#include "screens/hero/skill/CUISkillInfoCom.h"

#include "data/tables/Tables.h"
#include "screens/hero/skill/SkillText.h"
#include "ui/screen/View.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/Pieces.h"

namespace {

enum DamageKind { kPhysical = 1, kMagical = 2 };

constexpr WordId kPropertyWord = 50;
constexpr float kTextWidth = 450;
constexpr float kMargin = 25;
constexpr float kGap = 7;
constexpr float kLinePitch = 25;

} // namespace

class UISkillInfoCom final : public View {
public:
    UISkillInfoCom() : View("GUI/UI_Shared/FrameInfo_5.ExportJson")
    {
        setTouchEnabled(true);
        setWord("Word_3", kPropertyWord);
        text("Word_1")->setTextAreaSize({kTextWidth, 0});
    }

    void setGetBaseHarm(SkillBaseValue getter) { baseValue_ = std::move(getter); }

    void setSkillBySkillID(int heroId, SkillKindIndex kind, int skillId, int level)
    {
        const auto* skill = TABLES::SkillData::find(skillId);
        if (!skill)
            return;
        const bool hasStory = kind != SkillKindIndex::Talent && kind != SkillKindIndex::RuneGroup;
        setShown("Word_1", hasStory);
        setSkillStory(ToWordString(skill->summaryWord));
        setSkillHarmWord(composeSkillDescription(heroId, skillId, kind, level, baseValue_));
        setSkillProperty(skill->damageKind, skill->skillClass);
        adjustTextPos();
    }

private:
    void setSkillStory(const std::string& story) { setText("Word_1", story); }

    void setSkillHarmWord(std::string composed)
    {
        composed_ = std::move(composed);
        changeWordColor();
    }

    /// Lays the coded text out in coloured pieces, 450 points wide and a line every 25 points. A line breaks after a
    /// space or between the letters of Chinese and Japanese text.
    void changeWordColor()
    {
        std::string_view coded = composed_;
        if (coded.starts_with("\\n"))
            coded.remove_prefix(2);
        const engine::Text* model = hidden(text("Word_2"));
        description_->removeAllChildren();
        TextManager::setTextByRule2(description_, coded, {kTextWidth, std::numeric_limits<float>::max()},
                                    model->getColor(), model->getFontSize(), kTextFont, {.white = engine::kWhite},
                                    {.linePitch = kLinePitch, .breaksBeforeWideLetters = true});
        descriptionHeight_ = 0;
        for (const Node* piece : description_->getChildren())
            descriptionHeight_ = std::max(descriptionHeight_, piece->getContentSize().height - piece->getPositionY());
        setShown("Word_2", description_->getChildren().empty());
    }

    void setSkillProperty(int kind, int element)
    {
        const bool hurts = kind == kPhysical || kind == kMagical;
        setShown({"UI_043_001_1", "UI_043_001_2", "Word_3"}, hurts);
        if (!hurts)
            return;
        setPicture("UI_043_001_1", kind == kPhysical ? "UI_043_011.pkm" : "UI_043_010.pkm");
        setPicture("UI_043_001_2", element < 1 ? "UI_043_009.pkm" : fmt::format("UI_043_{:03}.pkm", element));
    }

    // From the foot upwards.
    void adjustTextPos()
    {
        float y = kMargin;
        if (engine::Text* label = text("Word_3"); label->isVisible()) {
            const engine::Size size = label->getContentSize();
            label->setPosition({kMargin, y + size.height});
            find("UI_043_001_1")->setPosition({kMargin + size.width + 22, y + size.height / 2});
            find("UI_043_001_2")->setPosition(find("UI_043_001_1")->getPosition() + engine::Vec2(29, 0));
            y += size.height + kGap;
        }
        description_->setPosition({kMargin, y += descriptionHeight_});
        if (engine::Text* story = text("Word_1"); story->isVisible())
            story->setPosition({kMargin, y += kGap + story->getContentSize().height});
        find("Frame_105")->setContentSize({kTextWidth + 2 * kMargin, y + kMargin});
    }

    Node* description_ = addAt(root(), engine::make<Node>(), {0, 0}, 1);
    float descriptionHeight_ = 0;
    SkillBaseValue baseValue_ = [](SkillKindIndex) { return 0; };
    std::string composed_;
};

namespace uicontroler {

engine::Node* CUISkillInfoCom::makeView()
{
    return engine::make<UISkillInfoCom>();
}

void CUISkillInfoCom::openUI(int skillId, int level, int heroId, SkillKindIndex kind)
{
    heroId_ = heroId;
    destroyUI();
    if (!showView())
        return;
    view()->setGetBaseHarm([this](SkillKindIndex slot) { return getSkillBaseHarm(slot); });
    view()->setSkillBySkillID(heroId, kind, skillId, level);
}

int CUISkillInfoCom::getSkillBaseHarm(SkillKindIndex kind) const
{
    return slotBaseValue(heroId_, kind);
}

std::string CUISkillInfoCom::getSkillHarmWord(int heroId, int skillId, SkillKindIndex kind) const
{
    return composeSkillDescription(heroId, skillId, kind, 1,
                                   [heroId](SkillKindIndex slot) { return slotBaseValue(heroId, slot); });
}

void CUISkillInfoCom::setSkillComPostion(engine::Vec2 position)
{
    if (view())
        view()->setPosition(position);
}

} // namespace uicontroler
