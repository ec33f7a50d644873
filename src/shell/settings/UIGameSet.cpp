/*
 * Runs the settings screen, a single layout with a player page, a settings page and a help page,
 * one of them shown at a time. The constructor fits the layout to the screen's height, loads its
 * pictures, fills the three pages and then shows the first. What the switches and volume knobs
 * show is read through handlers_, and taps and drags go back through handlers_ too, so no setting
 * is stored here. The player's data arrives separately through UpdateInfo, which may be called
 * again whenever it changes. The links on the help page bypass the handlers and go straight to the
 * platform.
 */
#include "shell/settings/UIGameSet.h"

#include "data/text/PlayerCode.h"
#include "engine/scene/Viewport.h"
#include "session/platform/PlatformImpl.h"
#include "ui/widgets/UIHeadCom.h"

using engine::TouchPhase;

namespace {

// Texts that are joined with a value or repeated for each switch. Those that are set once on a
// widget of their own stand in the caption tables below.
enum class Word {
    NoGuild = 98,
    Level = 44008,
    Exp = 44009,
    HeroLevelCap = 44010,
    AccountNumber = 44011,
    Guild = 44012,
    On = 44034,
    Off = 44035,
    ReferralCode = 44077,
};

// Each entry pairs a widget's name with a word id. The names start again at Word_1 in each part of
// the layout, so a table is only right for the panel it is handed to.
constexpr Caption kTabCaptions[] = {{"Word_1", 44002}, {"Word_2", 44003}, {"Word_3", 44004}};
constexpr Caption kPlayerCaptions[] = {{"Word_2", 44005},  {"Word_3", 44006},  {"Word_15", 44007}, {"Word_12", 52508},
                                       {"Word_13", 44076}, {"Word_11", 44057}, {"Word_4", 44070}};
constexpr Caption kSettingsCaptions[] = {{"Word_1", 44022}, {"Word_2", 44024}};
// Stops at Word_13, because the words from Word_14 on belong to the switches and are set by
// initSwitch.
constexpr Caption kListCaptions[] = {{"Word_1", 44026}, {"Word_2", 44027},  {"Word_3", 44028},  {"Word_4", 44029},
                                     {"Word_5", 44030}, {"Word_6", 44031},  {"Word_7", 44032},  {"Word_8", 44033},
                                     {"Word_9", 44058}, {"Word_10", 44059}, {"Word_11", 44088}, {"Word_12", 44060},
                                     {"Word_13", 44086}};
// Word_7 and Word_9 are left out: initHelpPage fills them with the version and the mail address.
constexpr Caption kHelpCaptions[] = {{"Word_1", 44041}, {"Word_2", 44043}, {"Word_3", 44042}, {"Word_4", 44039},
                                     {"Word_5", 44044}, {"Word_6", 44040}, {"Word_8", 44046}, {"Word_10", 44074}};

// Holds the getter and not the address itself, so the platform is asked at the moment of the tap.
constexpr struct {
    const char* button;
    std::string (PlatformImpl::*address)();
} kLinks[] = {
    {"FrameBtn_054_4", &PlatformImpl::getTermsOfServiceURL}, {"FrameBtn_054_6", &PlatformImpl::getPrivacyPolicyURL},
    {"FrameBtn_054_1", &PlatformImpl::getServiceURL},        {"FrameBtn_054_3", &PlatformImpl::getLiveChatURL},
    {"FrameBtn_054_2", &PlatformImpl::getForumURL},          {"FrameBtn_054_5", &PlatformImpl::getFacebookURL},
};

constexpr int kPages = 3;
constexpr int kSwitches = 9;
constexpr int kInsets = 7;    // Frame_101_1 to _7, on the three pages
constexpr int kStrips = 3;    // Frame_010_1 to _3, under the account lines
constexpr int kListRows = 12; // Frame_037_1_1 to _12, the settings list's plates
constexpr engine::Color kGrey{166, 166, 166};

constexpr float kListGrowth = 264; // the layout's last rows hang below its scroll view
constexpr float kSwitchOnX = 525;
constexpr float kSwitchOffX = 447;
// The knob's x at volume 0. With the travel of 160 it reaches 566 at volume 100.
constexpr float kSilentX = 406;
constexpr float kVolumeTravel = 160;

// The pages reach from the help page's version note up to the tabs' rule on the design screen; a shorter screen keeps
// them this far above its button bar.
constexpr float kPagesBottom = 230;
constexpr float kPagesTop = 940;
constexpr float kAboveTheBar = 8;

} // namespace

