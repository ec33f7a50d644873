/*
 * Shows a loading screen whose background and hero card fade in and out one after the other.
 * Building the view collects the available hints and card pictures and draws a random starting
 * point in each list. From there updateData steps through both lists in order, wrapping round at
 * their ends.
 */
#include "ui/dialogs/CUITip.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/UIHeroCard.h"

namespace {

namespace act = engine::act;

constexpr int kFirstHintWord = 48301;
constexpr int kLastHintWord = 48500;
constexpr int kLastCard = 900;
constexpr float kFade = 0.5f;

/// 0 to 999999, from the shared generator's next value.
std::size_t drawUpToAMillion()
{
    constexpr double kRange = 2147483648.0; // the generator's values are below 2^31
    // The quotient stays below 1, so the result can't reach a million: a value of 1073741824 gives
    // 500000.
    return static_cast<std::size_t>(engine::random().next() / kRange * 1000000);
}

} // namespace

UITip::UITip() : View("GUI/UI_Tip/Tip.ExportJson"), card_(UIHeroCard::loadFrame())
{
    root()->addChild(card_.root(), 2);
    card_.root()->setScale(0.75f);
    card_.root()->setPosition({80, 142});
    card_.setShown("Word", false);
    picture_->setAnchorPoint({0, 0});
    card_.find("ScrollView/Card")->addChild(picture_);

    loadPictures({"UI_000_049", "UI_000_090", "UI_000_070_1", "UI_000_070_2", "UI_039_001"});
    setPicture("UI_000_049_2", kPlainPicture);
    setShown("UI_000_049_2", true);
    find("UI_000_049_2")->setOpacity(255);
    for (const char* piece : {"UI_000_049_1", "UI_000_049_2", "UI_000_049_3", "UI_000_049_4", "UI_000_049_5"}) {
        card_.setPicture(piece, kPlainPicture);
        card_.find(piece)->setOpacity(255);
        card_.find(piece)->setTouchEnabled(false);
    }
    card_.loadPictures({"UI_012_001_1", "UI_012_001_2", "UI_012_002_1", "UI_012_002_2", "UI_012_003_1", "UI_012_003_2",
                        "UI_012_004_1", "UI_012_004_2", "UI_012_004_3", "UI_012_004_4", "UI_012_004_5",
                        "UI_012_004_6"});
    setShown({"Card", "UI_039_001"}, false);
    engine::Node* spinner = makeSpinner();
    // The spinner takes the place of the picture hidden just above, which now serves only to mark
    // the position.
    spinner->setPosition(find("UI_039_001")->getPosition());
    root()->addChild(spinner, 6);
}

void UITip::setData(std::string_view hint, std::string_view picture)
{
    setText("Word", hint);
    UIHeroCard::showPicture(*picture_, picture);
}

void UITip::playEnterAnimation()
{
    // An exit still under way would otherwise hide the screen again in the middle of its new
    // showing. Its fades run on the root and the card, which are therefore stopped separately
    // below.
    stopAllActions();
    setVisible(true);
    for (engine::Node* part : {root(), card_.root()}) {
        part->stopAllActions();
        part->setOpacity(0);
    }
    root()->runAction(act::fadeIn(kFade));
    // The card waits until the background is there: the root fades in during the first half
    // second, the card during the second.
    card_.root()->runAction(act::sequence({act::delay(kFade), act::fadeIn(kFade)}));
}

// The entrance in reverse: the card fades during the first half second, the root during the next.
// The view itself is hidden after one second, when both are done.
void UITip::playExitAnimation()
{
    root()->runAction(act::sequence({act::delay(kFade), act::fadeOut(kFade)}));
    card_.root()->runAction(act::fadeOut(kFade));
    runAction(act::sequence({act::delay(2 * kFade), act::hide()}));
}

namespace uicontroler {

bool CUITip::openUI()
{
    if (!createUI())
        return false;
    view()->playEnterAnimation();
    return true;
}

void CUITip::closeUI()
{
    if (view())
        view()->playExitAnimation();
}

engine::Node* CUITip::makeView()
{
    // The lists must be filled before the draws, which take the remainder by their sizes; the
    // checks for empty lists avoid a division by zero. With 200 hints, a draw of 500123 starts at
    // index 123.
    checkData();
    if (!hints_.empty())
        nextHint_ = drawUpToAMillion() % hints_.size();
    if (!pictures_.empty())
        nextPicture_ = drawUpToAMillion() % pictures_.size();

    auto* tip = engine::make<UITip>();
    uicommon::fitToScreen(tip, uicommon::EFixUIPosition::Bottom);
    return tip;
}

void CUITip::checkData()
{
    hints_.clear();
    // Ids without a record are skipped, so the range may have gaps; the same goes for card numbers
    // without a picture file below.
    for (int word = kFirstHintWord; word <= kLastHintWord; ++word)
        if (const auto* record = TABLES::UIWord::find(word))
            hints_.push_back(record->text.str());

    pictures_.clear();
    for (int number = 1; number <= kLastCard; ++number)
        if (const std::string file = UIHeroCard::pictureFile(number); engine::files::exists(file))
            pictures_.push_back(file);
}

void CUITip::updateData()
{
    // Needs a built view, and changes nothing unless both lists have entries. The counters only
    // grow and are wrapped on use, each by its own list: 3 hints and 2 pictures give six different
    // pairs before the first returns.
    if (!hints_.empty() && !pictures_.empty())
        view()->setData(hints_[nextHint_++ % hints_.size()], pictures_[nextPicture_++ % pictures_.size()]);
}

} // namespace uicontroler
