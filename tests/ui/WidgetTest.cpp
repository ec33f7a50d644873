#include "engine/layout/LayoutAnimation.h"
#include "engine/platform/TextInput.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/text/Fonts.h"
#include "ui/text/RichTextUI.h"
#include "ui/text/TextFitting.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIAlphaButton.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIHeroCard.h"
#include "ui/widgets/UIInputEdit.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"
#include "ui/widgets/UILvUpCom.h"
#include "ui/widgets/UITypesettingScrollView.h"

using namespace engine;
using Cells = PackedUi;
using Texts = PackedUi;

namespace {

Text* label(std::string_view text)
{
    return Text::create(text, kTextFont, 20);
}

/// The pictures that a node and its shown descendants show, front last.
std::vector<std::string> picturesIn(Node* node)
{
    std::vector<std::string> found;
    if (!node->isVisible())
        return found;
    if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->shownPicture().empty())
        found.emplace_back(widget->shownPicture());
    for (Node* child : node->childrenInDrawOrder())
        std::ranges::copy(picturesIn(child), std::back_inserter(found));
    return found;
}

template <class Kind>
Kind* firstChild(Node* parent)
{
    for (Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<Kind*>(child))
            return found;
    return nullptr;
}

} // namespace

TEST_F(Texts, PagingEndsAndLosesNothingInEnglishOrChinese)
{
    const std::pair<std::string, std::string> cases[] = {
        {"The \\yold king\\w slept under the hill,\\nand nobody dared to \\s30wake\\s20 him.\\s",
         "The old king slept under the hill,and nobody dared to wake him."},
        {"很久很久以前山下住着一位年老的国王没有人敢叫醒他", "很久很久以前山下住着一位年老的国王没有人敢叫醒他"},
    };
    for (const auto& [coded, plain] : cases) {
        std::string read;
        int pages = 0;
        for (std::string rest = coded; !rest.empty() && pages < 20; ++pages) {
            Node* page = make<Node>();
            rest = TextManager::setTextByRule2(page, rest, {150, 40}, kWhite, 20, kTextFont);
            for (Node* piece : page->getChildren()) {
                read += static_cast<Text*>(piece)->getText();
                EXPECT_LE(piece->getBoundingBox().right(), 150);
            }
        }
        EXPECT_EQ(read, plain);
        EXPECT_GT(pages, 1);
    }
}

TEST_F(Texts, ANumberedListHangsBehindConsecutiveNumbersOnly)
{
    Node* list = make<Node>();
    TextManager::setTextByRule1(list, "1. Win 3. times over, and then win some more. 2. Rest.", 200, kWhite, 20,
                                kTextFont);
    const auto& pieces = list->getChildren();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1]->getPositionX(), pieces[0]->getContentSize().width);
    EXPECT_EQ(list->getContentSize().height, pieces[1]->getContentSize().height + pieces[3]->getContentSize().height);
    EXPECT_NEAR(pieces[3]->getBoundingBox().bottom(), 0, 1e-3);
}

TEST_F(Texts, LinesBreakAtSpacesOrBetweenWideCharacters)
{
    Text* text = label("");
    const float width = TextRuler(*text).widthOf("勇者勇者") + 1;
    EXPECT_EQ(autoChangeLine(text, "勇者勇者勇者", width), 2);
    EXPECT_EQ(text->getText(), "勇者勇者 勇者");
    EXPECT_EQ(autoChangeLine(text, "brave heroes", width), 2);
    EXPECT_EQ(text->getText(), "brave heroes");
    autoCutOffWord(text, "勇者勇者勇者", width);
    EXPECT_EQ(text->getText(), "勇者勇者勇...");
}

