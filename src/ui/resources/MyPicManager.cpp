/*
 * Finds which sprite sheet holds a picture, brings that sheet into the frame cache and shows the
 * picture on a widget. initDictionaryByPath() first reads the frame lists of the sheets into two
 * indexes, one for the families and one for shared pictures. The loadTo methods pass through
 * prepare(), which has the sheet added before the widget asks for the frame. The ByName and ByPath
 * methods sit on top and derive the frame from a widget's name. Build the indexes after I18NUtils
 * has its language, since one shared series lies in that language's folder.
 */
#include "ui/resources/MyPicManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "ui/core/UIControler.h"
#include "ui/resources/I18NUtils.h"

#include <fmt/format.h>

#include <unordered_map>

using namespace engine;

namespace manager {
namespace {

/// Each is followed by a number from 0 and ".plist". Of two sheets with one frame name, the later counts.
constexpr std::string_view kFamilies[] = {
    "GUI/HeadPicBox/HeadPicBox",
    "GUI/HeadGridPicBox/HeadGridPicBox",
    "GUI/ItemGridPicBox/ItemGridPicBox",
    "GUI/ItemPicBox/ItemPicBox",
    "GUI/SkillPicBox/SkillPicBox",
    "GUI/SkillGridPicBox/SkillGridPicBox",
    "GUI/UI_Button/Btn",
    "GUI/UI_StagePoint/StagePoint",
    "GUI/PuzzleGridPicBox/PuzzleGrid",
    "GUI/DropItems/GetItems",
    "GUI/UI_GameCount/GameCount",
    "GUI/ItemGridPicBox/ItemGridPicBox",
    "GUI/UI_HeroList/Hero",
    "GUI/Frame",
    "GUI/PuzzlePicBox/PuzzlePicBox",
    "GUI/UI_MainButton/MainButton",
    "GUI/UI_TalkMessage/Talk",
};

/// By EPicType.
constexpr std::string_view kFramePatterns[] = {
    "hicon{:04}",   "UI_007_{:03}",    "UI_008_{:03}",  "iicon{:04}",   "picon{:04}",   "sicon{:05}",
    "UI_011_{:03}", "Button_{:03}_{}", "picon{:04}_{}", "UI_014_{:03}", "UI_003_{:03}", "UI_001_{:03}",
    "UI_022_{:03}", "UI_016_{:03}",    "UI_045_{:03}",  "Frame_{:03}",  "PageBtn{:03}", "UI_005_{:03}",
};

constexpr ButtonState kButtonStates[] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled};

// Maps a frame name to the sheet that lists it. Frames store a position in sheets_ rather than a
// path, so the many frames of one sheet share a single string.
class SheetIndex {
public:
    /// Stops at the first number that has no sheet.
    void addSeries(std::string_view stem)
    {
        // The numbers must have no gap: with sheets 0, 1 and 3, the last is not read.
        for (int number = 0;; ++number) {
            std::string path = fmt::format("{}{}.plist", stem, number);
            // A sheet that exists but reads as empty ends the series just like a missing one.
            const Dictionary sheet = files::exists(path) ? readDictionary(path) : Dictionary();
            if (sheet.empty())
                return;
            // The path is appended only after this loop, so the current size is already the
            // position that it will get.
            for (const auto& frame : valueAt(sheet, "frames").asDictionary())
                sheetByFrame_[frame.first] = sheets_.size();
            sheets_.push_back(std::move(path));
        }
    }

