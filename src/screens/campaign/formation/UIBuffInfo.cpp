/*
 * Shows a popup that lists buffs, one row of member heads per buff, building the rows one at a
 * time on a timer. setBuffInfo stores the buffs, clears the list and starts the timer;
 * createInfoComTimer then builds the next row, marks its members and passes it to append, which
 * makes the scroll area taller once the rows outgrow it. The page state and the list's height are
 * both read along the way, so setPageState belongs before setBuffInfo.
 */
#include "screens/campaign/formation/UIBuffInfo.h"

#include "screens/campaign/formation/Friendship.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;
using uicontroler::CUIShowMessage;

namespace {

enum class Word { ProgressTitle = 61, HeaderCaption = 62, ListHeading = 63, CatalogueTitle = 347, MemberNeeds = 40051 };
constexpr int kStepNameWords = 358; // plus the step

constexpr float kListWidth = 530;
constexpr float kListHeight = 630;
constexpr float kListHeightUnderHeader = 490;
constexpr float kHeadingHeight = 40;
constexpr const char* kRowTimer = "rows";

} // namespace

// The constructor reads the friendship without keeping the pointer, so what find returned need not
// outlive this call.
UIBuffInfoCom* UIBuffInfoCom::create(int friendlyId)
{
    const auto friendship = Friendship::find(friendlyId);
    return make<UIBuffInfoCom>(friendship ? &*friendship : nullptr);
}

UIBuffInfoCom::UIBuffInfoCom(const Friendship* friendship)
    : View(friendship && friendship->isLarge() ? "GUI/UI_Formation/Buffer_com2.ExportJson"
                                               : "GUI/UI_Formation/Buffer_com1.ExportJson")
{
    blockTouches();
    if (!friendship)
        return;
    loadPictures({"Frame_101", "UI_000_049", "UI_000_093"});
    setWord("Word_1", friendship->record->nameWord);

    // The two layouts number their texts differently: a large buff has its description in Word_8
    // and hides Word_2 to Word_7, a small one uses Word_5 and hides Word_2 to Word_4.
    const int description = friendship->isLarge() ? 8 : 5;
    setWord(fmt::format("Word_{}", description), friendship->record->descriptionWord);
    for (int unused = 2; unused < description; ++unused)
        setShown(fmt::format("Word_{}", unused), false);

    for (const int heroId : friendship->members)
        addMember(heroId, friendship->stepNeeded);
}

void UIBuffInfoCom::addMember(int heroId, int step)
{
    const std::size_t number = members_.size() + 1;
    auto* head = UIHeadComEX::create(find(fmt::format("HeadGrid_{}", number)), EUIHeadComScaleKind::Normal, 0);
    head->setHeadAndStepLvByHeroID(heroId, step, 0);
    head->setPosition({0, 0});
    // Stored before the hero is looked up, so a hero missing from the table still takes a number
    // and those after it keep theirs.
    members_.push_back({head, find(fmt::format("Frame_026_{}", number))});

    const auto* hero = TABLES::Hero::find(heroId);
    if (!hero)
        return;
    head->setTouchEvent([nameWord = WordId(hero->nameWord), step](Widget* picture, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            CUIShowMessage::getInstance()->open(
                composeUIWord(Word::MemberNeeds, ToWordString(nameWord), ToWordString(kStepNameWords + step)), false,
                CUIShowMessage::ELayoutType::Centre, picture->getWorldPosition());
        else if (phase != TouchPhase::Moved)
            CUIShowMessage::getInstance()->close();
    });
}

void UIBuffInfoCom::setMenberState(int number, EBuffState state)
{
    // Also covers the row of an unknown buff, which has no members at all.
    if (number < 1 || number > std::ssize(members_))
        return;
    // Unqualified is the state between the two: neither grey nor highlighted.
    members_[number - 1].head->setIsGray(state == EBuffState::Absent);
    members_[number - 1].highlight->setVisible(state == EBuffState::Qualified);
}

UIBuffInfo::UIBuffInfo(const std::function<void()>& exit) : View("GUI/UI_Formation/Buffer.ExportJson")
{
    blockTouches();
    swallowTouches("Frame_100");
    onTap(button("Button_038"), exit);
    onTap("UI_000_049", exit);
    find("HeadGrid")->addChild(UIHeadCom::create());
    setCaptions({{"Word_1", Word::ProgressTitle}, {"Word_2", Word::HeaderCaption}});
    setText("Word_3", "");
    setText("Word_4", "");
    list_->setContentSize({list_->getContentSize().width, kListHeightUnderHeader});
}

void UIBuffInfo::setPageState(EPageState state)
{
    state_ = state;
    const bool header = state == EPageState::WithHeader;
    // WithHeader leaves Word_1 with whatever caption it had last.
    if (!header)
        setWord("Word_1", state == EPageState::Catalogue ? Word::CatalogueTitle : Word::ProgressTitle);
    setShown({"Word_2", "Word_3", "Word_4", "HeadGrid"}, header);
    list_->setContentSize({list_->getContentSize().width, header ? kListHeightUnderHeader : kListHeight});
}

void UIBuffInfo::setBuffInfo(std::vector<BuffMemberInfo> buffs)
{
    buffs_ = std::move(buffs);
    nextRow_ = 0;
    // The heading's strip counts as filled from the start, which puts the first row beneath it.
    filledHeight_ = kHeadingHeight;
    list_->removeAllChildren();
    list_->setInnerContainerSize({kListWidth, list_->getContentSize().height});

    Text* heading = anchored(Text::create(ToWordString(Word::ListHeading), kTextFont, 24), {0, 0.5f});
    heading->setColor({255, 166, 214});
    addAt(list_, heading, {29, 610});
    timers().every(kRowTimer, 0.1f, [this] { createInfoComTimer(); });
}

void UIBuffInfo::createInfoComTimer()
{
    // Checked before a row is taken, so an empty list ends on the first tick and a full one on the
    // tick after its last row.
    if (nextRow_ == buffs_.size())
        return timers().cancel(kRowTimer);

    const BuffMemberInfo& buff = buffs_[nextRow_++];
    // The catalogue shows buffs without judging the lineup: absent members pass as Unqualified to
    // escape the grey, and inactive rows are not dimmed.
    const bool inColour = state_ == EPageState::Catalogue;
    UIBuffInfoCom* row = UIBuffInfoCom::create(buff.friendlyId);
    for (int number = 1; const EBuffState state : buff.members)
        row->setMenberState(number++, inColour && state == EBuffState::Absent ? EBuffState::Unqualified : state);
    if (!buff.active && !inColour)
        row->setColor({150, 150, 150});
    append(row);
}

// Positions count from the bottom, so a taller container means lifting everything in it. With a
// height of 490, 440 filled and a row of 200, the row goes to 5 + 490 - 640 = -145; then all
// children, the new row included, rise by 150, which leaves it at 5 in a container of 640.
void UIBuffInfo::append(Node* row)
{
    const float height = list_->getInnerContainerSize().height;
    filledHeight_ += row->getContentSize().height;
    addAt(list_, row, {8, 5 + height - filledHeight_});
    if (filledHeight_ <= height)
        return;
    for (Node* child : list_->getChildren())
        child->setPositionY(child->getPositionY() + filledHeight_ - height);
    list_->setInnerContainerSize({kListWidth, filledHeight_});
}