TEST_F(Texts, RichTextKeepsItsNewestRowsAndSurvivesAWidthThatFitsNothing)
{
    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 40});
    chat->setMaxRows(3);
    for (int line = 1; line <= 4; ++line) {
        chat->insertNewLine();
        chat->setRowAnchor(line == 4 ? ERowAnchorType::Right : ERowAnchorType::Left);
        chat->insertElement(RichItemCustom::create(0, kWhite, label(fmt::format("line {}", line))));
    }
    frames(2);
    EXPECT_FALSE(shown("line 1"));
    EXPECT_FLOAT_EQ(shown("line 4")->getWorldBox().right(), 300);
    EXPECT_NEAR(shown("line 4")->getWorldBox().bottom(), 2, 0.01);

    chat->setContentSize({2, 40});
    chat->insertElement(RichItemText::create(0, kWhite, "勇者", kTextFont, 20));
    frames(2);
    EXPECT_TRUE(shown("者"));
}

TEST_F(Texts, InputFieldsLimitAndReportWhatIsTyped)
{
    std::string entered;
    uicommon::UICommon::openInput([&](const std::string& text) { entered = text; }, 4, "Name", EditBox::InputMode::Any);
    textInput().type("Aldric");
    textInput().focused()->submit();
    EXPECT_EQ(entered, "Aldr");

    UIInputEdit* edit = addAt(town, UIInputEdit::create("", kTextFont, 20, {0, 0, 45, 30}, 3), {100, 100});
    hold({110, 110}, 0);
    for (const char* key : {"勇", "者", "啊", "!"})
        textInput().type(key);
    EXPECT_EQ(edit->getInputText(), "勇者啊");
    EXPECT_FALSE(shown("勇"));
    textInput().focused()->deleteBackward();
    EXPECT_TRUE(shown("勇者"));
}

TEST_F(Cells, AnItemListsEveryAttributeThatItOrItsMagicHas)
{
    auto& sword = tables.add<TABLES::Item>(1999);
    sword.bonus.physicDef = 4;
    sword.bonus.physicPierce = 7;
    tables.add<TABLES::EquipMagic>(1999).growth.strength = 2;
    EXPECT_EQ(uicommon::UICommon::getEquipInfo(1999), "Strength +0\nArmour piercing +7\nArmour +4\n");
}

TEST_F(Cells, ALayoutLoadedForGoodKeepsItsTexturesWhenItsSheetsAreUnloaded)
{
    using uicommon::UICommon;
    UICommon::getInstance()->advanceLoadNerverRelease("GUI/UI_Shared/ItemGrid.ExportJson");
    const Weak<Texture> icons = SpriteFrame::fromSheet("iicon0000.pkm").texture.get();
    UICommon::removedPlistSpriteFrameCacheByName("GUI/ItemPicBox/ItemPicBox%d.plist");
    EXPECT_FALSE(SpriteFrameCache::instance().find("iicon0000.pkm"));
    frames(1);
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(icons);
    UICommon::destroyInstance();
    TextureCache::instance().removeUnused();
    EXPECT_FALSE(icons);
}

