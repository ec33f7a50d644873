/*
 * Lets the player type a code and sends it as a gift or referral request. The view holds the text
 * and knows nothing of the kind; the controller keeps the kind from openUI and uses it to choose
 * the title and the command. The server's answer returns through one of two receive methods, which
 * match it against a table of refusals and otherwise report success.
 */
#include "screens/missions/codes/CUIEnterEventCode.h"

#include "data/text/PlayerCode.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UINormalInput.h"

namespace {

enum class Word {
    Ok = 1,
    ReferralTitle = 44076,
    GiftTitle = 52508,
    Explanation = 52509,
    Prompt = 52510,
    GiftAccepted = 52512,
    Failed = 52513,
    GiftUsed = 52514,
    ReferralAccepted = 53479,
};

// Pairs a result with the word that explains it. Result 5 shares its word with Used.
constexpr Refusal kGiftRefusals[] = {{eGiftCodeResult::Unknown, 52515},
                                     {eGiftCodeResult::OutOfDate, 52516},
                                     {eGiftCodeResult::Used, Word::GiftUsed},
                                     {eGiftCodeResult::LevelTooLow, 52517},
                                     {5, Word::GiftUsed}};
constexpr Refusal kReferralRefusals[] = {{eETITYPE::NoSuchPlayer, 53480},
                                         {eETITYPE::OwnCode, 53481},
                                         {eETITYPE::AlreadyReferred, 53482},
                                         {eETITYPE::TooEarly, 53474},
                                         {eETITYPE::Closed, 53471}};

constexpr int kMostCharacters = 32;

} // namespace

// The text field is display only: a touch on the frame around it opens the hidden keyboard widget,
// whose result is written back to the field. Both are found or created by the member initialisers,
// before the constructor's body uses them.
class UIEnterEventCode final : public View {
public:
    UIEnterEventCode(std::function<void(const std::string& code)> confirmed, std::function<void()> closed)
        : View("GUI/UI_GameSet/EventCode.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
        setCaptions({{"Word_2", Word::Explanation}, {"Word_4", Word::Ok}});
        field_->setTouchEnabled(false);
        setInputTextField("");
        addChild(hidden(keyboard_), 0, UINormalInput::kTag);

        onTap(button("FrameBtn_054"), [this, confirmed = std::move(confirmed)] {
            if (confirmed)
                confirmed(field_->getText());
        });
        onTap(button("Button_038"), std::move(closed));
        onTap(image("Frame_037_1"), [this] { onTouchInputArea(); });
    }

    void setTitleText(std::string_view title) { setText("Word_1", title); }
    void setInputTextField(const std::string& code)
    {
        // An empty code shows the prompt in the same field, so the prompt's text stands for
        // nothing typed. onTouchInputArea turns it back into an empty string; otherwise the player
        // would have to delete the prompt before typing.
        field_->setText(code.empty() ? ToWordString(Word::Prompt) : code);
    }

private:
    void onTouchInputArea()
    {
        const std::string shown = field_->getText();
        keyboard_->open(shown == ToWordString(Word::Prompt) ? "" : shown, kMostCharacters, "Input Event Code",
                        UINormalInput::InputMode::SingleLine);
    }

    engine::TextField* field_ = find<engine::TextField>("Word_3");
    // Going through setInputTextField rather than straight to the field brings the prompt back
    // when the player clears the text.
    UINormalInput* keyboard_ = UINormalInput::create([this](const std::string& code) { setInputTextField(code); });
};

namespace uicontroler {

void CUIEnterEventCode::openUI(EEnterCodeType type)
{
    // The base opening has to come first, since the check and the title below need the view that
    // it shows. If there is no view or the type is None, the earlier kind and title stay.
    Screen::openUI();
    if (!view() || (type != EEnterCodeType::Gift && type != EEnterCodeType::Referral))
        return;
    type_ = type;
    view()->setTitleText(ToWordString(type == EEnterCodeType::Gift ? Word::GiftTitle : Word::ReferralTitle));
}

engine::Node* CUIEnterEventCode::makeView()
{
    return engine::make<UIEnterEventCode>([this](const std::string& code) { touchConfirmBtn(code); },
                                          [this] { touchXBtn(); });
}

void CUIEnterEventCode::touchConfirmBtn(const std::string& code)
{
    // Until an opening has set the kind, the confirm button does nothing.
    if (type_ == EEnterCodeType::None)
        return;
    // A gift code goes out as typed. A referral code is converted by Hex_36_10, and only once
    // fitsPlayerId has accepted it; one that does not fit gets a toast and no request.
    if (type_ == EEnterCodeType::Gift)
        SEND_COMMAND(RequestGiftCodeInput, code);
    else if (fitsPlayerId(code)) // a code past every player's id names nobody
        SEND_COMMAND(RequestReferralCodeInput, Hex_36_10(code));
    else
        showToast(Word::Failed);
}

// A refusal leaves the typed code in the field to be corrected; success empties it. The view is
// tested because the answer can arrive after the popup has gone.
void CUIEnterEventCode::receiveEnterEventCodeResult(eGiftCodeResult result)
{
    if (refused(result, kGiftRefusals, Word::Failed))
        return;
    if (view())
        view()->setInputTextField("");
    showToast(Word::GiftAccepted);
}

// Success leaves the text in the field, unlike a gift code.
void CUIEnterEventCode::receiveEnterReferralCodeResult(eETITYPE result)
{
    if (!refused(result, kReferralRefusals, Word::Failed))
        showToast(Word::ReferralAccepted);
}

} // namespace uicontroler
