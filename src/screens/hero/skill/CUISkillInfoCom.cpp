/*
 * Opens a skill's tip and sets its coded text as separate labels, since colour and size may change
 * within a line. `openUI` replaces the view and hands it a getter for base values;
 * `setSkillBySkillID` then has the text composed, cut into labels by `changeWordColor` and stacked
 * with the other parts by `adjustTextPos`. The order is binding: composing calls the getter, and
 * stacking reads the visibility and heights that earlier steps set. `descriptionHeight_` carries
 * the laid-out height from one step to the next.
 */
#include "screens/hero/skill/CUISkillInfoCom.h"

#include "data/tables/Tables.h"
#include "screens/hero/skill/SkillText.h"
#include "ui/screen/View.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"

namespace {

enum DamageKind { kPhysical = 1, kMagical = 2 };

constexpr WordId kPropertyWord = 50;
constexpr float kTextWidth = 450;
constexpr float kMargin = 25;
constexpr float kGap = 7;
// Lines stand this far apart whatever font size a code sets.
constexpr float kLinePitch = 25;
constexpr std::pair<char, engine::Color> kCodeColours[] = {
    {'b', {128, 197, 227}}, {'r', {255, 111, 165}}, {'w', {255, 255, 255}}, {'y', {255, 255, 0}}};

} // namespace

class UISkillInfoCom final : public View {
public:
    UISkillInfoCom() : View("GUI/UI_Shared/FrameInfo_5.ExportJson")
    {
        setTouchEnabled(true);
        setWord("Word_3", kPropertyWord);
        text("Word_1")->setTextAreaSize({kTextWidth, 0});
    }

    // Must be called before `setSkillBySkillID`, which composes the text at once; until then each
    // base value is 0.
    void setGetBaseHarm(SkillBaseValue getter) { baseValue_ = std::move(getter); }

    // An unknown skill leaves the view as it was.
    void setSkillBySkillID(int heroId, SkillKindIndex kind, int skillId, int level)
    {
        const auto* skill = TABLES::SkillData::find(skillId);
        if (!skill)
            return;
        const bool hasStory = kind != SkillKindIndex::Talent && kind != SkillKindIndex::RuneGroup;
        setShown("Word_1", hasStory);
        setSkillStory(ToWordString(skill->summaryWord));
        setSkillHarmWord(composeSkillDescription(heroId, skillId, kind, level, baseValue_));
        setSkillProperty(skill->damageKind, skill->skillClass);
        // Comes last, because it measures the texts and skips the parts hidden above.
        adjustTextPos();
    }

private:
    void setSkillStory(const std::string& story) { setText("Word_1", story); }

    void setSkillHarmWord(std::string composed)
    {
        composed_ = std::move(composed);
        changeWordColor();
    }

    /// Lays the coded text out in coloured pieces, 450 points wide and a line every 25 points. A piece too long for its
    /// line is cut after a space or before a letter of more than one byte, its width reckoned in proportion to its
    /// bytes; one that cannot be cut moves to the next line, or stands whole on a line of its own.
    void changeWordColor()
    {
        // The hidden label is only a pattern: the text starts in its colour, size and font until a
        // code changes them.
        engine::Text* model = hidden(text("Word_2"));
        description_->removeAllChildren();
        Pen pen{model->getColor(), model->getFontSize(), model->getFontName()};
        const std::string_view coded = composed_;
        // Each pass either moves `at` forward or, when nothing fits, starts a new line. At the
        // line's start `keptOnTheLine` never gives 0, so the loop ends.
        for (std::size_t at = 0; at < coded.size();) {
            if (coded[at] == '\\') {
                at += pen.obey(coded, at);
                continue;
            }
            // Runs to the next backslash or the end of the text, and is never empty, as a
            // backslash here was handled above.
            const std::string_view piece = coded.substr(at, coded.find('\\', at) - at);
            engine::Text* label = pen.write(description_, piece);
            // The whole piece is written first, because its width is known only from a label; the
            // label is then shortened to what fits.
            const std::size_t kept = keptOnTheLine(piece, pen.cursor.x, label->getContentSize().width);
            label->setText(piece.substr(0, kept));
            if (kept < piece.size())
                pen.breakLine();
            else
                pen.cursor.x += label->getContentSize().width;
            at += kept;
        }
        placePieces();
    }

