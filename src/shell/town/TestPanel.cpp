/*
 * Builds a grid of buttons and edit boxes that issue test requests or open other screens. The
 * constructor lays down the background and then three groups of controls. Each button keeps its
 * action as a closure, and an action that needs input holds pointers to its boxes and reads them
 * at the tap, not when the panel is built. Lists of ids go through one comma splitter before their
 * numbers are used. The check picture is shared state: the check buttons show it, and closing the
 * panel hides it.
 */
#include "shell/town/TestPanel.h"

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/render/Sprite.h"
#include "screens/social/community/CUICommunity.h"
#include "session/Commands.h"
#include "session/NetMessage.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/PlayerRequests.h"
#include "shell/settings/CUIGameSet.h"
#include "ui/common/Prompts.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/Controls.h"
#include "ui/screen/Toast.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"

using engine::EditBox;

namespace {

int numberIn(const EditBox* box)
{
    return ::stoi(box->getText());
}

// An empty text gives no pieces, a doubled comma gives an empty piece, and a comma at the very end
// adds nothing: "12,,7" becomes "12", "" and "7", while "5," is just "5". The pieces are views
// into the text, so they must not outlive it.
std::vector<std::string_view> splitAtCommas(std::string_view text)
{
    std::vector<std::string_view> pieces;
    // Each round drops the piece and its comma. The last piece has no comma after it, so the
    // minimum keeps remove_prefix from going past the end.
    for (; !text.empty(); text.remove_prefix(std::min(pieces.back().size() + 1, text.size())))
        pieces.push_back(text.substr(0, text.find(',')));
    return pieces;
}

// Walks the whole item table and issues one request for each match, so a wide list of kinds means
// a burst of requests.
void addEveryItemOf(std::initializer_list<TABLES::ItemKind> kinds, int count)
{
    for (const auto& item : TABLES::Item::all())
        if (std::ranges::count(kinds, item.kind) > 0)
            RequestAddItem(item.id, count);
}

void showTime()
{
    const GlobalTime now = GetLocalGameTime();
    showToast(fmt::format("GetLocalGameTimeT() = {}", GetLocalGameTimeT()));
    showToast(fmt::format("GetLocalGameTime()=> yy={}, mm={}, dd={}, hr={}, min={}, sec={}", now.year, now.month,
                          now.day, now.hour, now.minute, now.second));
}

} // namespace

TestPanel::TestPanel() : checkDataImage_(addAt(this, hidden(engine::Sprite::create("GUI/checkdata.pkm")), {0, 0}, 2))
{
    checkDataImage_->setName("checkDataImg");
    engine::ImageView* background = addAt(this, makeNineSlice(kPlainPicture, 15, {700, 1200}), {0, 0}, -1);
    background->setColor(engine::kBlack);
    background->setOpacity(150);
    onTap(background, [this] { touchTestBtn(); });

    addSessionControls();
    addCheatControls();
    addCheckControls();
}

void TestPanel::touchTestBtn()
{
    // The check picture goes away with the panel, so that the next showing starts without it. The
    // check buttons only ever switch it on.
    if (isVisible())
        checkDataImage_->setVisible(false);
    setVisible(!isVisible());
}

void TestPanel::addButton(const char* title, engine::Vec2 position, std::function<void()> released)
{
    engine::Button* button = addAt(this, engine::Button::create(), position);
    button->loadTexture(engine::Button::State::Normal, "Frame_016.pkm", engine::PictureSource::Sheet);
    setText(button, title);
    button->setTitleFontName(kTextFont);
    button->setTitleFontSize(20);
    button->setTitleColor({255, 255, 0});
    onTap(button, std::move(released));
}

EditBox* TestPanel::addBox(const char* text, engine::Vec2 position, engine::Size size)
{
    // The label is also the box's name and its first content, so a button reads the label itself
    // until somebody types over it.
    EditBox* box = addAt(this, EditBox::create(size), position);
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setInputFlag(EditBox::InputFlag::CapitalSentences);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setName(text);
    box->setText(text);
    return box;
}

