/*
 * Builds the pieces that the guild pages share: the rows for hall entries, members and applicants,
 * the guild's banner, and the drop-down lists for a guild's conditions. Each row loads its own
 * layout, gets its common shape from shapeRow and is then filled through setters. Taps end in
 * callbacks that the page supplies, and a tap does nothing where none is set. The condition lists
 * turn numbers into rows of text and `chosen` turns the selected rows back into numbers, so both
 * directions must use the same hour step and the same first condition.
 */
#include "screens/guild/hall/GuildWidgets.h"

#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UITypesettingScrollView.h"

namespace {

enum class Word { Go = 172, ApplicantLevel = 387, Level = 54235, Contribution = 54204, MemberLevel = 54237 };
enum class ApplicantWord { Accept = 54245, Refuse = 54247 };
enum class ConditionWord { Any = 54269, Free = 54220, Approval = 54221 };

using CustomDropDownListBox::DropDownList;

constexpr int kDayHours = 24;
constexpr int kConditionHourStep = 3;
// These two counts match the word tables in guildtexts. A larger count would not fail but repeat a
// word, since a number outside the table reads as its first entry.
constexpr int kLevelConditions = 4;
constexpr int kActivities = 3;
constexpr int kJoinTypes = 2;
constexpr engine::Size kHourRow{145, 60};
constexpr engine::Size kWideRow{350, 60};
// One z for each list, in the order of the frames given to GuildConditionLists.
constexpr int kConditionListZ[] = {50, 50, 45, 40, 35}; // an upper list opens over the lower ones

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
    // The row's own size comes from the layout, 3 narrower: a layout of 500 by 100 gives a row of
    // 497 by 100.
    const engine::Size size = layout.root()->getContentSize();
    row.setContentSize({size.width - kRowNarrowing, size.height});
    manager::MyPicManager::loadFrameWithStatus(layout.find<engine::ImageView>("Frame_050"), kRowFrame, 1);
    layout.setPicture("Frame_037_1", "Frame_037_1.pkm");
}

// Gives a new head its scale and starting values, which stand until setHead replaces them. It
// returns the same head so that the caller can go on to place it.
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
    // The view is both the row and its own layout here, so the same object is passed twice.
    shapeRow(*this, *this);
    setWord("Word_2", Word::Go);
    manager::MyPicManager::loadFrameWithStatus(find<engine::ImageView>("Frame_050_1"), kRowFrame, 1);
    loadPictures({"UI_000_091"});
    onTap(button("FrameBtn_054"), [this] { onGoNextEvent(); });
    // An entry starts unlocked, which also settles which of the layout's parts are visible.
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
    // A locked entry takes no touch, so it does not ask for one.
    setShown({"FrameBtn_054", "Word_Hint"}, !locked);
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
    // The head is created on the root, next to HeadGrid, and so takes over HeadGrid's position. An
    // applicant's head is created on HeadGrid itself and sits at 0, 0.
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
    // The order changes here: the picture of the frame comes before the step, though this method
    // takes it last. Both are ints, so the compiler would not notice a swap.
    head_->setHeadAndStepLv(head, framePicture, step);
}

void UIGuild_MemberCom::setMemberType(eGUILD_CLASS_TYPE memberClass)
{
    // A class numbered above Member leaves the badge as it was, while 0 shows the badge of a plain
    // member. The number also forms the end of the picture's name, so each class from 1 up to
    // Member needs a picture of its own.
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

// Passes on the answer together with the row's player id, so setPlayerId has to be called before
// the row can be tapped.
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
    // The mark may be null, in which case the banner goes without one and setFlag does nothing.
    if (mark_)
        find("MarkGrid")->addChild(mark_);
    // The score and the button start hidden, which leaves the name, the level and the flag.
    setShown({"Word_3", "FrameBtn_054"}, false);
    // `pressed_` is read at the moment of the tap, so a page may set it after the banner is built.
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
    // The existing mark is changed in place. Its setters go by part, whereas createWithParam takes
    // the frame before the background, so the numbers must not be passed on in the same order.
    mark_->setBgByIndex(background);
    mark_->setPicByIndex(symbol);
    mark_->setFrameByIndex(frame);
}

