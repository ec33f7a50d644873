/*
 * Draws an emblem by swapping three pictures of one layout, each for a file whose name ends in an
 * index. A setter checks its index against a count read from the common values, stores it and then
 * loads the picture; a rejected index leaves both the field and the picture as they were.
 */
#include "screens/guild/hall/UIGuildMark.h"

#include "data/rules/CommonValue.h"

namespace {

// Ids under which the common values hold the counts, not the counts themselves.
constexpr int kFrameCountValue = 86;
constexpr int kBackgroundCountValue = 87;
constexpr int kSymbolCountValue = 88;

bool within(int index, int count)
{
    return index >= 1 && index <= count;
}

} // namespace

UIGuildMark::UIGuildMark() : View("GUI/UI_Guild/MarkGrid.ExportJson")
{
    setCascadeOpacity(true);
}

UIGuildMark* UIGuildMark::createWithParam(int frame, int background, int symbol)
{
    auto* mark = engine::make<UIGuildMark>();
    if (!mark->hasLayout())
        return nullptr;
    mark->setFrameByIndex(frame);
    mark->setBgByIndex(background);
    mark->setPicByIndex(symbol);
    return mark;
}

int UIGuildMark::frameCount()
{
    return GetCommonValueValueByTableID(kFrameCountValue);
}

int UIGuildMark::backgroundCount()
{
    return GetCommonValueValueByTableID(kBackgroundCountValue);
}

int UIGuildMark::symbolCount()
{
    return GetCommonValueValueByTableID(kSymbolCountValue);
}

int UIGuildMark::backgroundPicture(int frame, int background)
{
    // With 10 backgrounds to a frame, frame 3 and background 4 give 4 + 10 * 2 = 24.
    return background + backgroundCount() * (frame - 1);
}

void UIGuildMark::setFrameByIndex(int frame)
{
    if (!within(frame, frameCount()))
        return;
    frame_ = frame;
    setPicture("UI_059_001_1", "UI_059_001_" + std::to_string(frame) + ".pkm");
    // The picture number is worked out from frame_, so frame_ has to be stored before this call.
    setBgByIndex(background_);
}

void UIGuildMark::setBgByIndex(int background)
{
    if (!within(background, backgroundCount()))
        return;
    background_ = background;
    setPicture("UI_059_005_1", "UI_059_005_" + std::to_string(backgroundPicture(frame_, background)) + ".pkm");
}

void UIGuildMark::setPicByIndex(int symbol)
{
    if (!within(symbol, symbolCount()))
        return;
    symbol_ = symbol;
    setPicture("UI_059_002_1", "UI_059_002_" + std::to_string(symbol) + ".pkm");
}
