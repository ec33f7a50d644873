/*
 * Checks how names become files and pictures, how layouts and their sheets are cached and dropped,
 * what sounds are played, and two node helpers. The resource suites write small sheets and layouts
 * into the fixture's folder, then ask the managers for them and look at the picture shown, the
 * sheets loaded or the names noted as missing. Sounds are followed through an observer or a
 * substitute output, so nothing has to be audible. The caches keep state between calls, so the
 * steps inside a test build on each other and cannot be reordered freely.
 */
#include "engine/audio/Audio.h"
#include "engine/widgets/Widgets.h"
#include "tests/ui/UiResources.h"
#include "ui/nodes/Wiggle.h"
#include "ui/resources/LayoutCache.h"

#include <filesystem>

using namespace engine;
using manager::EPicType;
using manager::MyPicManager;
using testing::ElementsAre;

namespace {

using Languages = UiResources;
using Pictures = UiResources;
using Layouts = UiResources;
using Sounds = UiResources;
using Nodes = UiTest;

TEST_F(Languages, FontsAndLetteredPicturesComeFromTheLanguagesFolder)
{
    // Italian falls back to the English folder.
    I18NUtils::initialize(Language::Italian);
    EXPECT_EQ(I18NUtils::appendI18nPath("UIWord.dat"), "en_us/UIWord.dat");
    I18NUtils::initialize(Language::English);
    EXPECT_EQ(I18NUtils::replaceI18NFont("abc.ttf"), "en_us/Font/abc.ttf");

    I18NUtils::initialize(Language::Japanese);
    // In Japanese a bare font name is replaced altogether, whatever it was, while one that already
    // names a folder is left alone.
    EXPECT_EQ(I18NUtils::replaceI18NFont("abc.ttf"), "ja_jp/Font/DroidSansFallback");
    EXPECT_EQ(I18NUtils::replaceI18NFont("Font/abc.ttf"), "Font/abc.ttf");
    std::string file;
    EXPECT_TRUE(I18NUtils::replaceI18NImage("I_title", "GUI/UI_Daily/", file));
    // Nothing follows the prefix, so there is no picture to name. The call fails and must leave
    // the earlier result in place, which the next line checks.
    EXPECT_FALSE(I18NUtils::replaceI18NImage("i_", "GUI/", file));
    EXPECT_EQ(file, "ja_jp/GUI/UI_Daily/title.pkm");
}

TEST_F(Pictures, AFrameBelongsToItsFamilyOrElseToTheLastSharedSheet)
{
    // Both names appear twice. "title" is in two shared sheets, where the later one wins, and
    // "hicon0007" is also in the family's own sheet, which has to win over the shared one.
    addSheet("GUI/UI_Shared/Shared0.plist", {"title", "hicon0007"});
    addSheet("en_us/GUI/UI_Shared/i18nShared0.plist", {"title"});
    addSheet("GUI/HeadPicBox/HeadPicBox0.plist", {"hicon0007"});
    addSheet("GUI/HeadPicBox/HeadPicBox2.plist", {"hicon0008"});
    EXPECT_EQ(MyPicManager::getSharedPicPathForDic("title.pkm"), "en_us/GUI/UI_Shared/i18nShared0.plist");

    ImageView* image = ImageView::create();
    EXPECT_TRUE(MyPicManager::loadToImageView(image, EPicType::HeroHead, 7));
    // The shared sheet was not even loaded, so the picture can only have come from HeadPicBox0.
    EXPECT_FALSE(SpriteFrameCache::instance().hasSheet("GUI/UI_Shared/Shared0.plist"));
    // The family's sheets are tried by rising number and the search ends at the first gap, so
    // sheet 2 is never reached even though it holds the picture.
    EXPECT_FALSE(MyPicManager::loadToImageView(image, EPicType::HeroHead, 8)) << "there is no sheet 1";
    // A failed load leaves the widget with the picture it had.
    EXPECT_EQ(image->shownPicture(), "hicon0007.pkm");
    EXPECT_THAT(missing, ElementsAre("hicon0008.pkm"));
}

TEST_F(Pictures, AWidgetWithoutAPictureOfItsNameTakesTheNameCutAtItsLastUnderscore)
{
    addSheet("GUI/UI_Shared/Shared0.plist", {"Frame_101", "Frame_101_3"});
    struct Case {
        const char* name;
        const char* shown;
        std::vector<std::string> logged;
    };
    // The whole name comes first, so "Frame_101_3" keeps its own picture although "Frame_101"
    // exists too. "Frame_101_2" has none and is cut to "Frame_101".
    const Case cases[] = {
        {"Frame_101_3", "Frame_101_3.pkm", {}},
        {"Frame_101_2", "Frame_101.pkm", {}},
        {"Frame_102_2", "", {"Frame_102.pkm"}}, // the whole name's miss is not logged
        {"Plate", "", {}},                      // nothing shorter to try, so nothing to log
    };
    for (const auto& [name, shown, logged] : cases) {
        missing.clear();
        ImageView* image = ImageView::create();
        // An empty expected picture stands for a failed load, so the return value is checked from
        // the same column.
        EXPECT_EQ(MyPicManager::loadImageViewByName(image, name), *shown != '\0') << name;
        EXPECT_EQ(image->shownPicture(), shown) << name;
        EXPECT_EQ(missing, logged) << name;
    }
}

TEST_F(Pictures, AButtonFindsItsPicturesByItsName)
{
    addSheet("GUI/UI_Button/Btn0.plist", {"Btn_1", "Btn_2_1", "PageBtn_009_1", "PageBtn_009_2", "Plain"});
    // Name, normal picture, pressed picture. "Btn_2_7" has no picture, nor has the shortened
    // "Btn_2", so "Btn_2_1" is used. A page button takes _1 and _2 for its two states whatever its
    // own ending. "Plain" gets nothing, although the sheet has a picture of that name.
    const std::array<std::string, 3> cases[] = {
        {"Btn_1", "Btn_1.pkm", "Btn_1.pkm"},
        {"Btn_1_7", "Btn_1.pkm", "Btn_1.pkm"},
        {"Btn_2", "Btn_2_1.pkm", "Btn_2_1.pkm"},
        {"Btn_2_7", "Btn_2_1.pkm", "Btn_2_1.pkm"},
        {"PageBtn_009", "PageBtn_009_1.pkm", "PageBtn_009_2.pkm"},
        {"PageBtn_009_3", "PageBtn_009_1.pkm", "PageBtn_009_2.pkm"},
        {"Plain", "", ""},
    };
    for (const auto& [name, normal, pressed] : cases) {
        Button* button = Button::create();
        MyPicManager::loadButtonByName(button, name);
        EXPECT_EQ(button->shownPicture(), normal) << name;
        button->setHighlighted(true);
        EXPECT_EQ(button->shownPicture(), pressed) << name;
        // Page buttons show being pressed with a second picture; the others have the same one
        // twice and zoom instead.
        EXPECT_EQ(button->isPressedZoomEnabled(), !name.starts_with("Page")) << name;
    }
}

TEST_F(Pictures, OnlyAFullScreenMaskTakesTheOpenScreensOpacity)
{
    addSheet("GUI/UI_Shared/Shared0.plist", {"UI_000_049"});
    auto& popup = *TestScreen<eUIName::VipInfo, uicontroler::TopLayerCUI>::getInstance();
    popup.setMaskOpacity(90);
    popup.openUI();
    // The height is the same in both rounds, so the width decides: at scale 20 the mask takes the
    // popup's 90, at 10 it keeps its full 255.
    for (const auto& [scaleX, opacity] : {std::pair{20.0f, 90}, {10.0f, 255}}) {
        ImageView* mask = ImageView::create();
        mask->setScaleX(scaleX);
        mask->setScaleY(40);
        EXPECT_TRUE(MyPicManager::loadImageViewByName(mask, "UI_000_049_2"));
        EXPECT_EQ(mask->getOpacity(), opacity);
    }
}

TEST_F(Layouts, AreReadOnceAndTakeTheirSheetWithThemOnlyWhenNoOtherNeedsIt)
{
    addSheet("GUI/Frame0.plist", {"Frame_100"});
    const std::string bag = "GUI/UI_BagList/BagList.ExportJson";
    const std::string cell = "GUI/UI_Cell/Cell.ExportJson";
    // Both layouts list the same sheet, so it may go only after the second of them has been
    // purged.
    for (const std::string& file : {bag, cell})
        folder.write(file, R"({"textures": ["../Frame0.plist"], "root": {"kind": "layout"}})");
    LayoutCache& cache = *LayoutCache::getInstance();
    const LayoutRoot* first = cache.getLayoutByName(bag);
    cache.addLayoutWithFile(cell);

    // The file on disk is now useless, so a layout that still arrives must come from the cache,
    // and it has to be a new copy, not the first one again.
    folder.write(bag, "damaged");
    EXPECT_THAT(cache.getLayoutByName(bag), testing::AllOf(testing::NotNull(), testing::Ne(first)));
    // This empties the cached entry, and the next request has to read the damaged file and gets
    // null. Nothing is cached by that failure, so the purge after it has nothing to remove.
    registry().clearMainmenuUILayoutCache();
    EXPECT_EQ(cache.getLayoutByName(bag), nullptr);
    EXPECT_FALSE(cache.purgebyName(bag));

    // Still loaded, because the cell layout lists it too.
    EXPECT_NE(SpriteFrameCache::instance().find("Frame_100.pkm"), nullptr);
    EXPECT_TRUE(cache.purgebyName(cell));
    EXPECT_EQ(SpriteFrameCache::instance().find("Frame_100.pkm"), nullptr);

    // Every listing counts: one that is left over keeps the sheet, even the layout's own second one.
    const std::string twice = "GUI/UI_Twice/Twice.ExportJson";
    folder.write(twice, R"({"textures": ["../Frame0.plist", "../Frame0.plist"], "root": {"kind": "layout"}})");
    cache.addLayoutWithFile(twice);
    EXPECT_TRUE(cache.purgebyName(twice));
    EXPECT_NE(SpriteFrameCache::instance().find("Frame_100.pkm"), nullptr);

    // The sheets go by what the file lists now, whether or not the layout is cached.
    folder.write(bag, R"({"textures": ["../Frame0.plist"], "root": {"kind": "layout"}})");
    cache.addLayoutWithFile(bag);
    cache.addLayoutWithFile(cell);
    // The bag stays cached from the version that listed the sheet, but its file no longer does.
    // Purging the cell therefore finds no other user and drops the sheet.
    folder.write(bag, R"({"textures": [], "root": {"kind": "layout"}})");
    EXPECT_TRUE(cache.purgebyName(cell));
    EXPECT_EQ(SpriteFrameCache::instance().find("Frame_100.pkm"), nullptr);
    // Loaded by hand because the purge has just removed it. The layout named next was purged
    // earlier, yet its file still lists the sheet and that is enough to remove it.
    SpriteFrameCache::instance().addSheet("GUI/Frame0.plist");
    cache.removePlistbyName(twice);
    EXPECT_EQ(SpriteFrameCache::instance().find("Frame_100.pkm"), nullptr);
}

TEST_F(Layouts, EveryCopyTurnsByItselfAndANewCacheReadsTheFileAgain)
{
    const std::string file = "GUI/UI_Loading/Wheel.ExportJson";
    // Doubled braces are literal ones for fmt; {0} is the size and {1} the animation's name. Ten
    // frames of 0.1 seconds make one full turn a second, so half a second gives 180 degrees.
    const auto write = [&](int size, std::string_view animation) {
        folder.write(file, fmt::format(R"({{"animation": {{"actions": [{{"name": "{1}", "unitTime": 0.1, "tracks": [
            {{"widget": "Wheel", "property": "rotation", "keys": [{{"frame": 0, "value": [0]}},
                                                                {{"frame": 10, "value": [360]}}]}}]}}]}},
            "root": {{"kind": "layout", "size": [{0}, {0}], "children": [{{"kind": "layout", "name": "Wheel"}}]}}}})",
                                       size, animation));
    };
    write(96, "Turn");
    LayoutCache& cache = *LayoutCache::getInstance();
    Node* scene = director().runningScene();
    LayoutRoot* turning = cache.getLayoutByName(file);
    // A second copy that is never played or scaled. Any state shared between copies would show up
    // in it.
    LayoutRoot* resting = cache.getLayoutByName(file);
    scene->addChild(turning);
    scene->addChild(resting);
    turning->play("Turn");
    turning->setScale(2);
    wait(0.5f);
    EXPECT_NEAR(turning->getChildByName("Wheel")->getRotation(), 180, 1);
    EXPECT_EQ(resting->getChildByName("Wheel")->getRotation(), 0);
    EXPECT_FALSE(resting->findAnimation("Turn")->isPlaying());
    EXPECT_EQ(resting->getScale(), 1);
    EXPECT_EQ(cache.getLayoutByName(file)->getScale(), 1) << "the master is untouched";

    // Size and animation change together in the file, so the checks below can tell which part came
    // from the cache (still 96) and which was read again ("Spin").
    write(48, "Spin");
    const LayoutRoot* later = cache.getLayoutByName(file);
    EXPECT_EQ(later->getContentSize().width, 96) << "the widgets are read once";
    EXPECT_EQ(later->findAnimation("Turn"), nullptr) << "the animations with every copy";
    EXPECT_NE(later->findAnimation("Spin"), nullptr);
    // The copy already in the scene keeps the animations it was made with.
    EXPECT_NE(turning->findAnimation("Turn"), nullptr);
    LayoutCache::destroyInstance();
    EXPECT_EQ(LayoutCache::getInstance()->getLayoutByName(file)->getContentSize().width, 48);
}

