#include "screens/guild/hall/GuildWidgets.h"

#include "screens/guild/hall/UIGuildMark.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UITypesettingScrollView.h"

namespace {

enum class Word { Go = 172, ApplicantLevel = 387, Level = 54235, Contribution = 54204, MemberLevel = 54237 };
enum class ApplicantWord { Accept = 54245, Refuse = 54247 };

constexpr int kRowFrame = 50;
constexpr float kRowNarrowing = 3;
constexpr float kHeadScale = 0.9f;
constexpr int kApplicantHeadZ = 10;

/// What the three rows share: a layout as a child at z -1, no touch of its own, a plate and a background.
void shapeRow(View& row, Panel& layout)
{
    row.setAnchorPoint({0, 0});
    layout.root()->setTouchEnabled(false);
    layout.root()->setLocalZOrder(-1);
    const engine::Size size = layout.root()->getContentSize();
    row.setContentSize({size.width - kRowNarrowing, size.height});
    manager::MyPicManager::loadFrameWithStatus(layout.find<engine::ImageView>("Frame_050"), kRowFrame, 1);
    layout.setPicture("Frame_037_1", "Frame_037_1.pkm");
}

UIHeadComEX* plainHead(UIHeadComEX* head)
{
    head->setScaleEX(kHeadScale);
    head->setHeadAndStepLv(1, 0, 0);
    head->setProperty(-1);
    return head;
}

} // namespace

// ---- An entry of the hall.

UIGuild_MainCom::UIGuild_MainCom() : View("GUI/UI_Guild/Guild_MainUI_com.ExportJson")
{
    shapeRow(*this, *this);
    setWord("Word_2", Word::Go);
    manager::MyPicManager::loadFrameWithStatus(find<engine::ImageView>("Frame_050_1"), kRowFrame, 1);
    loadPictures({"UI_000_091"});
    onTap(button("FrameBtn_054"), [this] { onGoNextEvent(); });
    setLock(false);
}

void UIGuild_MainCom::setName(std::string_view name)
{
    setText("Word_1", name);
}

void UIGuild_MainCom::setPicture(std::string_view picture)
{
    manager::MyPicManager::loadToImageView(find<engine::ImageView>("UI_059_006"), picture);
}

void UIGuild_MainCom::setLock(bool locked)
{
    setShown({"Frame_050_1", "UI_000_091"}, locked);
    setShown("FrameBtn_054", !locked);
}

void UIGuild_MainCom::onGoNextEvent()
{
    if (action_)
        action_();
}

// ---- A member.

UIGuild_MemberCom::UIGuild_MemberCom()
    : View("GUI/UI_Guild/GuildMember_com.ExportJson"),
      head_(UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, find("HeadGrid")->getLocalZOrder()))
{
    shapeRow(*this, *this);
    plainHead(head_)->setPositionEX(find("HeadGrid")->getPosition());
}

void UIGuild_MemberCom::setName(std::string_view name)
{
    setText("Word_1", name);
}

void UIGuild_MemberCom::setLevel(int level)
{
    setText("Word_2", ToWordString(Word::MemberLevel) + std::to_string(level));
}

void UIGuild_MemberCom::setContribution(int contribution)
{
    setText("Word_3", ToWordString(Word::Contribution) + std::to_string(contribution));
}

void UIGuild_MemberCom::setHead(int head, int step, int framePicture)
{
    head_->setHeadAndStepLv(head, framePicture, step);
}

void UIGuild_MemberCom::setMemberType(eGUILD_CLASS_TYPE memberClass)
{
    const int number = static_cast<int>(memberClass);
    if (number > static_cast<int>(eGUILD_CLASS_TYPE::Member))
        return;
    const int badge = number == 0 ? static_cast<int>(eGUILD_CLASS_TYPE::Member) : number;
    View::setPicture("UI_000_166", "UI_000_166_" + std::to_string(badge) + ".pkm");
}

// ---- An applicant.