/// On a screen shorter than the design the tabs and their rule come down with the top bar, and the three pages shrink
/// a little into the room left above the button bar.
void UIGameSet::standBetweenTheBars()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    // The talk button stands a little lower under the top bar there, and reaches down to the tabs' middle.
    const float lower = cut + uicommon::talkButtonLowering();
    // The amount is negative because moveUp is used here to bring the tabs down.
    moveUp({"Frame_071", "PageBtn_001_1", "Word_1", "PageBtn_001_2", "Word_2", "PageBtn_001_3", "Word_3"}, -lower);
    // The bottom stays at 230 until the button bar's top, raised by the cut and with the gap of 8
    // added, comes higher. The top comes down by as much as the tabs do, so the pages do not run
    // into them.
    const uicommon::Band room{std::max(kPagesBottom, cut + uicommon::kButtonBarTop + kAboveTheBar), kPagesTop - lower};
    for (int page = 1; page <= kPages; ++page)
        uicommon::shrinkPageInto(find(fmt::format("Page_{}", page)), {kPagesBottom, kPagesTop}, room, {});
}

UIGameSet::UIGameSet(Handlers handlers)
    : View("GUI/UI_GameSet/PlayerSet.ExportJson"), handlers_(std::move(handlers)), head_(UIHeadCom::create())
{
    blockTouches();
    standBetweenTheBars();
    loadNamedPictures();
    setCaptions(kTabCaptions);
    // Pages count from 0 in the code and from 1 in the layout's names, so page 0 belongs to
    // PageBtn_001_1.
    for (int page = 0; page < kPages; ++page)
        onTap(fmt::format("PageBtn_001_{}", page + 1), [this, page] { changePage(page); })->setTag(page);

    initPlayerPage();
    initSettingsPage();
    initHelpPage();
    changePage(0);
}

// Takes a page from 0 to 2. The chosen tab is lit and stops taking touches, so tapping it again
// does nothing, while the other two become tappable. Any other number would hide all three pages.
void UIGameSet::changePage(int page)
{
    for (int i = 0; i < kPages; ++i) {
        engine::Widget* tab = find(fmt::format("PageBtn_001_{}", i + 1));
        tab->setTouchEnabled(i != page);
        tab->setHighlighted(i == page);
        setShown(fmt::format("Page_{}", i + 1), i == page);
        find(fmt::format("Word_{}", i + 1))->setColor(i == page ? kChosenTabText : kGrey);
    }
}

/// The mask, the rules, frames and plates that nothing else fills take the pictures of their own names.
void UIGameSet::loadNamedPictures()
{
    using manager::MyPicManager;
    loadPictures({"UI_000_049", "Frame_071"});
    for (int page = 1; page <= kPages; ++page) {
        engine::Node* root = find(fmt::format("Page_{}", page));
        // The page is handed over as the root because the same frame names are asked for under
        // each of the three.
        for (int frame = 1; frame <= kInsets; ++frame)
            MyPicManager::getImageViewAndLoadByPath(root, fmt::format("Frame_101_{}", frame));
        for (int strip = 1; strip <= kStrips; ++strip)
            MyPicManager::getImageViewAndLoadByPath(root, fmt::format("Frame_010_{}", strip));
    }
    MyPicManager::getButtonAndLoadByPath(find("Page_2"), "FrameBtn_054");
    for (int row = 1; row <= kListRows; ++row)
        MyPicManager::getImageViewAndLoadByPath(list_.root(), fmt::format("Frame_037_1_{}", row));
}

// ---- The player.

