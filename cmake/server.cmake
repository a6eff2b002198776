# The game server: a library, which the tests also run in-process, and the program around it.

add_layer(game_server server ON core_wire Threads::Threads USING PkgConfig::httplib SQLiteCpp WITHOUT "/main\\.cpp$")
target_compile_definitions(game_server PRIVATE BRACKWIND_VERSION="${PROJECT_VERSION}")

# The server draws nothing, so its one picture is compiled in as it stands.
set(missing_icon ${PROJECT_SOURCE_DIR}/server/missing_icon.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${missing_icon})
file(READ ${missing_icon} missing_icon_bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," missing_icon_bytes ${missing_icon_bytes})
file(CONFIGURE OUTPUT layers/game_server/missing_icon.inc CONTENT "${missing_icon_bytes}\n")

add_executable(brackwind-server server/main.cpp)
target_compile_definitions(brackwind-server PRIVATE BRACKWIND_VERSION="${PROJECT_VERSION}")
target_link_libraries(brackwind-server PRIVATE game_server CLI11::CLI11)