TEST_F(Cells, GroupedPicturesFollowTheirComponentFromAnotherParent)
{
    Node* layer = addAt(town, make<Node>(), {0, 0});
    auto* outer = make<UISpecialCom>();
    outer->initEx(layer, 2);
    auto* inner = make<UISpecialCom>();
    inner->initEx(outer, 0);
    Node* picture = inner->addMyChildren(make<Node>(), {5, 5}, 3);
    Node* mark = inner->addMyChildren(make<Node>(), {0, 0}, 4);
    EXPECT_EQ(picture->getParent(), layer);
    EXPECT_EQ(picture->getLocalZOrder(), 33);

    inner->setPosition({10, 0});
    outer->setPosition({100, 200});
    EXPECT_EQ(picture->getPosition(), Vec2(115, 205));
    inner->setChildVisible(mark, false);
    outer->setVisibleEX(false);
    outer->setVisibleEX(true);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(mark->isVisible());
    outer->purge();
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(Cells, EntriesFlowFromTheTopRightCorner)
{
    auto* view = UITypesettingScrollView::create();
    view->setContentSize({250, 300});
    view->setDirection(ScrollView::Direction::Vertical);
    for (int i = 0; i < 3; ++i)
        view->addChild(Layout::create({100, 50}));
    view->typesetChildren();
    const auto& entries = view->getChildren();
    EXPECT_EQ(entries[0]->getPosition(), Vec2(150, 250));
    EXPECT_EQ(entries[1]->getPosition(), Vec2(50, 250));
    EXPECT_EQ(entries[2]->getPosition(), Vec2(150, 200));
}

TEST_F(Cells, AnAlphaButtonTakesNoTouchOnItsTransparentCorner)
{
    manager::MyPicManager::checkAddImagePicture("Button_054.pkm");
    UIAlphaButton* button = addAt(town, UIAlphaButton::create(), {100, 100});
    button->loadNormalTexture("Button_054.pkm", PictureSource::Sheet);
    EXPECT_TRUE(button->getIsTouch({100, 100}));
    EXPECT_FALSE(button->getIsTouch({80, 80}));
}

TEST_F(Cells, DropDownListsReportTheChosenRowAndClose)
{
    std::vector<int> chosen;
    auto* plain =
        addAt(town, CustomDropDownListBox::DropDownList::createWithParam(label("Pick"), {220, 50}), {30, 900});
    auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
    plain->setTouchEvent([&](int row) { chosen.push_back(row); });
    framed->setTouchItemEvent([&](int row) { chosen.push_back(row); });
    for (int row = 0; row < 6; ++row) {
        plain->addItem(label(fmt::format("Level {}", row)));
        framed->addItem(label(fmt::format("Board {}", row)));
    }
    EXPECT_EQ(framed->getSelectedString(), "Board 0");
    tap("Pick");
    hold({400, 925}, 0);
    shot("drop-downs");
    tap("Level 2");
    tap("Board 3");
    EXPECT_EQ(chosen, (std::vector{2, 3}));
    EXPECT_EQ(plain->getSelectedString(), "Level 2");
    EXPECT_FALSE(shown("Board 4"));
}

TEST_F(Cells, HeadsAndItemsShowWhatTheirRecordsSay)
{
    UIHeadCom* head = addAt(town, UIHeadCom::create(), {20, 900});
    head->setHeadAndGridByHeroID(EUIStarType::Purple, 12, 4, 4, 1);
    head->setLevel(12);
    EXPECT_EQ(shown("Star3")->shownPicture(), "UI_000_013.pkm");
    EXPECT_EQ(shown("Star3")->getPositionX(), 77);
    EXPECT_FALSE(shown("Star5"));

    for (int i = 0; i < 3; ++i) {
        UIHeadComEX* light = UIHeadComEX::create(town, static_cast<EUIHeadComScaleKind>(i), 0);
        light->setHeadAndStepLvByHeroID(1, 2 + 3 * i, 1 + 2 * i);
        light->setLevel(30);
        light->setIsGray(i == 2);
        light->setPosition({170 + 150 * i, 900});
    }
    const int items[] = {706, TABLES::Hero::find(12)->soulStoneItem, 1098, 1999};
    for (int i = 0; i < 4; ++i) {
        UIItemCom* cell = addAt(town, UIItemCom::create(), {30 + 150 * i, 750});
        cell->setByItemID(items[i]);
        cell->setNumAndAmount(i, 5);
        cell->setStarCount(i);
        UIItemComEX* light = UIItemComEX::create(town, EUIItemScaleKind::Normal, 0);
        light->setByItemID(items[i]);
        light->setBtnAndWordVisible(i == 1, true);
        light->setPosition({20 + 150 * i, 580});

        UIEquipCom* slot = UIEquipCom::create(town, 1, 0);
        slot->setScaleEX(1);
        slot->setByItemID(31);
        slot->setEquipStatus(static_cast<EHeroEquipStatus>(i), true);
        slot->setEquipPlus(EEquipPlusType::Green, i < 2);
        slot->setEnchantStar(i);
        slot->setPosition({20 + 150 * i, 420});
    }
    EXPECT_TRUE(shown("2/5"));
    UIItem* enchanted = addAt(town, UIItem::create(), {40, 260});
    enchanted->setItemByItemID(31);
    enchanted->setEmptyStarCount(5);
    enchanted->playStarCount(1, 3);
    addAt(town, UILvUpCom::create(), {240, 230});
    wait(1);
    shot("cells");

    int taps = 0;
    town->addChild(UIHeroCard::create(12, [&] { ++taps; }), 1000);
    shot("hero-card");
    hold({320, 100}, 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(Cells, AHeroCardTakesATapAnywhereButNotADrag)
{
    int behind = 0;
    Widget* under = addAt(town, Widget::create(), {320, 568}, 999);
    under->setContentSize({640, 1136});
    onTap(under, [&] { ++behind; });

    const auto drag = [](Vec2 from, Vec2 to) {
        input().touch(TouchPhase::Began, 0, from);
        frames(1);
        input().touch(TouchPhase::Moved, 0, to);
        frames(1);
        input().touch(TouchPhase::Ended, 0, to);
        frames(1);
    };
    int taps = 0;
    UIHeroCard* card = UIHeroCard::create(12, [&] { ++taps; });
    town->addChild(card, 1000);
    drag({100, 500}, {149, 500});
    EXPECT_EQ(taps, 1);
    drag({100, 500}, {150, 500});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind, 0);

    // Without a callback the card lets touches through.
    card->removeFromParent();
    town->addChild(UIHeroCard::create(12), 1000);
    hold({320, 500}, 0);
    EXPECT_EQ(behind, 1);
}

TEST_F(Cells, AHeroCardsFrameFadesAloneAndWithinBounds)
{
    UIHeroCard* card = UIHeroCard::create(12);
    town->addChild(card, 1000);
    const auto* picture = card->find("ScrollView/Card")->getChildren().at(0).get();
    for (const auto& [asked, got] : {std::pair{0, 0}, {120, 120}, {300, 255}, {-20, 0}}) {
        card->setBackGroundOpacity(asked);
        for (int piece = 1; piece <= 5; ++piece)
            EXPECT_EQ(int{card->find(fmt::format("UI_000_049_{}", piece))->getOpacity()}, got) << asked;
        EXPECT_EQ(int{picture->getOpacity()}, 255);
        EXPECT_TRUE(picture->isVisible());
    }
    EXPECT_EQ(card->root()->getLocalZOrder(), -1);
    EXPECT_FALSE(card->root()->isTouchEnabled());
}

TEST_F(Cells, ItemCellsFollowTheDisplayRule)
{
    struct Case {
        int kind;
        std::vector<std::string> shows; // frame, picture and mark, in the cell's order
    };
    const Case cases[] = {
        {2, {"iicon0042.pkm", "UI_014_003.pkm", "UI_015_002.pkm"}},
        {3, {"hicon0042.pkm", "UI_014_003.pkm", "UI_015_001.pkm"}},
        {11, {"hicon0042.pkm", "UI_008_003.pkm"}},
        {5, {"iicon0042.pkm", "UI_008_003.pkm"}},
    };
    const auto cellPictures = [](Node* cell) {
        std::vector<std::string> shown = picturesIn(cell);
        std::erase_if(shown, [](const std::string& name) { return name == kPlainPicture; });
        return shown;
    };
    for (const Case& c : cases) {
        auto& record = tables.add<TABLES::Item>(1990 + c.kind);
        record.kind = static_cast<TABLES::ItemKind>(c.kind);
        record.quality = 3;
        record.picture = 42;

        UIItemCom* cell = addAt(town, UIItemCom::create(), {30, 750});
        cell->setByItemID(1990 + c.kind);
        EXPECT_EQ(cellPictures(cell), c.shows) << "kind " << c.kind;
        const Size size = cell->getContentSize();
        cell->setGridKind(UIItemCom::EItemGridType::Whole, 0);
        EXPECT_EQ(cellPictures(cell), c.shows) << "kind " << c.kind;
        EXPECT_EQ(cell->getContentSize(), size);

        Node* parent = addAt(town, make<Node>(), {0, 0});
        UIItemComEX::create(parent, EUIItemScaleKind::Normal, 0)->setByItemID(1990 + c.kind);
        EXPECT_EQ(cellPictures(parent), c.shows) << "light, kind " << c.kind;
    }

    UIItemCom* unknown = addAt(town, UIItemCom::create(), {30, 750});
    unknown->setByItemID(1);
    EXPECT_EQ(cellPictures(unknown), (std::vector<std::string>{"hicon0000.pkm", "UI_008_001.pkm"}));
}

TEST_F(Cells, ItemCellsCountWhatIsOwnedOutOfWhatIsNeeded)
{
    UIItemCom* cell = addAt(town, UIItemCom::create(), {30, 750});
    Node* parent = addAt(town, make<Node>(), {0, 0});
    UIItemComEX* light = UIItemComEX::create(parent, EUIItemScaleKind::Normal, 0);
    UIItem* grid = addAt(town, UIItem::create(), {300, 750});
    for (const auto& [owned, amount, text] : {std::tuple{0, 5, "5"}, {3, 5, "3/5"}, {-1, 5, "5"}}) {
        cell->setNumAndAmount(owned, amount);
        light->setNumAndAmount(owned, amount);
        grid->setNumAndAmount(owned, amount);
        EXPECT_TRUE(shown(text, cell)) << text;
        EXPECT_TRUE(shown(text, parent)) << text;
        EXPECT_EQ(grid->text("Word")->getText(), owned < 0 ? "-1/5" : text); // hidden until the screen shows it
    }
}

TEST_F(Cells, ALightItemCellIsBuiltByItsScaleAndShrinksUnderAFinger)
{
    Node* parent = addAt(town, make<Node>(), {0, 0});
    UIItemComEX* cell = UIItemComEX::create(parent, EUIItemScaleKind{4}, 0);
    cell->setByItemID(706);
    EXPECT_THAT(picturesIn(parent), testing::IsEmpty());

    int taps = 0;
    cell->setScaleEX(0.47f);
    cell->setTouchItemEvent([&](int) { ++taps; });
    cell->setTouchScale(true);
    cell->setByItemID(706);
    cell->setPositionEX({200, 600});
    EXPECT_THAT(picturesIn(parent), testing::Contains("UI_015_001.pkm")); // a soul stone

    // The picture (z 3) and the frame (z 4).
    const auto scales = [parent] {
        std::vector<float> found;
        for (Node* picture : parent->getChildren())
            if (picture->getLocalZOrder() == 3 || picture->getLocalZOrder() == 4)
                found.push_back(picture->getScale());
        return found;
    };
    using testing::ElementsAre;
    using testing::FloatEq;
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.47f), FloatEq(0.47f)));
    const Vec2 centre = cell->touchArea()->getWorldBox().centre();
    input().touch(TouchPhase::Began, 0, centre);
    frames(1);
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.95f * 0.47f), FloatEq(0.95f * 0.47f)));
    input().touch(TouchPhase::Ended, 0, centre);
    frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.47f), FloatEq(0.47f)));

    // The callback given last decides, even an empty one.
    cell->setTouchItemTypeEvent({});
    EXPECT_FALSE(cell->touchArea()->isTouchEnabled());
}