void UIGameSet::initPlayerPage()
{
    // Clears the layout's own text, so that the name's place stays empty until UpdateInfo brings
    // the name.
    player_.setText("Word_1", "");
    player_.setCaptions(kPlayerCaptions);
    player_.text("Word_1")->setFontName("DroidSans");
    player_.text("Word_1")->setFontSize(24);
    player_.setShown("Frame_101_7", false);
    head_->setProperty(-2);
    player_.find("HeadGrid")->addChild(head_);

    player_.onTap("FrameBtn_054_1", [this] { OpenSelectHeadPage(); });
    player_.onTap("FrameBtn_054_2", [this] { OpenSelectGridPage(); });
    player_.onTap("FrameBtn_054_7", handlers_.rename);
    player_.onTap("FrameBtn_054_4", handlers_.switchAccount);
    player_.onTap("FrameBtn_054_3", handlers_.bindAccount);
    player_.onTap("FrameBtn_054_5", handlers_.enterGiftCode);
    player_.onTap("FrameBtn_054_6", handlers_.enterReferralCode);
    // Called here as well as in UpdateInfo, so that an account already bound has its button greyed
    // from the start.
    setWord();
}

// Asks headOwner anew each time, so the picker reflects what the player owns when it is opened.
void UIGameSet::OpenSelectHeadPage()
{
    openPicker(HeadChoices::icons(handlers_.headOwner()), handlers_.chooseIcon);
}

void UIGameSet::OpenSelectGridPage()
{
    openPicker(HeadChoices::frames(handlers_.headOwner()), handlers_.chooseFrame);
}

// Opens at most one picker at a time. The weak picker_ becomes empty once the picker has removed
// itself and is gone, and the next tap can then open another.
void UIGameSet::openPicker(HeadChoices choices, const std::function<void(int)>& chosen)
{
    if (picker_)
        return;
    picker_ = engine::make<HeadPicker>(std::move(choices), chosen);
    addChild(picker_.get(), 10);
}

// Overwrites the texts on each call and keeps no copy of the profile, so a change in the player's
// data shows only after another call.
void UIGameSet::UpdateInfo(const Profile& profile)
{
    // Label and value are joined with nothing between them, so any colon or space has to be part
    // of the label's word.
    const auto showLine = [this](const char* path, Word label, const auto& value) {
        player_.setText(path, fmt::format("{}{}", ToWordString(label), value));
    };
    player_.setText("Word_1", profile.name);
    showLine("Word_5", Word::Level, profile.level);
    showLine("Word_6", Word::Exp, fmt::format("{}/{}", profile.exp, profile.expNeeded));
    showLine("Word_7", Word::HeroLevelCap, profile.heroLevelCap);
    showLine("Word_8", Word::AccountNumber, profile.accountNumber);
    showLine("Word_9", Word::Guild, profile.guild.empty() ? ToWordString(Word::NoGuild) : profile.guild);
    // The code is not part of the profile; it is worked out from the account number each time.
    showLine("Word_10", Word::ReferralCode, Hex_10_36(profile.accountNumber));
    head_->setHeadAndStepLv(profile.headIcon, profile.headFrame, 0);
    // This picture lies on the settings page, not the player page. It is set nowhere else here, so
    // a change of language needs another UpdateInfo to show.
    manager::MyPicManager::loadLanguageTexture(list_.find<engine::ImageView>("UI_040_040"), profile.language);
    setWord();
}

// Works in one direction only: nothing here makes the button available again. The caption is a
// widget of its own and has to be greyed separately.
void UIGameSet::setWord()
{
    if (!PlatformImpl::getInstance().isHasBind())
        return;
    player_.setAvailable("FrameBtn_054_3", false);
    player_.find("Word_4")->setColor(kGrey);
}

void UIGameSet::setReferralCodeBtnEnable(bool enabled)
{
    engine::Widget* button = player_.find("FrameBtn_054_6");
    // White takes the grey tint off again, so this can be called either way as often as needed.
    const engine::Color colour = enabled ? engine::kWhite : kGrey;
    button->setTouchEnabled(enabled);
    button->setColor(colour);
    player_.find("Word_13")->setColor(colour);
}

// ---- The settings.

