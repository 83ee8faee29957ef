# Every library is a Debian package; scripts/packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

# Makes the target lib::<name> from pkg-config modules.
function(gearyard_package name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

gearyard_package(bullet bullet)
gearyard_package(crypto libcrypto)
gearyard_package(curl libcurl)
gearyard_package(fmt fmt)
gearyard_package(fonts freetype2 harfbuzz fontconfig)
gearyard_package(gles egl glesv2)
gearyard_package(openal openal)
gearyard_package(pugixml pugixml)
gearyard_package(sdl sdl2)
gearyard_package(sqlite sqlite3)
gearyard_package(stb stb)
gearyard_package(zip libzip)

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(lib::recast INTERFACE IMPORTED GLOBAL)
target_link_libraries(lib::recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
