/*
 * Shows one question at a time and queues the rest. A new box either becomes current_ and opens,
 * or joins waiting_, which a timer polls until the player is free. Both buttons lead to onCheck(),
 * which takes the box off the screen stack, runs its callback and only then lets the next one up.
 * The single view is refilled from current_ for each box, so whatever one box changes in it has to
 * be undone for the next.
 */
#include "ui/dialogs/CUIMessageBox.h"

#include "session/Commands.h"
#include "session/requests/ShopRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"
#include "ui/text/Fonts.h"

namespace {

enum class Word { Yes = 1, No = 2, CommonTitle = 46 };

constexpr std::string_view kNextBoxTimer = "next box";

/// A box cannot open during a guide step, and would close a popup that the player has not finished with.
bool isPlayerOccupied()
{
    using namespace uicontroler;
    const ReturnBaseCUI* top = UIControler::getInstance()->getNowOpenUI();
    // A null top fails both casts and so counts as free. The message box is a TopLayerCUI too, so
    // while it is on top no queued box can open.
    return guide().isNewbieGuiding() || dynamic_cast<const TopLayerCUI*>(top) ||
           dynamic_cast<const FullTopLayerCUI*>(top);
}

} // namespace

UIMessageBox::UIMessageBox(const std::function<void(bool yes)>& answer)
    : View("GUI/UI_Shared/FrameInfo_1.ExportJson"), content_(engine::Text::create("", kTextFont, 20)),
      yes_(onTap("FrameBtn_053_2", [answer] { answer(true); })),
      no_(onTap("FrameBtn_053_1", [answer] { answer(false); }))
{
    find("ScrollView")->setTouchEnabled(false);
    content_->setAnchorPoint({0, 1});
    content_->setPosition({156, 749});
    // The width is fixed, and the zero height leaves it to the text, whose measured height
    // setContent() reads back.
    content_->setTextAreaSize({345, 0});
    root()->addChild(content_, 50);
}

UIMessageBox::~UIMessageBox()
{
    // Goes through existing() and checks it, since the controller may already be gone when the
    // view dies.
    if (cuimessage::CUIMessageBox* box = cuimessage::CUIMessageBox::existing())
        box->clear();
}

void UIMessageBox::setContent(std::string_view content)
{
    // Must come before the measuring below. For a text 120 high the frame is 400 high and starts
    // at 434, so its middle stays at 634; the title lands at 785, the top of the text at 709 and
    // the buttons at 516.
    content_->setText(content);
    const float textHeight = content_->getContentSize().height;
    const float height = textHeight + 280;
    const float bottom = 634 - height / 2;

    find("Frame_008")->setContentSize({490, height});
    find("Frame_008")->setPosition({82, bottom});
    find("Word_1")->setPosition({327, bottom + height - 49});
    content_->setPosition({156, bottom + height - 125});
    yes_.root()->setPosition({425, bottom + 82});
    no_.root()->setPosition({232, bottom + 82});
    find("Frame_101")->setPosition({131, bottom + 131});
    find("Frame_101")->setContentSize({395, textHeight + 50});
}

void UIMessageBox::setBtnTypeAndWord(EBtnType type, std::string_view yesWord, std::string_view noWord)
{
    if (type == EBtnType::OneButton) {
        // Moves the yes button halfway, from x 425 to 328.5. This is only right from the places
        // that setContent() gives: a second call in a row would halve the distance again, to
        // 280.25.
        yes_.root()->setPosition((yes_.root()->getPosition() + no_.root()->getPosition()) / 2.0f);
        no_.root()->setVisible(false);
    } else if (type == EBtnType::TwoButtons) {
        no_.root()->setVisible(true);
    }
    if (!yesWord.empty())
        yes_.setText("Word", yesWord);
    if (!noWord.empty())
        no_.setText("Word", noWord);
}

