// The record, as it comes from the disk or from the cloud.
#include <algorithm>

#include "fuzz/target.hpp"
#include "shell/niveles.hpp"
#include "shell/registro.hpp"

using fuzz::require;

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Refusing is a valid answer for any bytes. Once a record is accepted, each field checked
    // below must be within its range.
    const auto record = shell::leeRegistro(fuzz::asText(bytes, size));
    if (!record) return 0;

    require(record->pistas >= 0 && record->pistasletra >= 0 && record->coronas >= 0 && record->xp >= 0,
            "no count is negative");
    require(record->nivel >= 1 && record->nivel <= shell::kNivelMaximo, "the level exists");
    require(record->caraseleccionada >= 0 && record->caraseleccionada < shell::kCaras, "the face exists");
    // Devices count from 1 up to and including the maximum, whereas faces count from 0 and stop
    // short of it.
    require(record->patibuleraseleccionada >= 1 && record->patibuleraseleccionada <= shell::kPatibuleras,
            "the device exists");

    const std::string saved = shell::escribeRegistro(*record);
    require(std::ranges::all_of(saved, [](char byte) { return byte >= ' ' && byte <= '~'; }),
            "it is saved in printable ASCII, which is all that the scrambling carries");
    // A refused second reading is an empty optional, which equals no record, so it fails here too.
    require(shell::leeRegistro(saved) == record, "what is saved reads back the same");
    return 0;
}
