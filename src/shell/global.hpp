// The game's JSON files, the scrambled record among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "shell/registro.hpp"

namespace platform {
class Platform;
}

namespace shell {

class Global {
public:
    explicit Global(platform::Platform& plataforma) : plataforma_(plataforma) {}

    // The saved record, or a first-start one; either way it is saved again at once. A file that does not
    // decode is first moved aside.
    Registro cargaRegistro();
    bool guardaRegistro(const Registro& registro);
    // For a record that comes from elsewhere: the saved one is moved aside, and the console says where.
    bool sustituyeRegistro(const Registro& registro);

    // A table travels as its JSON text, which is not examined here.
    bool saveTable(std::string_view json, std::string_view nombre,
                   platform::Folder carpeta = platform::Folder::Documents);
    std::optional<std::string> loadTable(std::string_view nombre,
                                         platform::Folder carpeta = platform::Folder::Documents) const;

private:
    // False if a saved record is still in its place.
    bool apartaRegistro(const std::string& sufijo, const std::string& motivo);

    platform::Platform& plataforma_;
};

}  // namespace shell
