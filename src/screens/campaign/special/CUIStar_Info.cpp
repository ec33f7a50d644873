/*
 * Shows the three star conditions of a battle in a popup. openUI turns the battle's word ids into
 * texts and keeps them in conditions_, and createUI and reloadUIData copy these into the view. A
 * reload therefore repeats the stored texts without reading the battle table again.
 */
#include "screens/campaign/special/CUIStar_Info.h"

#include "data/tables/Tables.h"

using namespace engine;

namespace {

enum class Word { Title = 516, ForAStar = 519 };

constexpr float kConditionWidth = 345;
// In star order: setData pairs the entries by index with the three conditions, so this list must
// not be shorter than that array.
constexpr const char* kConditionTexts[] = {"Word_3", "Word_5", "Word_7"};

} // namespace

UIStar_Info* UIStar_Info::createWithParam(std::function<void()> close)
{
    auto* view = make<UIStar_Info>(std::move(close));
    return view->hasLayout() ? view : nullptr;
}

UIStar_Info::UIStar_Info(std::function<void()> close) : View("GUI/UI_SpecialStage/Star_Info.ExportJson")
{
    swallowTouches("Frame_100");
    // The handler serves two widgets, so it is moved just at its second use; moved here already,
    // it could leave the button with an empty function.
    onTap("UI_000_049", close);
    onTap(button("Button_038"), std::move(close));
    setCaptions(
        {{"Word_1", Word::Title}, {"Word_2", Word::ForAStar}, {"Word_4", Word::ForAStar}, {"Word_6", Word::ForAStar}});
    for (int star = 1; star <= 3; ++star)
        setPicture(fmt::format("UI_001_015_{}", star), "UI_001_015.pkm");
    setPicture("UI_000_070_1", "UI_000_070.pkm");
    setPicture("UI_000_070_2", "UI_000_070.pkm");
    loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
    for (const char* path : kConditionTexts)
        text(path)->setTextAreaSize({kConditionWidth, 0});
}

void UIStar_Info::setData(const std::array<std::string, 3>& conditions)
{
    for (std::size_t line = 0; line < conditions.size(); ++line)
        setText(kConditionTexts[line], conditions[line]);
}

namespace uicontroler {

// Without a record it returns before touching conditions_, so the texts of an earlier battle stay
// as they were.
bool CUIStar_Info::openUI(int battleId)
{
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle)
        return false;
    for (std::size_t line = 0; line < conditions_.size(); ++line)
        conditions_[line] = ToWordString(battle->starWords[line].get());
    return Screen::openUI();
}

engine::Node* CUIStar_Info::makeView()
{
    return UIStar_Info::createWithParam([this] { touchCloseBtnEvent(); });
}

bool CUIStar_Info::createUI()
{
    if (!showView())
        return false;
    view()->setData(conditions_);
    return true;
}

// Without a view, reloading builds one, and createUI then fills in the texts itself.
void CUIStar_Info::reloadUIData()
{
    if (view())
        view()->setData(conditions_);
    else
        createUI();
}

} // namespace uicontroler
