// Passes over a whole layout, and loading or unloading whole series of sprite sheets.
#include "engine/base/Files.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/common/UICommon.h"
#include "ui/resources/MyPicManager.h"
#include "ui/text/Fonts.h"

#include <fmt/printf.h>

using namespace engine;

namespace uicommon {
namespace {

/// A widget's own parts, such as the label inside a text, are left to the widget.
void visitTree(Node* node, void (*visit)(Node*))
{
    // Because null ends the walk here, both public passes over a layout accept a null node.
    if (!node)
        return;
    visit(node);
    for (Node* child : node->getChildren())
        visitTree(child, visit);
}

// A node of any other class is left as it is.
void giveTextFont(Node* node)
{
    if (auto* text = dynamic_cast<Text*>(node))
        text->setFontName(kTextFont);
    else if (auto* button = dynamic_cast<Button*>(node))
        button->setTitleFontName(kTextFont);
    else if (auto* label = dynamic_cast<Label*>(node))
        label->setFontName(kTextFont);
}

void giveOwnPicture(Node* node)
{
    const bool showsPicture = dynamic_cast<ImageView*>(node) || dynamic_cast<Button*>(node);
    // The test above also guards the cast, which is valid only because both classes are widgets. A
    // picture that is already set is kept.
    if (showsPicture && static_cast<Widget*>(node)->shownPicture().empty())
        manager::MyPicManager::loadByOwnName(node);
}

} // namespace

void UICommon::checkCangeCountryWordFont(Node* node)
{
    visitTree(node, giveTextFont);
}

void UICommon::autoDisplaceReader(Node* layout)
{
    checkCangeCountryWordFont(layout);
    visitTree(layout, giveOwnPicture);
}

void UICommon::removedPlistSpriteFrameCacheByName(std::string_view pattern)
{
    std::string previous; // a pattern without a number names the same file for ever
    // With files for 0, 1 and 2, three sheets are removed and the loop ends at 3.
    for (int number = 0;; ++number) {
        std::string sheet = fmt::sprintf(pattern, number);
        // A pattern without a number removes its sheet once, then yields the same name again and
        // stops; the file itself still exists, so the second test alone would not end the loop.
        if (sheet == previous || !files::exists(sheet))
            return;
        SpriteFrameCache::instance().removeSheet(sheet);
        previous = std::move(sheet);
    }
}

void UICommon::advanceLoadNerverRelease(std::string_view layoutFile)
{
    const LayoutRoot* layout = LayoutRoot::read(layoutFile);
    if (!layout)
        return;
    for (const std::string& file : layout->sheets()) {
        const Dictionary sheet = readDictionary(file);
        // The keys under "frames" are frame names. Those not in the cache are skipped, so only
        // textures already loaded at this point are kept.
        for (const auto& entry : valueAt(sheet, "frames").asDictionary())
            if (const SpriteFrame* frame = SpriteFrameCache::instance().find(entry.first);
                frame && std::ranges::count(keptTextures_, frame->texture) == 0)
                keptTextures_.push_back(frame->texture);
    }
}

} // namespace uicommon