namespace cuimessage {

void CUIMessageBox::show(const std::string& title, const std::string& content, Answer answer)
{
    enqueue({.content = content, .title = title, .answer = std::move(answer)});
}

void CUIMessageBox::show(const std::string& content, Answer answer)
{
    // The setting belongs to the controller, not to this box, so it holds for the boxes after it
    // as well.
    settings().backKeyCloses = true;
    show(ToWordString(Word::CommonTitle), content, std::move(answer));
}

void CUIMessageBox::show(const std::string& content, const MessageBoxData::Values& values,
                         std::function<void(bool, const MessageBoxData::Values&)> answer)
{
    // This form sets no title, so the box shows an empty one, and it leaves the back key setting
    // alone.
    enqueue({.content = content, .values = values, .answerWithValues = std::move(answer)});
}

void CUIMessageBox::enqueue(MessageBoxData box)
{
    // Remembered so that setBtnTypeAndWord() can tell where the box went.
    lastAskedWaits_ = isOnTop() || isVisible(); // it stays up when a battle begins, but on the town's stack
    if (lastAskedWaits_) {
        waiting_.push_back(std::move(box));
        // A box that another screen pushes aside is not told so.
        timers().every(kNextBoxTimer, 0, [this] { checkData(); });
    } else {
        current_ = std::move(box);
        open();
    }
}

void CUIMessageBox::checkData()
{
    // The timer ends here, on the first check that finds the queue empty, and not when the last
    // box is taken out.
    if (waiting_.empty())
        return timers().cancel(kNextBoxTimer);
    if (isVisible() || isPlayerOccupied())
        return;
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    open();
}

void CUIMessageBox::setBtnTypeAndWord(UIMessageBox::EBtnType type, const std::string& yesWord,
                                      const std::string& noWord)
{
    // The flag alone is not enough, as the waiting box may have moved to current_ since, leaving
    // the queue empty. The queue alone is not enough either: a new box can open directly while
    // older ones still wait for a guide step to end.
    MessageBoxData& box = lastAskedWaits_ && !waiting_.empty() ? waiting_.back() : current_;
    box.buttons = type;
    box.yesWord = yesWord;
    box.noWord = noWord;
    // An opened box has already been drawn, so it is filled again. If the change went to a waiting
    // box, this just redraws the current one.
    if (view())
        reloadUIData();
}

void CUIMessageBox::close()
{
    // Hidden first because closeUI() may be refused, and the box must vanish either way.
    hideView();
    closeUI();
}

void CUIMessageBox::clear()
{
    current_ = {};
    waiting_.clear();
}

void CUIMessageBox::onCheck(bool yes)
{
    // Moved out before anything else, so the callback outlives the closing and may itself show a
    // new box, which overwrites current_.
    const MessageBoxData answered = std::exchange(current_, {});
    // The next box waits for the callback, since a screen that this opens would close it again.
    answering_ = true;
    close();
    leaveStacks();
    answering_ = false;
    // The callback with values wins if both are set; with neither, the box just closes.
    if (answered.answerWithValues)
        answered.answerWithValues(yes, answered.values);
    else if (answered.answer)
        answered.answer(yes);
    // Looked up afresh because the answer may have destroyed this object. Touch no member after
    // the callback.
    if (CUIMessageBox* survivor = existing()) // an answer may have reset the game
        survivor->checkData();
}

/// Closing is refused once a guide step or a battle has begun under the box, which would then come back empty.
void CUIMessageBox::leaveStacks()
{
    auto* stack = uicontroler::UIControler::getInstance();
    // Read before forget(), after which the box is no longer on the stack to ask about.
    const bool wasOnTop = isOnTop();
    stack->forget(this);
    if (wasOnTop)
        stack->refreshUIDisplay();
}

void CUIMessageBox::notifyCloseUI()
{
    // Covers closing without an answer, such as by the back key. During onCheck() the next box has
    // to wait for the callback.
    if (!answering_)
        checkData();
}

engine::Node* CUIMessageBox::makeView()
{
    return engine::make<UIMessageBox>([this](bool yes) { onCheck(yes); });
}

void CUIMessageBox::reloadUIData()
{
    // The order matters. setContent() puts both buttons back in place, then the two-button call
    // brings back a no button that the last box hid and restores the usual captions. The caller's
    // choice comes last, and its empty words keep those captions.
    view()->setTitle(current_.title);
    view()->setContent(current_.content);
    view()->setBtnTypeAndWord(UIMessageBox::EBtnType::TwoButtons, ToWordString(Word::Yes), ToWordString(Word::No));
    // Then what the caller asked of this box after its show.
    view()->setBtnTypeAndWord(current_.buttons, current_.yesWord, current_.noWord);
}

// This and the next three match Answer, so they can be handed straight to show(). A no does
// nothing.
void CUIMessageBox::gotoMarket(bool yes)
{
    if (yes)
        ScreenRegistry::instance().open(static_cast<int>(UIIndex::MarketPage0));
}

void CUIMessageBox::gotoMarketSpecailPage(bool yes)
{
    if (yes)
        ScreenRegistry::instance().open(static_cast<int>(UIIndex::MarketPage1));
}

void CUIMessageBox::gotoBuyGameMoney(bool yes)
{
    if (yes)
        ScreenRegistry::instance().hooks().openGameMoneyExchange();
}

void CUIMessageBox::buyEnergy(bool yes)
{
    if (yes)
        SEND_COMMAND(RequestBuyEnergy);
}

} // namespace cuimessage

void askPlayer(const std::string& question, std::function<void()> confirmed)
{
    // An empty `confirmed` is allowed: the box then only closes.
    cuimessage::CUIMessageBox::getInstance()->show(question, [confirmed = std::move(confirmed)](bool yes) {
        if (yes && confirmed)
            confirmed();
    });
}

void tellPlayer(const std::string& notice, std::function<void()> acknowledged)
{
    askPlayer(notice, std::move(acknowledged));
    // Must directly follow the show, as it applies to the box asked for last. The empty words
    // leave the yes caption on the one button, so `acknowledged` runs when it is tapped.
    cuimessage::CUIMessageBox::getInstance()->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, "", "");
}