TEST_F(Sounds, TracksVoicesAndClicksReachTheirFiles)
{
    std::vector<std::string> played;
    Audio::instance().setObserver([&](std::string_view file) { played.emplace_back(file); });
    AudioManager& sounds = *AudioManager::getInstance();
    sounds.playBGMbg001();
    // Asking for the track that is already playing does not start it again, so it is noted once.
    sounds.playBGMbg001();
    sounds.playBGMbg012();
    sounds.playHeroVoice(12);
    // The test asks for no click sound itself; the button plays it when the touch ends.
    Button::create()->sendTouchEvent(TouchPhase::Ended);
    wait(5);
    // The observer writes into a local vector, so it has to be removed before the test returns.
    Audio::instance().setObserver({});
    EXPECT_THAT(played, ElementsAre("bg001.ogg", "bg012.ogg", "Voice_012.ogg", "sound_ui_click.ogg"));
}

/// Notes what the game asks of the sound card.
class NotingOutput final : public AudioOutput {
public:
    // Keeps a reference to the caller's list, which must outlive this output.
    explicit NotingOutput(std::vector<std::string>& notes) : notes_(notes) {}

    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    /// Plays are numbered from 1 in the order of this test.
    void playEffect(SoundId id, const std::string& path, bool loop) override
    {
        // Numbers come from the size of the map, so they go up as long as each play has a new id;
        // the same id twice would not make the map grow.
        const int number = static_cast<int>(plays_.size()) + 1;
        plays_[id] = number;
        notes_.push_back(fmt::format("play {} {}{}", number, std::filesystem::path(path).filename().string(),
                                     loop ? " looping" : ""));
    }
    // An id that was never played would be noted as "stop 0", because the map creates the entry
    // when asked.
    void stopEffect(SoundId id) override { notes_.push_back(fmt::format("stop {}", plays_[id])); }
    void stopAllEffects() override {}
    void setEffectVolume(float) override {}
    void unloadAll() override {}

private:
    std::vector<std::string>& notes_;
    std::map<SoundId, int> plays_;
};