TEST_F(Cells, DropDownRowsHangAndScrollByTheirCount)
{
    auto* plain =
        addAt(town, CustomDropDownListBox::DropDownList::createWithParam(label("Pick"), {220, 40}), {30, 900});
    std::vector<Text*> levels;
    for (int row = 0; row < 3; ++row)
        plain->addItem(levels.emplace_back(label(fmt::format("Level {}", row))));
    EXPECT_FLOAT_EQ(levels[2]->getParent()->getPositionY(), -99); // rows overlap by 7

    for (const auto& [rows, panelHeight, shownHeight] : {std::tuple{5, 432.f, 400.f}, {6, 472.f, 440.f}}) {
        auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
        for (int row = 0; row < rows; ++row)
            framed->addItem(label(fmt::format("Board {}", row)));
        const auto* panel = firstChild<Layout>(framed);
        auto* scroll = firstChild<ScrollView>(const_cast<Layout*>(panel));
        ASSERT_TRUE(panel && scroll);
        EXPECT_EQ(panel->getContentSize(), Size(280, panelHeight)) << rows;
        EXPECT_EQ(scroll->getContentSize(), Size(280, shownHeight)) << rows;
        EXPECT_EQ(scroll->getInnerContainerSize(), Size(280, 80.f * rows)) << rows;
        framed->removeFromParent();
    }
}