    // Empty when no indexed sheet lists the frame, which addSheetIfAny() takes as unknown.
    std::string sheetOf(std::string_view frame) const
    {
        const auto found = sheetByFrame_.find(std::string(frame));
        return found != sheetByFrame_.end() ? sheets_[found->second] : "";
    }

private:
    std::vector<std::string> sheets_;
    std::unordered_map<std::string, std::size_t> sheetByFrame_;
};

SheetIndex familySheets;
SheetIndex sharedSheets;

// The result tells whether the index knew a sheet, not whether the sheet could be loaded.
bool addSheetIfAny(const std::string& sheet)
{
    if (!sheet.empty())
        MyPicManager::addPicture(sheet);
    return !sheet.empty();
}

void logUnknown(std::string_view frame)
{
    engine::logf("not have %s file", std::string(frame).c_str());
}

// A null node fails without a log line, as there is nothing to show a picture on. `logMissing`
// both logs and reports an unknown frame, so callers that try several names switch it off.
bool prepare(const Node* node, std::string_view frame, bool logMissing)
{
    if (!node)
        return false;
    // This must come before the widget is given the frame, because the widget looks it up by name
    // in the loaded sheets.
    const bool known = MyPicManager::checkAddImagePicture(frame);
    if (!known && logMissing) {
        logUnknown(frame);
        reportMissing("picture", frame);
    }
    return known;
}

// "Frame_003" with the state "_1" gives "Frame_003_1.pkm".
std::string pictureOf(std::string_view name, std::string_view state = "")
{
    return fmt::format("{}{}.pkm", name, state);
}

std::string_view withoutLastPart(std::string_view name)
{
    // "Frame_003_2" becomes "Frame_003". Without "_" the search gives npos, and the whole name is
    // kept.
    return name.substr(0, name.rfind('_'));
}

/// A widget that its layout has already given a picture lacks nothing.
template <class Kind>
bool loadByName(bool (*load)(Kind*, std::string_view, bool), Kind* widget, std::string_view name)
{
    if (!widget)
        return false;
    // Decides how a final miss is treated: a bare widget has it logged and reported, while one
    // that already shows a picture has it logged only.
    const bool bare = widget->shownPicture().empty();
    if (load(widget, pictureOf(name), false))
        return true;
    // Only a shorter name's miss is logged, and a name without "_" has none.
    if (name.find('_') == std::string_view::npos)
        return false;
    // The last part may merely tell widgets apart, so "Frame_003_2" can still show
    // "Frame_003.pkm".
    const std::string shorter = pictureOf(withoutLastPart(name));
    if (load(widget, shorter, bare))
        return true;
    if (!bare)
        logUnknown(shorter);
    return false;
}

bool loadButtonStates(Button* button, const std::string& normal, const std::string& others)
{
    // The normal picture decides the result. Without it the other states are left alone, and the
    // caller can try another name.
    if (!MyPicManager::loadToButton(button, ButtonState::Normal, normal, false))
        return false;
    // Failures here are ignored, so the button may keep its earlier pictures for these two states.
    MyPicManager::loadToButton(button, ButtonState::Pressed, others, false);
    MyPicManager::loadToButton(button, ButtonState::Disabled, others, false);
    return true;
}

/// The picture that dims what lies behind a screen takes that screen's mask opacity.
void applyMaskRule(ImageView& image, std::string_view frame)
{
    // Only this picture, scaled to at least 18 by 30, is treated as a mask; smaller uses keep
    // their own opacity.
    if (frame != "UI_000_049.pkm" || image.getScaleX() < 18 || image.getScaleY() < 30)
        return;
    // With no screen open, the opacity stays as it was.
    if (const auto* top = uicontroler::UIControler::getInstance()->getNowOpenUI())
        image.setOpacity(static_cast<std::uint8_t>(top->getMaskOpacity()));
}

template <class Kind>
Kind* loadAt(Node* root, std::string_view path)
{
    // Null when the path leads nowhere or to a node of another type. loadByOwnName() accepts that
    // null without logging.
    auto* widget = dynamic_cast<Kind*>(CommonUtility::GetChildByPath(root, path));
    MyPicManager::loadByOwnName(widget);
    // The widget is returned even when no picture was found for it.
    return widget;
}

} // namespace

void MyPicManager::initDictionaryByPath()
{
    // Starting from empty indexes allows a second call after a change of language, without frames
    // left over from the old folder.
    clear();
    for (const std::string_view family : kFamilies)
        familySheets.addSeries(family);
    sharedSheets.addSeries("GUI/UI_Shared/Shared");
    // Added after the common series, so a frame name found in both resolves to the language's own
    // sheet.
    sharedSheets.addSeries(I18NUtils::appendI18nPath("GUI/UI_Shared/i18nShared"));
}

void MyPicManager::clear()
{
    familySheets = {};
    sharedSheets = {};
}

// Fills the kind's pattern and adds the extension: "Button_{:03}_{}" with 12 and 1 gives
// "Button_012_1.pkm". Patterns with one placeholder ignore the state. A kind beyond the table
// gives an empty name.
std::string MyPicManager::frameName(EPicType kind, int number, int state)
{
    // The unsigned cast turns a negative kind into a huge index, so the single comparison below
    // rejects it too.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kFramePatterns)
               ? pictureOf(fmt::format(fmt::runtime(kFramePatterns[index]), number, state))
               : "";
}

