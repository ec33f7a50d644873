// Texts with colour, line and size codes, and numbered lists, laid out in the packed fonts. The first byte chooses the
// width of the area and the rule; the rest is the text.
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Widgets.h"
#include "tests/fuzz/Fuzz.h"
#include "ui/resources/I18NUtils.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextFitting.h"
#include "ui/text/TextManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    engine::files::setResourceRoot(VORNHALE_CONTENT);
    engine::files::setSearchPaths({"Font", "GUI", "i18n"});
    I18NUtils::initialize(engine::Language::English);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const float width = 64 + 16.0f * (data[0] & 31);
    const std::string_view text = fuzz::textOf(data + 1, size - 1);
    {
        const engine::Handle<engine::Node> container = engine::make<engine::Node>();
        if (data[0] & 32) {
            TextManager::setTextByRule1(container.get(), text, width, {255, 255, 255}, 20, kTextFont);
        } else {
            // Pages follow one another until all is shown; each must take something, or the story would never end.
            std::string rest(text);
            for (int page = 0; !rest.empty(); ++page) {
                container->removeAllChildren();
                std::string left =
                    TextManager::setTextByRule2(container.get(), rest, {width, 60}, {255, 255, 255}, 20, kTextFont);
                if (left.size() >= rest.size())
                    __builtin_trap();
                rest = std::move(left);
                if (page > 4096)
                    __builtin_trap();
            }
        }
        const engine::Handle<engine::Text> label = engine::Text::create("", kTextFont, 20);
        autoDivideString(label.get(), text, width);
        autoChangeLine(label.get(), text, width);
        autoCutOffWord(label.get(), text, width);
    }
    engine::framePool::drain();
    return 0;
}
