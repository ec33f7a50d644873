/*
 * Builds a full-screen window in code and stacks sweep rows in its scroll list, laying out the
 * whole list again after each one. The sweep that brings the count up to the expected number also
 * adds the closing row of extra rewards. Touches on items in the rows come back here through a
 * callback and open or close a single item card, which hangs on the window's parent and so has to
 * be cleared away when the window leaves.
 */
#include "screens/campaign/stage/UISweeper.h"

#include "engine/actions/Actions.h"
#include "screens/campaign/stage/UIStageInfo_com.h"
#include "screens/campaign/stage/UISweeper_com.h"
#include "ui/screen/ScreenFit.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"

using namespace engine;

namespace {

constexpr int kTitleWord = 504;
constexpr int kRowZ = 5;
constexpr Vec2 kBackPlace{100, 170};
constexpr float kFrameTop = 200 + 790;

} // namespace

UISweeper::UISweeper(int expectedSweeps, std::function<void()> back) : expected_(expectedSweeps)
{
    setAnchorPoint({0, 0});
    setContentSize({640, 1136});
    setTouchEnabled(true);

    ImageView* backdrop = addAt(this, anchored(makeImage(kPlainPicture), {0, 0}), {0, 0}, 1);
    backdrop->setScaleX(20);
    backdrop->setScaleY(35.5f);
    backdrop->setColor(kBlack);
    backdrop->setOpacity(150);

    ImageView* frame = addAt(this, anchored(makeImage("Frame_100.pkm"), {0, 0}), {20, 200}, 2);
    frame->setScale9Enabled(true);
    frame->setCapInsets({130, 170, 1, 1});
    frame->setContentSize({600, 790});

    Text* title = addAt(this, Text::create(ToWordString(kTitleWord), kTextFont, 40), {320, 940}, 3);
    title->setName("title");
    title->setColor({209, 184, 115});

    addAt(this, anchored(list_, {0, 0}), {75, 230}, 3)->setName("scrollview");
    list_->setContentSize({550, 660});
    list_->setInnerContainerSize({470, 2800});
    list_->setBounceEnabled(true);

    setPicture(back_, "Button_038.pkm");
    addAt(this, back_, kBackPlace, 2)->setName("Button_038");
    onTap(back_, std::move(back));
    switchBackBtn(false);

    // On a screen shorter than the design the button bar would cover the back button: the window shrinks between the
    // bars, its backdrop still over the whole screen.
    const float foot = kBackPlace.y - back_->getContentSize().height / 2;
    // The foot is the back button's lower edge, half its height below its place, so the picture
    // must be set before it is measured.
    for (Node* part : std::initializer_list<Node*>{frame, title, list_, back_})
        uicommon::shrinkBetweenTheBars(part, foot, kFrameTop);
}

void UISweeper::switchBackBtn(bool shown)
{
    back_->setVisible(shown);
    back_->setTouchEnabled(shown);
}

void UISweeper::addSweeperCom(const SweeperInfo& sweep)
{
    const auto touched = [this](int itemId, TouchPhase phase) { onTouchItemEvent(itemId, phase); };
    list_->addChild(rows_.emplace_back(make<UISweeper_com>(++sweepsAdded_, sweep, touched)), kRowZ);
    // Equality makes the extra row appear once: with 3 expected, the third call adds row 3 and
    // then the extras carried by that third sweep. A fourth call would add a plain row below them.
    if (sweepsAdded_ == expected_) {
        list_->addChild(rows_.emplace_back(make<UISweeper_com1>(sweep.extraItems, touched)), kRowZ);
        rows_.back()->setName("elseBonus");
    }
    setScrollView();
}

void UISweeper::setScrollView()
{
    float height = 0;
    for (const Widget* row : rows_)
        height += row->getContentSize().height;
    list_->setInnerContainerSize({list_->getInnerContainerSize().width, height});

    // Read back from the list, not taken from the sum, so the rows hang from the top of whatever
    // height the list holds. In a container of 720, rows of 200, 290 and 230 land at 520, 230 and
    // 0.
    float y = list_->getInnerContainerSize().height;
    for (Widget* row : rows_)
        row->setPosition({0, y -= row->getContentSize().height});
    list_->scrollToBottom(0.5f);
}

void UISweeper::clearScrollview()
{
    // rows_ holds plain pointers to these children, so both are emptied together. The expected
    // count goes to 0 as well: setSweeperTime() has to be called before the next sweep if the
    // extra row is to appear.
    list_->removeAllChildren();
    rows_.clear();
    expected_ = sweepsAdded_ = 0;
}

void UISweeper::onTouchItemEvent(int itemId, TouchPhase phase)
{
    // While a card is open, a second touch opens no other, and the end of either touch closes it.
    if (phase == TouchPhase::Began && !card_ && getParent()) {
        card_ = UIStageInfo_com::create(itemId, UIStageInfo_com::EShowInfoType::Item);
        card_->setPosition({325, 580});
        getParent()->addChild(card_, 100, 10);
    } else if (card_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
        std::exchange(card_, {})->removeFromParent();
    }
}

void UISweeper::onExit()
{
    // The card is a sibling, which would stay behind.
    if (card_)
        std::exchange(card_, {})->runAction(act::removeSelf());
    Widget::onExit();
}