TEST_F(Cells, ADropDownClosesAndShowsTheChoiceBeforeItReports)
{
    auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
    std::vector<bool> opened;
    framed->setTouchDownListEvent([&](bool open) { opened.push_back(open); });
    tap("Choose");
    EXPECT_THAT(opened, testing::IsEmpty()); // nothing to open yet

    Text* shownLabel = nullptr;
    std::vector<std::string> seen;
    for (int row = 0; row < 3; ++row)
        framed->addItem(label(fmt::format("Board {}", row)));
    shownLabel = firstChild<Text>(framed);
    framed->setTouchItemEvent([&](int row) {
        seen.push_back(fmt::format("{} {} {}", row, shownLabel->getText(), shown("Board 1") ? "open" : "closed"));
    });
    tap("Choose");
    tap("Board 2");
    EXPECT_THAT(seen, testing::ElementsAre("2 Board 2 closed"));
    const Vec2 labelAt = shownLabel->getWorldBox().centre();
    hold(labelAt, 0);
    EXPECT_TRUE(shown("Board 1"));
    hold(labelAt, 0);
    EXPECT_FALSE(shown("Board 1"));
    EXPECT_THAT(opened, testing::ElementsAre(true, true, false));
}

TEST_F(Cells, TheLevelUpEffectRestartsItsClipAndItsSparks)
{
    using Clip = UILvUpCom::ELvUpActionType;
    UILvUpCom* effect = addAt(town, UILvUpCom::create(), {240, 230});
    auto* sparks = firstChild<MyParticleSystem>(effect);
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->getPosition(), Vec2(80, 0));
    EXPECT_FALSE(effect->root()->isTouchEnabled()); // a hero's cell under it still takes the finger

    LayoutAnimation* loop = dynamic_cast<LayoutRoot*>(effect->root())->findAnimation("Loop");
    LayoutAnimation* appear = dynamic_cast<LayoutRoot*>(effect->root())->findAnimation("Appear");
    for (int round = 0; round < 2; ++round) {
        wait(0.5f);
        EXPECT_GT(loop->getCurrentTime(), 0);
        effect->play(Clip::Loop);
        EXPECT_EQ(loop->getCurrentTime(), 0) << round;
        EXPECT_TRUE(loop->isPlaying());
    }

    effect->stop();
    EXPECT_FALSE(sparks->isEmitting());
    effect->play(Clip::Appear);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(appear->isPlaying());
    EXPECT_TRUE(sparks->isEmitting());
    effect->setCurrentTime(Clip::Appear, 0.4f);
    EXPECT_FLOAT_EQ(appear->getCurrentTime(), 0.4f);
}

TEST_F(Cells, AGridCellKeepsItsItemForAnUnknownOneButTakesTheFrameItIsGiven)
{
    UIItem* grid = addAt(town, UIItem::create(), {300, 750});
    grid->setItemByItemID(31);
    const std::vector<std::string> shows = picturesIn(grid);
    grid->setItemByItemID(1);
    EXPECT_EQ(picturesIn(grid), shows);
    EXPECT_EQ(grid->getItemID(), 31);

    grid->setItemAndGrid(1, 4);
    EXPECT_EQ(grid->getItemID(), 31);
    EXPECT_EQ(grid->find<ImageView>("Frame")->shownPicture(), "UI_008_004.pkm");
    EXPECT_EQ(grid->find<ImageView>("Pic")->shownPicture(), shows.front());
}