void TestPanel::addSessionControls()
{
    addButton("Show Children Count", {-180, -170},
              [] { UIGlobalManager::getInstance()->showCurrentNodeChildrenCount(); });
    addButton("BuyEnergy", {-180, -220}, checkAndShowBuyEnergyConfirmWindow);
    addButton("GameSet", {20, 170}, [] { uicontroler::CUIGameSet::getInstance()->openUI(); });
    addButton("reconnect", {150, 170}, [] { GameLogic::Instance().ReconnectGameServer(); });
    addButton("disconnect", {280, 170}, [] { NetMessage::Instance().CloseConnect(Connection::Game); });
    addButton("timetest", {150, 220}, showTime);
    addButton("CreateMan!!", {20, 500}, RequestTestAddBot);
    addButton("Community", {20, 450}, [] { uicontroler::CUICommunity::getInstance()->openUI(); });
}

void TestPanel::addCheatControls()
{
    // The boxes are made in the captures, once, when this closure is built. Both fight buttons
    // then copy the closure and so read the same three boxes; only the count differs.
    const auto fight = [type = addBox("Type", {20, 20}), chapter = addBox("Chapter", {90, 20}),
                        step = addBox("Step", {210, 20})](int count) {
        SEND_COMMAND(RequestBattlePlayCount, static_cast<LevelType>(numberIn(type)), numberIn(chapter), numberIn(step),
                     count);
    };
    addButton("BattleFightTen", {20, 120}, [fight] { fight(10); });
    addButton("BattleFightOne", {20, 70}, [fight] { fight(1); });
    // The capture runs before addButton is entered, so the box is added to the panel ahead of its
    // button.
    addButton("AddGem", {20, -30}, [box = addBox("Gem", {20, -80})] { SEND_COMMAND(RequestAddGem, numberIn(box)); });
    addButton("SetVIP", {20, -130},
              [box = addBox("VIP", {20, -180})] { SEND_COMMAND(RequestTestSetVIP, numberIn(box)); });
    addButton("Additem", {200, 300},
              [items = addBox("itemID", {-200, 300}, {200, 50}), count = addBox("Count", {0, 300}, {200, 50})] {
                  additemCallback(items->getText(), numberIn(count));
              });
}

void TestPanel::addCheckControls()
{
    addButton("FlagCounter", {-220, 400},
              [this, kind = addBox("Check:0Flag,1Counter", {-240, 360}), ids = addBox("CheckDataID", {150, 360})] {
                  checkFlagCounterCallback(numberIn(kind), ids->getText());
              });
    addBox("CheckHeroID", {-220, 330});
    addButton("BagData", {0, 400}, [this] { checkDataImage_->setVisible(true); });
    addButton("HeroData", {160, 400}, [this] { checkDataImage_->setVisible(true); });
}

void TestPanel::checkFlagCounterCallback(int kind, std::string_view ids)
{
    // The picture shows even when the input below is turned down.
    checkDataImage_->setVisible(true);
    const std::vector<std::string_view> pieces = splitAtCommas(ids);
    // The kind is used as an index into the two blocks, so anything but 0 or 1 has to stop here.
    if (pieces.empty() || kind < 0 || kind > 1)
        return;
    // Both blocks are always sent, and the one that was not asked for stays zeroed. Kind 1 with
    // "12" puts 12 into blocks[1][0] and leaves blocks[0] untouched. Ids beyond the size of a
    // block are dropped.
    CheckedIds blocks[2]{}; // flags, counters
    for (std::size_t i = 0; i < std::min(pieces.size(), blocks[kind].size()); ++i)
        blocks[kind][i] = static_cast<u16>(::stoi(pieces[i]));
    RequestCheckFlagCounterData(static_cast<eTEST_CHECKDATA_TYPE>(kind), blocks[0], blocks[1]);
}

// A keyword anywhere in the list overrides the ids: "7,ALL" adds every listed kind and never
// handles 7 by itself. Of two keywords the earlier one decides, so "HERO,ALL" adds hero cards
// only. That is why the whole list is searched for keywords before any piece is read as a number.
void TestPanel::additemCallback(std::string_view items, int count)
{
    using enum TABLES::ItemKind;
    const std::vector<std::string_view> pieces = splitAtCommas(items);
    for (const std::string_view piece : pieces) {
        // Hero cards are left out here and have a keyword of their own, which ignores the count
        // and adds one of each. A new item kind joins "ALL" only when it is named in this list.
        if (piece == "ALL")
            return addEveryItemOf({Equipment, Piece, SoulStone, Sundry, HeroExp, Scroll, ForSale, Consumable, Unlisted,
                                   RuneStone, LuckyBag, Token},
                                  count);
        if (piece == "HERO")
            return addEveryItemOf({HeroCard}, 1);
    }
    for (const std::string_view piece : pieces)
        RequestAddItem(::stoi(piece), count);
}
