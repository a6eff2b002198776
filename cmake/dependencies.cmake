# The libraries that Brackwind stands on. scripts/packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
# A window on X11 may be drawn through GLX, which can show a part of a frame.
pkg_check_modules(glx IMPORTED_TARGET glx x11)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
