/*
 * Holds the fixed table of supported games and looks entries up by number or by code. Both lookups
 * and the throwing variant end in the same linear search over one static array, so the pointers
 * and references handed out stay valid until the program ends and can be compared or stored
 * freely.
 */
#include "ModInstallerDataCore/game/Edition.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

namespace
{
template <typename Predicate>
const Edition* FindEdition(Predicate matches)
{
    // The local is only a view. The address returned below points into the static array behind it,
    // not into this function's frame.
    const auto editions = Edition::All();
    const auto found = std::ranges::find_if(editions, matches);
    return found == editions.end() ? nullptr : &*found;
}
} // namespace

// The array is built on the first call. Designated initialisers must follow the order in which the
// fields are declared, and fields left out keep their defaults, such as an empty
// `SecondPatchName`.
std::span<const Edition> Edition::All()
{
    // clang-format off
    static const Edition editions[] = {
        {.Game = GameType::KV2,  .Code = "KV2",  .Title = "2",         .GameExe = "Korvath2.exe",  .PatchName = "patch",    .IndexVersion = 5,
         .FixedGameId = "Saved Games"},
        {.Game = GameType::KV3,  .Code = "KV3",  .Title = "3",         .GameExe = "Korvath3.exe",  .PatchName = "patch",    .IndexVersion = 9},
        {.Game = GameType::KV4,  .Code = "KV4",  .Title = "4",         .GameExe = "Korvath4.exe",  .PatchName = "patch_hd", .IndexVersion = 9,
         .SecondPatchName = "patch_chn", .LaunchArguments = {"-skipintro"}, .ScriptFolder = "bin\\"},
        {.Game = GameType::KVO,  .Code = "KVO",  .Title = "Orrin",     .GameExe = "KorvathO.exe",  .PatchName = "patch",    .IndexVersion = 9},
        {.Game = GameType::KV5,  .Code = "KV5",  .Title = "5",         .GameExe = "Korvath5.exe",  .PatchName = "patch",    .IndexVersion = 10},
        {.Game = GameType::KVGT, .Code = "KVGT", .Title = "Grey Tide", .GameExe = "KorvathGT.exe", .PatchName = "patch",    .IndexVersion = 10},
        {.Game = GameType::KV6,  .Code = "KV6",  .Title = "6",         .GameExe = "Korvath6.exe",  .PatchName = "patch",    .IndexVersion = 11,
         .PatchIsOptional = true},
    };
    // clang-format on
    return editions;
}

const Edition* Edition::Find(GameType game)
{
    return FindEdition([&](const Edition& edition) { return edition.Game == game; });
}

// "kvgt" finds the entry with the code "KVGT".
const Edition* Edition::Find(const QString& code)
{
    return FindEdition([&](const Edition& edition) { return edition.Code.compare(code, Qt::CaseInsensitive) == 0; });
}

const Edition& Edition::Of(GameType game)
{
    const Edition* edition = Find(game);
    // A number can lack an entry when it was cast from outside data, so the message gives it as an
    // integer.
    if (!edition)
        throw Error(QString("There is no edition with the number %1.").arg(static_cast<int>(game)));
    return *edition;
}
