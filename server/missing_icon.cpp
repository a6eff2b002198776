#include "server/missing_icon.h"

namespace brackwind::game_server {

std::string_view missing_icon() {
    static constexpr unsigned char bytes[] = {
#include "missing_icon.inc"
    };
    return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

}  // namespace brackwind::game_server
