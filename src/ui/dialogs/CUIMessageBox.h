// The one modal box that asks the player something. A box that is asked for while another shows waits its turn.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

#include <deque>

class UIMessageBox final : public View {
public:
    enum class EBtnType { OneButton = 0, TwoButtons = 1 };

    explicit UIMessageBox(const std::function<void(bool yes)>& answer);

    void setTitle(std::string_view title) { setText("Word_1", title); }
    /// The frame grows with the text, and both buttons go back to their places.
    void setContent(std::string_view content);
    /// An empty word keeps the caption, and a type that is neither keeps the buttons.
    void setBtnTypeAndWord(EBtnType type, std::string_view yesWord, std::string_view noWord);

private:
    /// The boxes asked for go with the view that shows them.
    ~UIMessageBox() override;

    engine::Text* content_;
    Panel yes_;
    Panel no_;
};

namespace cuimessage {

struct MessageBoxData {
    using Values = std::array<int, 10>;

    std::string content;
    std::string title;
    Values values{};
    std::function<void(bool yes, const Values& values)> answerWithValues;
    std::function<void(bool yes)> answer;

    UIMessageBox::EBtnType buttons = UIMessageBox::EBtnType::TwoButtons;
    std::string yesWord;
    std::string noWord;
};

class CUIMessageBox final
    : public uicontroler::Screen<CUIMessageBox, UIMessageBox, eUIName::MessageBox, uicontroler::TopLayerCUI> {
public:
    using Answer = std::function<void(bool yes)>;

    CUIMessageBox() { settings().hidesWithItsView = false; }

    // The callback runs after the box has left the stack. The back key closes a box unanswered.
    void show(const std::string& content) { enqueue({content}); }
    void show(const std::string& title, const std::string& content, Answer answer = {});
    /// Under the common title. Lets the back key close boxes again.
    void show(const std::string& content, Answer answer);
    void show(const std::string& content, const MessageBoxData::Values& values,
              std::function<void(bool yes, const MessageBoxData::Values&)> answer);

    /// For the box that was asked for last.
    void setBtnTypeAndWord(UIMessageBox::EBtnType type, const std::string& yesWord, const std::string& noWord);

    bool open() { return openUI(); }
    void close();
    void clear();
    bool isVisible() const { return view() && view()->isVisible(); }
    static bool isExit() { return existing() && existing()->isVisible(); }
    void onCheck(bool yes);

    // Ready-made answers.
    static void gotoMarket(bool yes);
    static void gotoMarketSpecailPage(bool yes);
    static void gotoBuyGameMoney(bool yes);
    static void buyEnergy(bool yes);

    void reloadUIData() override;
    void notifyCloseUI() override;

private:
    engine::Node* makeView() override;
    void enqueue(MessageBoxData box);
    void checkData();
    void leaveStacks();

    std::deque<MessageBoxData> waiting_;
    MessageBoxData current_;
    bool lastAskedWaits_ = false;
    bool answering_ = false;
};

} // namespace cuimessage

/// The usual question: `confirmed` runs on a yes.
void askPlayer(const std::string& question, std::function<void()> confirmed);
/// The usual notice, with one button.
void tellPlayer(const std::string& notice, std::function<void()> acknowledged = {});