void MyPicManager::addPicture(std::string_view sheet)
{
    SpriteFrameCache::instance().addSheet(sheet);
}

// Searches the family sheets only; addSharedPicture() covers the rest.
bool MyPicManager::addNormalPicture(std::string_view frame)
{
    return addSheetIfAny(familySheets.sheetOf(frame));
}

bool MyPicManager::addSharedPicture(std::string_view frame)
{
    return addSheetIfAny(sharedSheets.sheetOf(frame));
}

bool MyPicManager::addButtonPicture(int number, ButtonState state)
{
    return checkAddImagePicture(frameName(EPicType::Button, number, static_cast<int>(state)));
}

bool MyPicManager::addStagePointPicture(int number, int state)
{
    return checkAddImagePicture(frameName(EPicType::StagePoint, number, state));
}

// Looks the sheet up without adding it to the cache.
std::string MyPicManager::getPicPathForDictionary(std::string_view frame)
{
    return familySheets.sheetOf(frame);
}

std::string MyPicManager::getSharedPicPathForDic(std::string_view frame)
{
    return sharedSheets.sheetOf(frame);
}

bool MyPicManager::loadToImageView(ImageView* image, std::string_view frame, bool logMissing)
{
    // The order matters: prepare() rejects a null image before the pointer is used, and adds the
    // sheet before the frame is loaded.
    if (!prepare(image, frame, logMissing) || !image->loadTexture(frame, PictureSource::Sheet))
        return false;
    // Applied after a successful load only, so a failed one cannot change the opacity.
    applyMaskRule(*image, frame);
    return true;
}

bool MyPicManager::loadToLayout(Layout* layout, std::string_view frame, bool logMissing)
{
    return prepare(layout, frame, logMissing) && layout->setBackgroundImage(frame, PictureSource::Sheet);
}

bool MyPicManager::loadToSprite(Sprite* sprite, std::string_view frame, bool logMissing)
{
    return prepare(sprite, frame, logMissing) && sprite->setFrameName(frame);
}

bool MyPicManager::loadToLoadingBar(LoadingBar* bar, std::string_view frame, bool logMissing)
{
    return prepare(bar, frame, logMissing) && bar->loadTexture(frame, PictureSource::Sheet);
}

bool MyPicManager::loadToButton(Button* button, ButtonState state, std::string_view frame, bool logMissing)
{
    // A state outside the three button states is refused before any sheet is looked up or added.
    return state >= ButtonState::Normal && state <= ButtonState::Disabled && prepare(button, frame, logMissing) &&
           button->loadTexture(state, frame, PictureSource::Sheet);
}

bool MyPicManager::loadToImageView(ImageView* image, EPicType kind, int number)
{
    return loadToImageView(image, frameName(kind, number));
}

bool MyPicManager::loadToLayout(Layout* layout, EPicType kind, int number)
{
    return loadToLayout(layout, frameName(kind, number));
}

bool MyPicManager::loadToSprite(Sprite* sprite, EPicType kind, int number)
{
    return loadToSprite(sprite, frameName(kind, number));
}

bool MyPicManager::loadToButton(Button* button, int number)
{
    // All three states are tried even after one fails, and a single success counts. A button
    // without, say, a disabled picture therefore still loads, and the gap is not logged.
    bool loaded = false;
    for (const ButtonState state : kButtonStates)
        loaded |= loadToButton(button, state, frameName(EPicType::Button, number, static_cast<int>(state)), false);
    return loaded;
}

bool MyPicManager::loadToStagePoint(ImageView* image, int number, int state)
{
    // A miss is left to the caller through the result and is not logged.
    return loadToImageView(image, frameName(EPicType::StagePoint, number, state), false);
}

bool MyPicManager::loadFrameWithStatus(ImageView* image, int frame, int state)
{
    // Frame 3 in state 1 is "Frame_003_1.pkm".
    return loadToImageView(image, fmt::format("Frame_{:03}_{}.pkm", frame, state));
}

// Adds four images to the parent at each call, so calling it twice gives eight. An image whose
// picture is missing is still added.
void MyPicManager::loadFrame003(Node* parent)
{
    if (!parent)
        return;
    for (const int number : {20, 21, 22, 3}) {
        ImageView* image = ImageView::create();
        image->setAnchorPoint({0, 0});
        loadToImageView(image, EPicType::Frame, number);
        parent->addChild(image);
    }
}

