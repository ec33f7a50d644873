/*
 * Builds a tip once, hidden, and later fills and shows it; both functions find "Word" and
 * "Frame_105" by name, so the layout must hold both.
 */
#include "screens/guild/explore/ExploreTip.h"

#include "ui/text/Fonts.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTextWidth = 300;
constexpr float kMargin = 40;
constexpr float kLeastHeight = 60;

} // namespace

Panel makeExploreTip(Node* parent, std::string_view name, int z)
{
    Panel tip = Panel::load("GUI/UI_Shared/FrameInfo_2.ExportJson");
    Widget* root = tip.root();
    root->setName(name);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setVisible(false);
    parent->addChild(root, z);
    const Vec2 middle{root->getContentSize().width / 2, root->getContentSize().height / 2};
    auto* frame = tip.find<Node>("Frame_105");
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(middle);
    Text* word = tip.text("Word");
    word->setAnchorPoint({0.5f, 0.5f});
    word->setPosition(middle);
    // The width is fixed and the height of 0 leaves it open, so long texts wrap and grow in
    // height.
    word->setTextAreaSize({kTextWidth, 0});
    word->setFontName(kTextFont);
    word->setHorizontalAlignment(TextAlign::Centre);
    return tip;
}

void showExploreTip(const Panel& tip, std::string_view text)
{
    Text* word = tip.text("Word");
    word->setText(text);
    auto* frame = tip.find<Node>("Frame_105");
    // Measured after the new text is set: a text 50 high gives a frame of 90, while one 15 high
    // gives 55 and so takes the least height, 60.
    frame->setContentSize(
        {frame->getContentSize().width, std::max(word->getContentSize().height + kMargin, kLeastHeight)});
    tip.root()->setVisible(true);
}
