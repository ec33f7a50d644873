/*
 * Takes a new name from an edit box, checks it against the player's data and sends it as a
 * request. reloadUIData sets the confirm button and the hint from the waiting time, and the
 * confirm tap leads to SetPlayerName. Cancelling and a sent name both end in closeUI, which also
 * records that the dialog has been seen, so openUnlessSeen no longer opens it.
 */
#include "screens/social/rename/CUIRename.h"

#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/widgets/EditBox.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"

using engine::EditBox;

namespace {

enum class Word {
    Ok = 1,
    Cancel = 2,
    NameRefused = 958,
    Title = 44007,
    Question = 44019,
    Placeholder = 44020,
    Allowed = 44021,
    DaysToWait = 44073,
};

constexpr u16 kSeenFlag = 719;
constexpr int kDaysBetweenNames = 30;
constexpr int kMostCharacters = 16;

} // namespace

class UIRename final : public View {
public:
    UIRename(std::function<void(const std::string& name)> renamed, std::function<void()> closed)
        : View("GUI/UI_GameSet/Info_1.ExportJson")
    {
        blockTouches();
        loadPictures(
            {"Frame_100", "Frame_010_1", "Frame_010_2", "Frame_010_3", "Frame_101_1", "Frame_037_1", "Frame_011"});
        setCaptions(
            {{"Word_1", Word::Title}, {"Word_2", Word::Question}, {"Word_5", Word::Cancel}, {"Word_6", Word::Ok}});
        setShown(button("Button_070"), false);
        text("Word_4")->setTextAreaSize({text("Word_4")->getContentSize().width, 0});

        // The first widget gets a copy of the handler and the second takes the original, so these
        // two lines cannot change places.
        onTap(image("UI_000_049"), closed);
        onTap(button("FrameBtn_054_1"), std::move(closed));
        // The edit box is created while the lambda's captures are set up; the handler keeps the
        // pointer and reads the text at the moment of the tap.
        onTap(button("FrameBtn_054_2"),
              [box = addNameBox(), renamed = std::move(renamed)] { renamed(box->getText()); });
    }

    // The number of days matters only when allowed is false; otherwise it is ignored, even if it
    // is negative.
    void UpdateInfo(bool allowed, int daysToWait)
    {
        setAvailable("FrameBtn_054_2", allowed);
        setText("Word_4", allowed ? ToWordString(Word::Allowed) : composeUIWord(Word::DaysToWait, daysToWait));
    }

private:
    EditBox* addNameBox()
    {
        // Word_3 is hidden and serves as a marker: the box takes over its anchor and position.
        const engine::Widget* place = hidden(find("Word_3"));
        EditBox* box = anchored(EditBox::create({350, 45}), place->getAnchorPoint());
        box->setMaxLength(kMostCharacters);
        box->setFont("DroidSans", 20);
        box->setFontColor(engine::kBlack);
        box->setPlaceholderFontColor(engine::kBlack);
        box->setPlaceholder(ToWordString(Word::Placeholder));
        box->setReturnType(EditBox::ReturnType::Done);
        box->setInputMode(EditBox::InputMode::SingleLine);
        box->setInputFlag(EditBox::InputFlag::CapitalSentences);
        box->setCascadeOpacity(true);
        return addAt(root(), box, place->getPosition(), 10);
    }
};

namespace uicontroler {

void CUIRename::openUnlessSeen()
{
    if (!GameObjs::player().GetGameFlag(kSeenFlag))
        openUI();
}

void CUIRename::markAsSeen()
{
    // Once the flag is set, later closings send no further request.
    if (!GameObjs::player().GetGameFlag(kSeenFlag))
        BATCH_COMMAND(RequestSetSpecFlag, kSeenFlag, true);
}

engine::Node* CUIRename::makeView()
{
    return engine::make<UIRename>([this](const std::string& name) { SetPlayerName(name); }, [this] { closeUI(); });
}

void CUIRename::reloadUIData()
{
    view()->UpdateInfo(CheckRenameEnable(), getRemainRenameDay());
}

bool CUIRename::CheckRenameEnable() const
{
    // Only the cool-down counts: a player whose name happens to be the probe may still take another.
    return GameObjs::player().SetNameCheck("TestName") != RenameResult::TooSoon;
}

// The division drops the started day: 10.5 days after the last change, 10 whole days count and 20
// remain. From 30 days on the result is 0 or less, for example -15 after 45 days.
int CUIRename::getRemainRenameDay() const
{
    const std::int64_t elapsed = GetLocalGameTimeT() - ConvertGlobalTimeToTimeT(GameObjs::player().lastRenameTime());
    return kDaysBetweenNames - static_cast<int>(elapsed / kSecondsPerDay);
}

// The typed name needs its own check, since the button's state came from a probe name. A refusal
// returns before anything is sent and leaves the dialog open for another try.
void CUIRename::SetPlayerName(const std::string& name)
{
    if (refused(GameObjs::player().SetNameCheck(name), {}, Word::NameRefused))
        return;
    SEND_COMMAND(RequestSetPlayerName, name);
    closeUI();
}

void CUIRename::closeUI()
{
    markAsSeen();
    Screen::closeUI();
}

} // namespace uicontroler
