#include "content/packer/Steps.h"

#include "content/packer/art/Pictures.h"
#include "content/packer/layouts/Layouts.h"
#include "content/packer/tables/Tables.h"

namespace pack {

bool packEverything(Packer& packer, Pictures& pictures)
{
    Tables tables(packer);
    Layouts layouts(packer, pictures);
    const std::function<void()> steps[] = {
        [&] { tables.readSources(); },
        [&] { tables.pack(); },
        [&] { packSounds(packer); }, // first, because a tune is the longest job
        [&] { packFigures(packer, pictures); },
        [&] { packSkeletons(packer, pictures); },
        [&] { packParticles(packer, pictures); },
        [&] { pictures.readSources(); },
        [&] { packFonts(packer, pictures); },
        // Layouts come after everything else that declares pictures: asking for a sheet closes the set.
        [&] { layouts.readSources(); },
        [&] { layouts.pack(); },
        [&] { pictures.pack(); },
    };
    for (const auto& step : steps)
        packer.attempt(step);
    return packer.finish();
}

} // namespace pack
