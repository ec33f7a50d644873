/*
 * Shows two numbers and a count in a popup with an Ok and a close button. openUI stores the three
 * values in the controller, and createUI builds a new view and copies them into it.
 */
#include "screens/guild/manage/CUIGuild_SetShop.h"

#include "ui/screen/View.h"

class UIGuild_SetShop final : public View {
public:
    // Either callback may be left empty; the tap then does nothing.
    struct Handlers {
        std::function<void()> close;
        std::function<void()> ok;
    };

    explicit UIGuild_SetShop(Handlers handlers)
        : View("GUI/UI_Guild/GuildSet_ShopSet.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("Button_038"), [this] { onTouchCloseBtn(); });
        onTap(button("FrameBtn_054"), [this] { onTouchOKBtn(); });
        loadPictures({"UI_000_049", "Frame_100", "Frame_101", "UI_000_094", "Frame_037_2", "UI_000_064"});
    }

    void setData(int previous, int now, int count)
    {
        setText("Word_2", "PreData(Error):" + std::to_string(previous));
        setText("Word_3", "NowData(Error):" + std::to_string(now));
        setText("Word_4", "X" + std::to_string(count));
    }

private:
    void onTouchOKBtn()
    {
        if (handlers_.ok)
            handlers_.ok();
    }
    void onTouchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    Handlers handlers_;
};

namespace uicontroler {

bool CUIGuild_SetShop::openUI(int previous, int now, int count)
{
    // The values must be stored before the screen opens, because createUI reads them from these
    // fields.
    previous_ = previous;
    now_ = now;
    count_ = count;
    return Screen::openUI();
}

engine::Node* CUIGuild_SetShop::makeView()
{
    return engine::make<UIGuild_SetShop>(UIGuild_SetShop::Handlers{
        .close = [this] { pressCloseBtn(); },
        .ok = [this] { pressOKBtn(); },
    });
}

bool CUIGuild_SetShop::createUI()
{
    if (view())
        destroyUI(); // built afresh at each opening
    // When the base fails there may be no view to fill, so the failure is passed on before view()
    // is used.
    if (!ViewOwner::createUI())
        return false;
    // The view's constructor sets none of these texts, so each new view needs this call.
    view()->setData(previous_, now_, count_);
    return true;
}

} // namespace uicontroler