// Puts a typesetting list in the place of the layout's plain scroll view and returns it. The new
// list takes over the name, so a lookup by name can find it, and the geometry, direction, z order
// and tag. Children of the old view are not carried over, and touch is switched on whatever the
// old setting was.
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
    // The z order and the tag are read from the old view before it is removed, as it may not
    // survive that. If it has no parent, the new list is returned without one too.
    if (engine::Node* parent = old->getParent()) {
        parent->addChild(typeset, old->getLocalZOrder(), old->getTag());
        parent->removeChild(old);
    }
    return typeset;
}

GuildConditionLists::GuildConditionLists(const Panel& panel, const std::array<const char*, 5>& frames, Offers offers,
                                         float drop)
    : firstCondition_(offers == Offers::Any ? 0 : 1)
{
    std::vector<std::string> hours;
    // Both ends are included, which gives nine rows from 00:00 to 24:00.
    for (int hour = 0; hour <= kDayHours; hour += kConditionHourStep)
        hours.push_back(guildtexts::hour(hour));
    // The rows of a condition from 1 to `most`, after "Any" where that is offered.
    const auto conditions = [offers](int most, const std::function<WordId(int)>& word) {
        // With "Any" in front, a row's index equals its condition: 0 is "Any" and 1 the first real
        // one. Without it the index is one less than the condition, which `firstCondition_` makes
        // up for in `chosen`.
        std::vector<std::string> texts;
        if (offers == Offers::Any)
            texts.push_back(ToWordString(ConditionWord::Any));
        for (int condition = 1; condition <= most; ++condition)
            texts.push_back(ToWordString(word(condition)));
        return texts;
    };
    // The order is from hour, to hour, level, activity and join type. The frames, the z values and
    // the reads in `chosen` follow the same order.
    const std::vector<std::string> rows[] = {
        hours, hours, conditions(kLevelConditions, guildtexts::levelConditionWord),
        conditions(kActivities, guildtexts::activityWord), conditions(kJoinTypes, [](int type) {
            return WordId(type == 1 ? ConditionWord::Free : ConditionWord::Approval);
        })};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const bool isHour = i < 2;
        const engine::Size rowSize = isHour ? kHourRow : kWideRow;
        const int selected = isHour ? static_cast<int>(i) + 1 : 0; // from 03:00 to 06:00
        // The text on the closed list is made separately from its rows, so it uses the same index
        // that is selected below.
        auto* list = DropDownList::createWithParam(
            engine::Text::create(rows[i][static_cast<std::size_t>(selected)], "Cambria.ttf", 22), rowSize);
        for (const std::string& row : rows[i])
            list->addItem(engine::Text::create(row, "Cambria.ttf", 24));
        list->setSelectedIndex(selected);
        list->setCascadeOpacity(true);
        const engine::Widget* box = panel.find(frames[i]);
        list->setName(std::string("List_") + frames[i]);
        // The list starts `drop` below the lower edge of its box, counting from a position at the
        // box's middle: for a box at y 300 with a height of 60 and a drop of 5, it is placed at y
        // 265.
        list->setPosition(box->getPosition() - engine::Vec2{0, box->getContentSize().height / 2 + drop});
        panel.root()->addChild(list, kConditionListZ[i]);
        lists_[i] = list;
    }
}

GuildConditions GuildConditionLists::chosen() const
{
    // Turns the row back into an hour from 0 to 21. Row 7 gives 21, and row 8, shown as 24:00,
    // gives 24 % 24 = 0, the same as row 0.
    const auto hour = [](const DropDownList* list) {
        return static_cast<u8>(list->getSelectedIndex() * kConditionHourStep % kDayHours);
    };
    // Row 0 is condition 0 where "Any" is offered and condition 1 where it is not.
    const auto condition = [this](const DropDownList* list) { return list->getSelectedIndex() + firstCondition_; };
    return {.fromHour = hour(lists_[0]),
            .toHour = hour(lists_[1]),
            .level = static_cast<EGuildLevel>(condition(lists_[2])),
            .activity = static_cast<EGuildActive>(condition(lists_[3])),
            .joinType = static_cast<eGUILD_JOIN_TYPE>(condition(lists_[4]))};
}

void GuildConditionLists::switchListener(bool on) const
{
    // The lists are switched together, so a page cannot leave one of them in a different state
    // through this call.
    for (DropDownList* list : lists_)
        list->switchListener(on);
}
