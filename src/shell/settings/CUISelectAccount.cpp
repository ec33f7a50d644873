/*
 * Shows the accounts registered on the device and binds the game to the chosen one or switches to
 * it. The controller keeps the mode in type_, and loadData builds the rows for that mode. Tapping
 * a row only marks it and stores its text. The confirm button hands that text back to the
 * controller, which sets the game state, calls the platform and closes the screen.
 */
#include "shell/settings/CUISelectAccount.h"

#include "session/GameLogic.h"
#include "session/platform/PlatformImpl.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"

namespace {

enum class Word { NothingChosen = 44071, Title = 44083, Confirm = 44084, Cancel = 44085 };

constexpr int kEmailLogin = 2;
// Email rows are tagged with their index from 0, so -1 cannot clash with one.
constexpr int kGuestRow = -1;
constexpr float kRowPitch = 60;
constexpr engine::Color kChosenColor{255, 229, 128};
constexpr engine::Color kCurrentTint{166, 166, 166};

} // namespace

class UISelectAccount final : public View {
public:
    UISelectAccount(std::function<void()> cancelled, std::function<void(const std::string&)> agreed)
        : View("GUI/UI_SelectAccount/SelectAccount.ExportJson")
    {
        setCaptions(
            {{"Word", Word::Title}, {"FrameBtn_053_1/Word", Word::Cancel}, {"FrameBtn_053_2/Word", Word::Confirm}});
        list_->setClippingEnabled(true);
        swallowTouches("Frame_008");
        // Copied here and moved on the following line. Swapping the two would leave this button
        // with an emptied function.
        onTap("UI_000_049", cancelled);
        onTap("FrameBtn_053_1", std::move(cancelled));
        onTap("FrameBtn_053_2", [this, agreed = std::move(agreed)] {
            if (selected_.empty())
                showToast(Word::NothingChosen);
            else
                agreed(selected_);
        });
    }

    void loadData(SA_Type type)
    {
        PlatformImpl& platform = PlatformImpl::getInstance();
        const int emails = platform.getLocalRegisteredEmailsCount();
        // The comparison adds 1 when switching, for the guest row: 10 emails give 11 rows and 660
        // units of height.
        const int rows = emails + (type == SA_Type::Switch);
        const engine::Size size = list_->getContentSize();

        // Clearing comes first: an old choice must not be confirmed against a new list, and addRow
        // takes the number of labels as the next row's index. The container's size must also be
        // set before any row is added, as rows are placed down from its top.
        selected_.clear();
        labels_.clear();
        list_->getInnerContainer()->removeAllChildren();
        list_->setInnerContainerSize({size.width, std::max(size.height, rows * kRowPitch)});
        list_->jumpToTop();

        if (type == SA_Type::Switch)
            addRow(kGuestRow, "Login as guest");
        // The address in use is looked up only for an email login. Its row is tinted but can still
        // be tapped.
        const std::string current = platform.getLoginType() == kEmailLogin ? platform.getEmail() : "";
        for (int i = 0; i < emails; ++i) {
            const std::string email = platform.getLocalRegisteredEmails(i);
            addRow(i, email)->setColor(email == current ? kCurrentTint : engine::kWhite);
        }
    }

private:
    engine::Widget* addRow(int tag, const std::string& account)
    {
        // With a height of 660, the third row finds two labels and gets its top edge at 540. The
        // row is anchored at its top left corner, so this is the edge and not the middle.
        const float top = list_->getInnerContainerSize().height - kRowPitch * labels_.size();
        engine::ImageView* row = addAt(list_, anchored(makeImage("Frame_037_1.pkm"), {0, 1}), {0, top});
        row->setScaleX(0.7f);
        row->setScaleY(1.05f);
        row->setTag(tag);

        engine::Text* label = anchored(engine::Text::create(account, "Cambria.ttf", 18), {0, 0.5f});
        label->setColor(engine::kBlack);
        label->setTag(0);
        labels_.push_back(addAt(row, label, {15, row->getContentSize().height / 2}));
        return onTap(row, [this, label] { selectMail(label); });
    }

    void selectMail(const engine::Text* chosen)
    {
        for (engine::Text* label : labels_) {
            label->setColor(label == chosen ? kChosenColor : engine::kBlack);
            label->setOutline(engine::kBlack, label == chosen ? 2 : 0); // or it would vanish on the light row
        }
        // The label's text is itself the value passed on. The guest row therefore hands "Login as
        // guest" to switchAccount, and rewording that row changes what the platform receives.
        selected_ = chosen->getText();
    }

    // Initialised after the View base and before the constructor's body, which already uses it.
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    std::vector<engine::Text*> labels_;
    std::string selected_;
};

namespace uicontroler {

bool CUISelectAccount::openUI(SA_Type type)
{
    // Stored before the base opens the screen, because reloadUIData reads it to choose the rows.
    type_ = type;
    return Screen::openUI();
}

engine::Node* CUISelectAccount::makeView()
{
    return engine::make<UISelectAccount>([this] { closeUI(); },
                                         [this](const std::string& account) { touchAgreeBtnEvent(account); });
}

void CUISelectAccount::reloadUIData()
{
    view()->loadData(type_);
}

void CUISelectAccount::touchAgreeBtnEvent(const std::string& account)
{
    // In both branches the game state is set before the platform call, so it is already in place
    // if the platform answers at once.
    if (type_ == SA_Type::Bind) {
        GameLogic::Instance().SetGameState(E_GameState::AccountBinding);
        PlatformImpl::getInstance().bindAccount(account);
    } else {
        GameLogic::Instance().SetGameState(E_GameState::AccountSwitching);
        PlatformImpl::getInstance().switchAccount(account);
    }
    closeUI();
}

} // namespace uicontroler