    // The state that lasts from piece to piece. A new line resets only the cursor, so colour and
    // size carry over.
    struct Pen {
        engine::Color color;
        float fontSize;
        std::string font;
        engine::Vec2 cursor{0, 0};

        engine::Text* write(Node* container, std::string_view piece) const
        {
            // Anchored by its top left corner, so `cursor` is the top of the line and falls from 0
            // to -25, -50 and so on.
            engine::Text* label = anchored(engine::Text::create(piece, font, fontSize), {0, 1});
            label->setPosition(cursor);
            label->setColor(color);
            // The tag is the piece's index; `placePieces` finds the first one by tag 0.
            container->addChild(label, 0, static_cast<int>(container->getChildren().size()));
            return label;
        }
        void breakLine() { cursor = {0, cursor.y - kLinePitch}; }
        /// The code at that place, and how many bytes it takes.
        std::size_t obey(std::string_view coded, std::size_t at)
        {
            // A backslash that ends the text reads as code 0 and is dropped by the last return.
            const char code = at + 1 < coded.size() ? coded[at + 1] : '\0';
            for (const auto& [letter, shade] : kCodeColours)
                if (code == letter) {
                    color = shade;
                    return 2;
                }
            if (code == 'n') {
                if (at != 0) // a text that opens with a line feed does not open with an empty line
                    breakLine();
                return 2;
            }
            if (code == 's') {
                if (const int size = ::stoi(coded.substr(at + 2, 2)); size > 0) // a size that is no number is kept
                    fontSize = static_cast<float>(size);
                // The size always takes two bytes after the letter, as in `\s24`. The minimum
                // keeps a code cut short by the text's end from stepping past it.
                return std::min<std::size_t>(4, coded.size() - at);
            }
            // Only the backslash of an unknown code is dropped; the letter after it is shown as
            // text.
            return 1;
        }
    };

    /// How much of a piece of that measured width stays on the line that the cursor is on.
    static std::size_t keptOnTheLine(std::string_view piece, float x, float width)
    {
        std::size_t kept = piece.size();
        // Steps back one possible break at a time until the estimate fits. "deals fire damage", 17
        // bytes and 170 wide at x = 380, is tried at 17 bytes (550) and 11 (490) and stays at 6
        // (440), which leaves "deals " on the line.
        while (x + width * static_cast<float>(kept) / static_cast<float>(piece.size()) > kTextWidth) {
            std::size_t cut = kept - 1;
            // Bytes from 0xC0 up open a multi-byte UTF-8 letter, so a cut never falls inside one.
            // The cast matters where `char` is signed.
            while (cut >= 1 && piece[cut - 1] != ' ' && static_cast<unsigned char>(piece[cut]) < 0xC0)
                --cut;
            // No break is left. Giving 0 asks for a new line, but at x = 0 that would repeat for
            // ever, so the piece is kept whole.
            if (cut < 1)
                return x == 0 ? piece.size() : 0;
            kept = cut;
        }
        return kept;
    }

    /// The container holds the pieces from its top, as tall as from the first line's top to the last line's foot.
    void placePieces()
    {
        const auto& pieces = description_->getChildren();
        // With no pieces the pattern label itself is shown, and the description takes no height.
        setShown("Word_2", pieces.empty());
        descriptionHeight_ = 0;
        if (pieces.empty())
            return;
        const float first = description_->getChildByTag(0)->getContentSize().height;
        float lowest = 0;
        for (const Node* piece : pieces)
            lowest = std::min(lowest, piece->getPositionY());
        // Three lines whose first is 24 tall have their lowest top at -50, which gives 74. Below,
        // every piece is raised by as much, so the tops stand at 74, 49 and 24 above the
        // container's foot.
        descriptionHeight_ = std::abs(std::trunc(lowest)) + first;
        description_->setContentSize({kTextWidth, descriptionHeight_});
        for (Node* piece : pieces)
            piece->setPositionY(piece->getPositionY() + std::abs(lowest) + first);
    }