void UIGameSet::initSettingsPage()
{
    panel("Page_2").setCaptions(kSettingsCaptions);
    setAvailable("Page_2/FrameBtn_074", false);

    auto* scroll = find<engine::ScrollView>(list_.root());
    // Heights count from the bottom, so the added 264 opens up above the rows. Raising each child
    // by the same amount moves that space to the foot: a row at -200 comes to 64 and can be
    // scrolled to. This must run once only, or the rows would be raised twice.
    scroll->setInnerContainerSize(
        {scroll->getInnerContainerSize().width, scroll->getInnerContainerSize().height + kListGrowth});
    for (engine::Node* child : scroll->getInnerContainer()->getChildren())
        child->setPositionY(child->getPositionY() + kListGrowth);
    scroll->setClippingEnabled(true);
    // Growing the content changes what the view shows, so the list is put back to its first row.
    scroll->jumpToTop();

    list_.setCaptions(kListCaptions);
    for (int flag = 1; flag <= kSwitches; ++flag) // the first flag has no switch
        initSwitch(flag);
    initVolume(1, handlers_.musicVolume(), handlers_.setMusicVolume);
    initVolume(2, handlers_.effectVolume(), handlers_.setEffectVolume);
    list_.onTap("UI_040_031", handlers_.selectLanguage);
}

void UIGameSet::initSwitch(int flag)
{
    // Two words for each switch: flag 1 has Word_14 and Word_15, flag 9 has Word_30 and Word_31.
    list_.setWord(fmt::format("Word_{}", 12 + 2 * flag), Word::On);
    list_.setWord(fmt::format("Word_{}", 13 + 2 * flag), Word::Off);

    engine::Widget* knob = list_.find(fmt::format("UI_040_010_{}", flag));
    const auto place = [knob](bool on) { knob->setPositionX(on ? kSwitchOnX : kSwitchOffX); };
    knob->setTag(flag);
    place(handlers_.isOn(flag));
    // The state is read from the handler at each tap instead of being remembered, so the switch
    // also follows changes made elsewhere. The knob moves at once, before the handler is told.
    onTap(knob, [this, place, flag] {
        const bool on = !handlers_.isOn(flag);
        place(on);
        handlers_.turn(flag, on);
    });
}

// Expects a percentage from 0 to 100. The starting value is not clamped, so one outside that range
// would place the knob beyond its track.
void UIGameSet::initVolume(int number, float percent, std::function<void(float percent)> changed)
{
    engine::Widget* knob = list_.find(fmt::format("UI_040_030_{}", number));
    // Volume 50 puts the knob at 406 + 160 * 50 / 100 = 486. The start and the drag share this, so
    // knob and bar agree.
    const auto show = [knob, bar = list_.find<engine::LoadingBar>(fmt::format("Bar_023_01_{}", number))](float volume) {
        knob->setPositionX(kSilentX + kVolumeTravel * volume / 100);
        bar->setPercent(volume);
    };
    show(percent);
    // The page is drawn smaller on a short screen, so the finger is measured in its own points.
    onTouchPhase(knob, [knob, page = find("Page_2"), show, changed = std::move(changed)](TouchPhase phase) {
        // Touching the knob without moving changes nothing yet, and a cancelled touch keeps the
        // last volume set.
        if (phase != TouchPhase::Moved && phase != TouchPhase::Ended)
            return;
        const engine::Vec2 finger =
            page->worldToLocal(phase == TouchPhase::Moved ? knob->getTouchMovePosition() : knob->getTouchEndPosition());
        // Half the knob's width is taken off so that the finger holds its middle. With a knob 40
        // wide and the finger at 506, the travel is 506 - 20 - 406 = 80, which is volume 50.
        const float travelled = finger.x - knob->getContentSize().width / 2 - kSilentX;
        const float volume = std::clamp(travelled, 0.0f, kVolumeTravel) / kVolumeTravel * 100;
        show(volume);
        // Reported at every move and not just on release, so the handler is called many times in
        // one drag.
        changed(volume);
    });
}

// ---- Help.

void UIGameSet::initHelpPage()
{
    const Panel help = panel("Page_3");
    PlatformImpl& platform = PlatformImpl::getInstance();
    help.setCaptions(kHelpCaptions);
    help.setText("Word_7", "Version " + platform.getVersionName());
    help.setText("Word_9", platform.getSupportMailAddress());
    // The callbacks keep references, which stay valid because kLinks is static and the platform
    // object is the shared instance.
    for (const auto& link : kLinks)
        help.onTap(link.button, [&platform, &link] { platform.openURL((platform.*link.address)()); });
    help.onTap("FrameBtn_054_7", handlers_.writeMail);
}