UIGuild_SelectMemberCom::UIGuild_SelectMemberCom()
    : View("GUI/UI_Guild/GuildAddSelect_com.ExportJson"),
      head_(UIHeadComEX::create(find("HeadGrid"), EUIHeadComScaleKind::Unbuilt, kApplicantHeadZ))
{
    shapeRow(*this, *this);
    loadPictures({"UI_059_010", "UI_059_011"});
    plainHead(head_)->setPositionEX({0, 0});
    setCaptions({{"Word_3", ApplicantWord::Accept}, {"Word_4", ApplicantWord::Refuse}});
    onTap(button("FrameBtn_054_1"), [this] { onConfirmButtonEvent(); });
    onTap(button("FrameBtn_054_2"), [this] { onRefuseButtonEvent(); });
}

void UIGuild_SelectMemberCom::setName(std::string_view name)
{
    setText("Word_1", name);
}

void UIGuild_SelectMemberCom::setLevel(int level)
{
    setText("Word_2", ToWordString(Word::ApplicantLevel) + std::to_string(level));
}

void UIGuild_SelectMemberCom::setHead(int head, int step, int framePicture)
{
    head_->setHeadAndStepLv(head, framePicture, step);
}

void UIGuild_SelectMemberCom::answer(bool accept) const
{
    if (answer_)
        answer_(playerId_, accept);
}

// ---- The banner.

UIGuild_BannerCom::UIGuild_BannerCom()
    : View("GUI/UI_Guild/Shared_com.ExportJson"), mark_(UIGuildMark::createWithParam(0, 0, 0))
{
    setAnchorPoint({0, 0});
    root()->setTouchEnabled(false);
    root()->setLocalZOrder(-1);
    loadPictures({"Frame_105"});
    if (mark_)
        find("MarkGrid")->addChild(mark_);
    setShown({"Word_3", "FrameBtn_054"}, false);
    onTap(button("FrameBtn_054"), [this] {
        if (pressed_)
            pressed_();
    });
}

void UIGuild_BannerCom::setName(std::string_view name)
{
    setText("Word_1", name);
}

void UIGuild_BannerCom::setLevel(int level)
{
    setText("Word_2", ToWordString(Word::Level) + std::to_string(level));
}

void UIGuild_BannerCom::setHouseScore(int score)
{
    setNumber("Word_3", score);
}

void UIGuild_BannerCom::setFlag(int background, int frame, int symbol)
{
    if (!mark_)
        return;
    mark_->setBgByIndex(background);
    mark_->setPicByIndex(symbol);
    mark_->setFrameByIndex(frame);
}

UITypesettingScrollView* replaceWithTypesetting(const Panel& panel, Panel::Part scrollView)
{
    auto* old = panel.find<engine::ScrollView>(scrollView);
    auto* typeset = UITypesettingScrollView::create();
    typeset->setName(old->getName());
    typeset->setAnchorPoint(old->getAnchorPoint());
    typeset->setContentSize(old->getContentSize());
    typeset->setPosition(old->getPosition());
    typeset->setDirection(old->getDirection());
    typeset->setTouchEnabled(true);
    if (engine::Node* parent = old->getParent()) {
        parent->addChild(typeset, old->getLocalZOrder(), old->getTag());
        parent->removeChild(old);
    }
    return typeset;
}

CustomDropDownListBox::DropDownList* addConditionList(const Panel& panel, const std::string& frame,
                                                      const std::vector<std::string>& rows, engine::Size rowSize,
                                                      int selected, int z, float drop)
{
    using CustomDropDownListBox::DropDownList;
    auto* label = engine::Text::create(rows[static_cast<std::size_t>(selected)], "Cambria.ttf", 22);
    auto* list = DropDownList::createWithParam(label, rowSize);
    for (const std::string& row : rows)
        list->addItem(engine::Text::create(row, "Cambria.ttf", 24));
    list->setSelectedIndex(selected);
    list->setCascadeOpacity(true);
    const engine::Widget* box = panel.find(frame);
    list->setName("List_" + frame);
    list->setPosition(box->getPosition() - engine::Vec2{0, box->getContentSize().height / 2 + drop});
    panel.root()->addChild(list, z);
    return list;
}