    void setSkillProperty(int kind, int element)
    {
        // For any other kind the icons and their word are hidden, and `adjustTextPos` then leaves
        // no room for them.
        const bool hurts = kind == kPhysical || kind == kMagical;
        setShown({"UI_043_001_1", "UI_043_001_2", "Word_3"}, hurts);
        if (!hurts)
            return;
        setPicture("UI_043_001_1", kind == kPhysical ? "UI_043_011.pkm" : "UI_043_010.pkm");
        // An element of 3 gives "UI_043_003.pkm"; one below 1 has a picture of its own.
        setPicture("UI_043_001_2", element < 1 ? "UI_043_009.pkm" : fmt::format("UI_043_{:03}.pkm", element));
    }

    // From the foot upwards.
    void adjustTextPos()
    {
        // `y` is the top of what is placed so far. With a word 20 tall, a description of 74 and a
        // story of 40 it goes 25, 52, 126, 173, and the frame becomes 500 by 198.
        float y = kMargin;
        if (engine::Text* label = text("Word_3"); label->isVisible()) {
            const engine::Size size = label->getContentSize();
            label->setPosition({kMargin, y + size.height});
            find("UI_043_001_1")->setPosition({kMargin + size.width + 22, y + size.height / 2});
            find("UI_043_001_2")->setPosition(find("UI_043_001_1")->getPosition() + engine::Vec2(29, 0));
            y += size.height + kGap;
        }
        description_->setPosition({kMargin, y += descriptionHeight_});
        if (engine::Text* story = text("Word_1"); story->isVisible())
            story->setPosition({kMargin, y += kGap + story->getContentSize().height});
        find("Frame_105")->setContentSize({kTextWidth + 2 * kMargin, y + kMargin});
    }

    Node* description_ = anchored(addAt(root(), engine::make<Node>(), {0, 0}, 1), {0, 1});
    float descriptionHeight_ = 0;
    SkillBaseValue baseValue_ = [](SkillKindIndex) { return 0; };
    // `changeWordColor` reads this through a view, so it must not change while the pieces are laid
    // out.
    std::string composed_;
};

namespace uicontroler {

engine::Node* CUISkillInfoCom::makeView()
{
    return engine::make<UISkillInfoCom>();
}

void CUISkillInfoCom::openUI(int skillId, int level, int heroId, SkillKindIndex kind)
{
    // Set before the text is composed, since the getter below reads it through `getSkillBaseHarm`.
    heroId_ = heroId;
    destroyUI();
    if (!showView())
        return;
    // The getter holds this object's pointer, so the object must outlive the view.
    view()->setGetBaseHarm([this](SkillKindIndex slot) { return getSkillBaseHarm(slot); });
    view()->setSkillBySkillID(heroId, kind, skillId, level);
}

int CUISkillInfoCom::getSkillBaseHarm(SkillKindIndex kind) const
{
    return slotBaseValue(heroId_, kind);
}

std::string CUISkillInfoCom::getSkillHarmWord(int heroId, int skillId, SkillKindIndex kind) const
{
    // Uses the hero passed in and not `heroId_`, so it needs no open tip and does not disturb one.
    return composeSkillDescription(heroId, skillId, kind, 1,
                                   [heroId](SkillKindIndex slot) { return slotBaseValue(heroId, slot); });
}

void CUISkillInfoCom::setSkillComPostion(engine::Vec2 position)
{
    // Without an open tip the position is dropped, not kept for the next, so call this after
    // `openUI`.
    if (view())
        view()->setPosition(position);
}

} // namespace uicontroler
