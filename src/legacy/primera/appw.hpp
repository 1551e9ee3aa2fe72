// The first generation's way into the room service: it seats the player with whoever waits alone, or opens
// a room and waits there, and tells every step to one listener and on a status line.
#pragma once

#include <optional>
#include <string>

#include "platform/services/rooms/room_client.hpp"
#include "shell/app.hpp"

namespace legacy::primera {

using namespace shell::vocabulario;

struct EventoDeSala {
    enum class Tipo {
        Connect,
        JoinRoomDone,
        CreateRoomDone,
        SuscribeRoomDone,
        UserJoinedRoom,
        RoomUpdate,
        Owner
    };
    // The `result` of a subscription to the room that this side has created.
    static constexpr int kEsperando = 2;

    Tipo tipo = Tipo::Connect;
    int result = 0;  // the service's code; 0 is success
    std::string roomId;
    std::string roomName;
    std::optional<std::string> userName;  // who has come in; nobody when it is this side that has
    std::optional<platform::Room> roomTable;

    bool logrado(Tipo cual) const { return tipo == cual && result == 0; }
};

// One line for the console.
std::string describe(const EventoDeSala& evento);

platform::RoomKeys clavesDeSalas(const platform::Settings& ajustes);

// There is one for the whole run, and it does nothing until its first `nuevo`.
class Appw {
public:
    using Listener = std::function<void(const EventoDeSala&)>;

    explicit Appw(App& app);
    ~Appw() { bombeo_.cancel(); }

    // Connects under `usuario` of the record or, without one, under the player's or the device's id.
    void nuevo(Listener listener);
    // Ends the game, deletes the room and disconnects.
    void ajustafinal();

    platform::RoomClient& cliente() { return cliente_; }

private:
    platform::RoomHandlers manejadores();
    void ponEstado();
    void alConectar(platform::RoomResult resultado);
    void alEntrar(const platform::RoomReply& respuesta);
    void alCrear(const platform::RoomReply& respuesta);
    void alSuscribirse(const platform::RoomReply& respuesta);
    void alLlegarOtro(const std::string& usuario, const std::string& sala);
    void alCambiarLaSala(const platform::RoomReply& respuesta);
    void alSaberDeLaSala(const platform::RoomReply& respuesta);
    void creaSala();
    void informaDeFallo(const std::string& texto, platform::RoomResult resultado) const;
    void avisa(const EventoDeSala& evento) const;

    App& app_;
    platform::RoomClient cliente_;
    Listener listener_;
    Timer bombeo_;
    Text estado_;
    std::string usuario_;
    std::string sala_;
    bool creoSala_ = false;
};

}  // namespace legacy::primera
