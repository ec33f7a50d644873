/*
 * Shows short messages and turns a failed result code into one.
 */
#include "ui/screen/Toast.h"

#include "ui/dialogs/CUIShowMessage.h"

#include <algorithm>

void showToast(const std::string& text)
{
    uicontroler::CUIShowMessage::getInstance()->open(text, true);
}

bool refused(ResultCode code, std::span<const Refusal> refusals, std::optional<WordId> otherwise)
{
    if (code == 0)
        return false;
    // The first entry with the code wins if the table lists it twice.
    if (const auto found = std::ranges::find(refusals, code, &Refusal::code); found != refusals.end())
        showToast(found->word);
    else if (otherwise)
        showToast(*otherwise);
    // An unlisted code still counts as refused, even when nothing was shown.
    return true;
}
