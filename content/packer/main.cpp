/*
 * Packs a source folder into an output folder, prints the errors collected on the way, and exits
 * with 2 for wrong arguments, 1 after any error and 0 otherwise.
 */
#include "content/packer/Packer.h"
#include "content/packer/Steps.h"
#include "content/packer/art/Pictures.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const bool wantsPreview = argc == 6 && std::string_view(argv[3]) == "--preview";
    if (argc != 3 && !wantsPreview) {
        fmt::print(stderr, "usage: vornhale-pack SOURCE-FOLDER OUTPUT-FOLDER [--preview TEXT,TEXT FILE.png]\n");
        return 2;
    }

    pack::Packer packer(argv[1], argv[2]);
    pack::Pictures pictures(packer);
    // The preview uses the pictures that packing has filled, so it waits until packing succeeds.
    if (pack::packEverything(packer, pictures) && wantsPreview)
        packer.attempt([&] { pack::writePreview(pictures, argv[4], argv[5]); });

    for (const std::string& error : packer.errors())
        fmt::print(stderr, "error: {}\n", error);
    if (packer.writtenCount() > 0)
        fmt::print("Packed {} of {} files\n", packer.writtenCount(), packer.outputCount());
    return packer.errors().empty() ? 0 : 1;
}
