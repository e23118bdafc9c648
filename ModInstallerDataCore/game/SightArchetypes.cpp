/*
 * Keeps one fixed table of weapon sights and hands it out as a view, without copying it. A row
 * that names no archive gets the patch archive from the default in the struct. The order of the
 * rows is the order in which the sights are listed.
 */
#include "ModInstallerDataCore/game/SightArchetypes.h"

// The span points into a function-local static array, which is built on the first call and lives
// until the program ends, so callers may keep the span.
std::span<const SightArchetype> SightArchetypes()
{
    // The ids are text because they become part of a file name: the first row gives
    // "entityarchetypeslibrary\9015276555641610.ark.kvb". A third value replaces the patch
    // archive, so `IsInPatchArchive()` is false for such a row.
    static const SightArchetype sights[] = {
        {"9015276555641610", "RIFLES, SNIPERS - Red Dot"},
        {"9015276494801984", "RIFLES, SNIPERS - Ranger 4x"},
        {"9015276494949966", "RIFLES - Reflex"},
        {"9015276495029003", "RIFLES - Prism 2x"},
        {"9015276554293106", "RIFLES - Scout 3x"},
        {"9015314413103568", "RIFLES - Night Glass"},
        {"9015276494930309", "PISTOLS - Red Dot"},
        {"9015276554273908", "PISTOLS - Reflex"},
        {"9015276494994491", "PISTOLS - Ghost Ring"},
        {"9015280297187418", "PISTOLS - Hunter 2x"},
        {"9015276557467535", "SHOTGUNS - Red Dot"},
        {"9015276495045642", "SHOTGUNS - Reflex"},
        {"9015281805128347", "SHOTGUNS - Ghost Ring"},
        {"9015276494959398", "SHOTGUNS - Prism 2x"},
        {"9015276494939721", "SUBMACHINE GUNS - Red Dot"},
        {"9015276494813467", "SUBMACHINE GUNS - Reflex"},
        {"9015276495019234", "SUBMACHINE GUNS - Prism 2x"},
        {"9015276554304484", "SUBMACHINE GUNS - Scout 3x"},
        {"9015276556213599", "SNIPER RIFLES - Hunter 6x"},
        {"9015276557546631", "SNIPER RIFLES - Long Range 8x"},
        {"9015276557487434", "SNIPER RIFLES - Variable 4-12x"},
        {"9015276557530571", "SNIPER RIFLES - Night Glass"},
        {"9015276497196329", "MACHINE GUNS - Red Dot"},
        {"9015276496930003", "MACHINE GUNS - Reflex"},
        {"9015276494788476", "MACHINE GUNS - Ghost Ring"},
        {"9015276554243969", "MACHINE GUNS - Prism 2x"},
        {"9015276556224038", "MACHINE GUNS - Scout 3x"},
        {"9015276555630030", "MACHINE GUNS - Ranger 4x"},
        {"9015251317319315", "BOWS - Pin Sight"},
        {"9015251317350999", "BOWS - Hunter 2x"},
        {"9015256120937874", "OLD TALLY - Brass Tube", "installpkg"},
        {"9015266225341901", "MARSH HARRIER - Folding Leaf"},
    };
    return sights;
}
