/*
 * Shows three pages over the title backdrop: a notice, the question with its buttons, and a reader
 * behind the web view. The constructor builds them all and lays out the timing as actions. A
 * player who has agreed before sees the notice and goes on to the update stage; otherwise the
 * notice gives way to the question. From there the player can read either text and come back,
 * accept, or end the application. The answer is kept in a small dictionary file.
 */
#include "shell/flow/AgreementScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "session/GameLogic.h"
#include "session/platform/PlatformImpl.h"
#include "shell/flow/SceneParts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kAgreedKey = "isAgreement";
constexpr float kNoticeSeconds = 3;
constexpr float kSlowFade = 1.5f;
constexpr float kPageTurn = 0.7f;
const Rect kWebViewArea({84, 188}, {485, 825});

std::string agreementPath()
{
    return files::writablePath() + "AccountInfo/JP_AgreementConfig.txt";
}

void goOn()
{
    GameLogic::Instance().SetGameStage(GameConst::GameStage::Update, 0, false);
}

// The second page waits for the first to vanish, so afterwards runs 0.7 + 0.7 = 1.4 seconds after
// the call.
void turnPage(const Panel& from, const Panel& to, Action* afterwards)
{
    from.root()->runAction(act::fadeOut(kPageTurn));
    to.root()->runAction(act::sequence({act::delay(kPageTurn), act::fadeIn(kPageTurn), afterwards}));
}

} // namespace

bool AgreementScene::checkAgreement()
{
    const Dictionary file = readDictionary(agreementPath());
    if (file.empty())
        writeDictionary(agreementPath(), {{kAgreedKey, "false"}});
    // Just the exact text "true" counts as agreement.
    return valueAt(file, kAgreedKey).asString() == "true";
}

void AgreementScene::writeFile()
{
    // Reads the file first, so that other entries in it survive the rewrite.
    Dictionary file = readDictionary(agreementPath());
    file[kAgreedKey] = "true";
    writeDictionary(agreementPath(), file);
}

AgreementScene::AgreementScene()
{
    addTitleBackdrop(*this);
    notice_ = addPage(1, 1);
    notice_.loadPictures({"UI_000_049"});
    buildQuestion();
    buildReader();
    // The question is in place from the start at zero opacity, so its buttons must not react yet.
    enableButtons(false);

    if (checkAgreement()) {
        notice_.root()->runAction(act::sequence({act::delay(kNoticeSeconds), act::call(goOn)}));
        return;
    }
    // The notice stands for 3 seconds and is gone at 4.5, when the question starts to appear; that
    // is complete at 6. The buttons are enabled at the end of both fades, so they first react at
    // 4.5 seconds.
    notice_.root()->runAction(act::sequence({act::delay(kNoticeSeconds), act::fadeOut(kSlowFade), enablingButtons()}));
    question_.root()->runAction(
        act::sequence({act::delay(kNoticeSeconds + kSlowFade), act::fadeIn(kSlowFade), enablingButtons()}));
}

Panel AgreementScene::addPage(int number, int z)
{
    const Panel page = Panel::load(fmt::format("GUI/UI_Notice/Info_JP_{}.ExportJson", number));
    addChild(page.root(), z);
    return page;
}

void AgreementScene::buildQuestion()
{
    question_ = addPage(2, 2);
    question_.root()->setOpacity(0);
    question_.loadPictures({"Frame_070"});

    // Collects the question's buttons in buttons_, which is how enableButtons reaches them.
    const auto addButton = [this](const char* name, std::function<void()> tapped) {
        buttons_.push_back(question_.onTap(question_.button(name), std::move(tapped)));
    };
    addButton("FrameBtn_086_1", [this] { read(PlatformImpl::getInstance().getTermsOfServiceURL()); });
    addButton("FrameBtn_086_2", [this] { read(PlatformImpl::getInstance().getPrivacyPolicyURL()); });
    addButton("FrameBtn_054", [] {
        goOn();
        writeFile();
    });
    addButton("FrameBtn_074", [this] { disagree(); });
}

void AgreementScene::buildReader()
{
    reader_ = addPage(3, 1);
    reader_.root()->setOpacity(0);
    reader_.setShown("ScrollView", false);
    reader_.loadPictures({"Frame_070"});
    // Not added to buttons_, so it reacts even while the others are disabled.
    reader_.onTap(reader_.button("Button_038"), [this] { closeReader(); });
}

void AgreementScene::enableButtons(bool enabled)
{
    for (Widget* button : buttons_)
        button->setTouchEnabled(enabled);
}

Action* AgreementScene::enablingButtons()
{
    return act::call([this] { enableButtons(true); });
}

void AgreementScene::read(const std::string& address)
{
    enableButtons(false);
    // The address is captured by value, because the web view opens 1.4 seconds later, when the
    // caller's string may be gone.
    turnPage(question_, reader_,
             act::call([address] { PlatformImpl::getInstance().openWebView(address, kWebViewArea); }));
}

void AgreementScene::closeReader()
{
    // The page may still be fading in, and must not open its web view over the question.
    reader_.root()->stopAllActions();
    PlatformImpl::getInstance().webViewGoBack(true);
    turnPage(reader_, question_, enablingButtons());
}

void AgreementScene::disagree()
{
    // A second tap restarts the one-second wait instead of adding another.
    stopAllActions();
    runAction(act::sequence({act::delay(1), act::call([] { director().end(); })}));
}