bool MyPicManager::loadImageViewByName(ImageView* image, std::string_view name)
{
    // The function pointer type in loadByName() picks the overload that takes a frame name rather
    // than a kind and number.
    return loadByName<ImageView>(loadToImageView, image, name);
}

bool MyPicManager::loadLayoutByName(Layout* layout, std::string_view name)
{
    return loadByName<Layout>(loadToLayout, layout, name);
}

// Tries the full name, then the name without its last part. For an ordinary button "Btn_005_2" the
// order is "Btn_005_2.pkm", "Btn_005_2_1.pkm", "Btn_005.pkm" and "Btn_005_1.pkm"; the first that
// loads as the normal picture settles it. None of the misses is logged.
bool MyPicManager::loadButtonByName(Button* button, std::string_view name)
{
    if (!button || name.find('_') == std::string_view::npos)
        return false;
    const bool isTab = name.starts_with("PageBtn_");
    // Tabs show their state by a second picture instead of a zoom. This is set even when no
    // picture is found afterwards.
    if (isTab)
        button->setPressedZoomEnabled(false);

    const auto loadAs = [&](std::string_view stem) {
        const std::string first = pictureOf(stem, "_1");
        // For a tab, "_1" is the normal picture and "_2" serves both pressed and disabled.
        if (isTab)
            return loadButtonStates(button, first, pictureOf(stem, "_2"));
        return loadButtonStates(button, pictureOf(stem), pictureOf(stem)) || loadButtonStates(button, first, first);
    };
    return loadAs(name) || loadAs(withoutLastPart(name));
}

// Chooses the loader by the node's actual type. A null node fails quietly, while a node of any
// other type is logged.
bool MyPicManager::loadByOwnName(Node* node)
{
    if (auto* image = dynamic_cast<ImageView*>(node))
        return loadImageViewByName(image, node->getName());
    if (auto* button = dynamic_cast<Button*>(node))
        return loadButtonByName(button, node->getName());
    if (auto* layout = dynamic_cast<Layout*>(node))
        return loadLayoutByName(layout, node->getName());
    if (node)
        engine::log("warning : not have appropriate type");
    return false;
}

ImageView* MyPicManager::getImageViewAndLoadByPath(Node* root, std::string_view path)
{
    return loadAt<ImageView>(root, path);
}

Layout* MyPicManager::getLayoutAndLoadByPath(Node* root, std::string_view path)
{
    return loadAt<Layout>(root, path);
}

Button* MyPicManager::getButtonAndLoadByPath(Node* root, std::string_view path)
{
    return loadAt<Button>(root, path);
}

// Unlike the loadTo methods, this adds no sheet, so the sheet with these frames must already be in
// the cache. A language outside the table leaves the image unchanged.
void MyPicManager::loadLanguageTexture(ImageView* image, Language language)
{
    constexpr std::pair<Language, std::string_view> kNames[] = {
        {Language::English, "UI_040_040_1.pkm"},
        {Language::SimplifiedChinese, "UI_040_040_2.pkm"},
        {Language::TraditionalChinese, "UI_040_040_3.pkm"},
        {Language::Japanese, "UI_040_040_4.pkm"},
    };
    for (const auto& [named, frame] : kNames)
        if (image && named == language)
            image->loadTexture(frame, PictureSource::Sheet);
}

// Returns the image whether or not a picture was loaded; null means that the path gave no
// ImageView.
ImageView* MyPicManager::geti18nImageViewAndLoadByPath(Node* root, std::string_view path, std::string_view otherName)
{
    auto* image = dynamic_cast<ImageView*>(CommonUtility::GetChildByPath(root, path));
    if (image)
        loadi18nImageViewByName(image, image->getName(), otherName);
    return image;
}

bool MyPicManager::loadi18nImageViewByName(ImageView* image, std::string_view name, std::string_view otherName)
{
    // The sheets are tried first with logging off, since a miss here only moves on to the
    // language's folder.
    return loadToImageView(image, pictureOf(name), false) ||
           loadToi18nImageView(image, pictureOf(withoutLastPart(name)), otherName);
}

bool MyPicManager::loadToi18nImageView(ImageView* image, std::string_view frame, std::string_view otherName)
{
    std::string file;
    // This picture is a file of its own, so no sheet is looked up. An `otherName` without the "i_"
    // prefix ends the attempt before anything is loaded.
    return image && I18NUtils::replaceI18NImage(otherName, frame, file) &&
           image->loadTexture(file, PictureSource::File);
}

} // namespace manager
