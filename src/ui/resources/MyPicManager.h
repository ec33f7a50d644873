// Shows any picture by its frame name, loading the sprite sheet that holds it on demand.
#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "engine/widgets/Button.h"
#include "ui/nodes/CommonUtility.h"

namespace engine {
class ImageView;
class Layout;
class LoadingBar;
class Sprite;
} // namespace engine

namespace manager {

/// Series of numbered pictures.
enum class EPicType {
    HeroHead = 0,    // hicon0001
    HeadFrame = 1,   // UI_007_001
    ItemFrame = 2,   // UI_008_001
    ItemIcon = 3,    // iicon0001
    PuzzleIcon = 4,  // picon0001
    SkillIcon = 5,   // sicon00001
    SkillFrame = 6,  // UI_011_001
    Button = 7,      // Button_001_1, with a state
    StagePoint = 8,  // picon0001_1, with a state
    PuzzleFrame = 9, // UI_014_001
    UI_003 = 10,
    UI_001 = 11,
    UI_022 = 12,
    UI_016 = 13,
    UI_045 = 14,
    Frame = 15,      // Frame_001
    PageButton = 16, // PageBtn001
    UI_005 = 17,
};

using ButtonState = engine::Button::State;

/// A load answers false, and leaves the widget as it was, when the widget is null or the frame unknown.
class MyPicManager {
public:
    /// Learns which sheet holds which frame. Run it again when the language or the resources have changed.
    static void initDictionaryByPath();
    static void clear();

    static std::string frameName(EPicType kind, int number, int state = 1);

    // ---- Adding sheets. Each is true for a known frame.

    static void addPicture(std::string_view sheet);
    static bool checkAddImagePicture(std::string_view frame)
    {
        return addNormalPicture(frame) || addSharedPicture(frame);
    }
    static bool addNormalPicture(std::string_view frame);
    static bool addSharedPicture(std::string_view frame);
    static bool addImagePicture(EPicType kind, int number) { return checkAddImagePicture(frameName(kind, number)); }
    static bool addButtonPicture(int number, ButtonState state);
    static bool addStagePointPicture(int number, int state);
    /// The sheet of a frame among the families, and among the shared sheets; "" when there is none.
    static std::string getPicPathForDictionary(std::string_view frame);
    static std::string getSharedPicPathForDic(std::string_view frame);

    // ---- By frame name.

    static bool loadToImageView(engine::ImageView* image, std::string_view frame, bool logMissing = true);
    static bool loadToLayout(engine::Layout* layout, std::string_view frame, bool logMissing = true);
    static bool loadToSprite(engine::Sprite* sprite, std::string_view frame, bool logMissing = true);
    static bool loadToLoadingBar(engine::LoadingBar* bar, std::string_view frame, bool logMissing = true);
    static bool loadToButton(engine::Button* button, ButtonState state, std::string_view frame, bool logMissing = true);

    // ---- By number.

    static bool loadToImageView(engine::ImageView* image, EPicType kind, int number);
    static bool loadToLayout(engine::Layout* layout, EPicType kind, int number);
    static bool loadToSprite(engine::Sprite* sprite, EPicType kind, int number);
    /// Loads those of the three states that exist.
    static bool loadToButton(engine::Button* button, int number);
    static bool loadToStagePoint(engine::ImageView* image, int number, int state);
    static bool loadFrameWithStatus(engine::ImageView* image, int frame, int state);
    static void loadFrame003(engine::Node* parent);

    // ---- By widget name: "Frame_101_2" shows "Frame_101_2.pkm", or else "Frame_101.pkm".

    static bool loadImageViewByName(engine::ImageView* image, std::string_view name);
    static bool loadLayoutByName(engine::Layout* layout, std::string_view name);
    static bool loadButtonByName(engine::Button* button, std::string_view name);
    /// Whichever of those three the node is, by its own name. False, and logged, for another kind of node.
    static bool loadByOwnName(engine::Node* node);

    /// Null when the path leads nowhere or to another kind of widget.
    static engine::ImageView* getImageViewAndLoadByPath(engine::Node* root, std::string_view path);
    static engine::Layout* getLayoutAndLoadByPath(engine::Node* root, std::string_view path);
    static engine::Button* getButtonAndLoadByPath(engine::Node* root, std::string_view path);

    // ---- By language.

    static void loadLanguageTexture(engine::ImageView* image, engine::Language language);
    /// Without a frame of the widget's name, these look in the language folder for what `otherName` stands for.
    static engine::ImageView* geti18nImageViewAndLoadByPath(engine::Node* root, std::string_view path,
                                                            std::string_view otherName);
    static bool loadi18nImageViewByName(engine::ImageView* image, std::string_view name, std::string_view otherName);
    static bool loadToi18nImageView(engine::ImageView* image, std::string_view frame, std::string_view otherName);
};

/// The widget at the path with its own picture loaded; null when the path leads nowhere or to another kind.
template <class Kind>
Kind* GetChildAndLoadByPath(engine::Node* root, std::string_view path)
{
    engine::Node* child = CommonUtility::GetChildByPath(root, path);
    MyPicManager::loadByOwnName(child);
    return dynamic_cast<Kind*>(child);
}

} // namespace manager