TEST_F(Sounds, TheCardTableMusicLoopsAndOnlyItsLastPlayIsStopped)
{
    // The files have to be found but are not decoded by this output, so empty ones will do.
    for (const char* file : {"sound_card_bgm.ogg", "Voice_123.ogg"})
        folder.write(file, "");
    std::vector<std::string> notes;
    Audio::instance().setOutput(std::make_unique<NotingOutput>(notes));
    AudioManager& sounds = *AudioManager::getInstance();
    sounds.stopEffsound_card_bgm(); // nothing has played yet
    sounds.playEffsound_card_bgm();
    sounds.playEffsound_card_bgm();
    // Stops play 2, the latest. The first play gets no stop of its own, as the expected notes
    // show.
    sounds.stopEffsound_card_bgm();
    sounds.playHeroVoice(123);
    // Takes the noting output away while the list it writes to still exists.
    Audio::instance().setOutput(nullptr);
    EXPECT_THAT(notes, ElementsAre("play 1 sound_card_bgm.ogg looping", "play 2 sound_card_bgm.ogg looping", "stop 2",
                                   "play 3 Voice_123.ogg"));
}

TEST_F(Sounds, AFadeGoesDownInTenthsAndThenRestoresTheVolume)
{
    AudioManager::getInstance()->setMusicVolume(0.8f);
    AudioManager::getInstance()->musicFadeout(2, false);
    wait(0.7f);
    // Steps of a tenth over two seconds come every 0.2 seconds. After 0.7 seconds three are done,
    // leaving 0.8 * 0.7 = 0.56; a smooth fade would already be at 0.52.
    EXPECT_NEAR(Audio::instance().musicVolume(), 0.56f, 0.001f);
    wait(1.4f);
    // 2.1 seconds in, the fade is over and the player's setting is back, so the next track will
    // not start silent.
    EXPECT_FLOAT_EQ(Audio::instance().musicVolume(), 0.8f);
}

TEST_F(Nodes, AreFoundByPathAndKeepTheirSideUnderAMirror)
{
    Node* root = make<Node>();
    Node* arm = make<Node>();
    Node* hand = make<Node>();
    arm->setName("arm");
    hand->setName("hand");
    root->addChild(arm);
    arm->addChild(hand);
    // Leading, doubled and trailing slashes are skipped.
    EXPECT_EQ(CommonUtility::GetChildByPath(root, "/arm//hand/"), hand);
    // A path starts at the root's own children, so "hand" alone fails, as it lies one level
    // deeper. An empty path does not mean the root.
    for (const char* path : {"", "/", "hand", "leg/hand", "arm/hand/finger"})
        EXPECT_EQ(CommonUtility::GetChildByPath(root, path), nullptr) << path;

    hand->setPositionX(5);
    root->setScaleX(-1);
    arm->setScaleX(-1);
    // Two mirrored parents cancel out, -1 * -1 = 1, so there is nothing to correct. With the arm
    // turned back a single mirror is left, and the position changes sign.
    CommonUtility::igonreParentXFlip(hand);
    EXPECT_EQ(hand->getPositionX(), 5);
    arm->setScaleX(1);
    CommonUtility::igonreParentXFlip(hand);
    EXPECT_EQ(hand->getPositionX(), -5);
    // The correction also flips the hand itself, so the mirror above it and its own cancel out.
    EXPECT_FALSE(CommonUtility::getXFlipRecursive(hand));
}

TEST_F(Nodes, AWiggleSwingsOutAndComesBack)
{
    Node* node = SceneLayer::of(director().runningScene());
    node->runAction(Wiggle::create(0.4f, 10, 4, 3));
    wait(0.1f); // a quarter turn: the direction is left, and the wave at its lowest
    EXPECT_NEAR(node->getPositionX(), 10, 0.05f);
    // Half a second in all, longer than the 0.4 of the wiggle. The node ends close to its start,
    // so the check allows a small remainder instead of asking for zero.
    wait(0.4f);
    EXPECT_LT(length(node->getPosition()), 0.15f);
}

} // namespace
