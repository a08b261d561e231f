find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The game.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
# The engine opens curl only when it first sends something, by the name under which the dynamic loader knows the
# library found here.
set(CURL_SONAME libcurl.so.4)
get_target_property(curl_location CURL::libcurl IMPORTED_LOCATION)
if(CMAKE_READELF AND curl_location)
    execute_process(COMMAND ${CMAKE_READELF} --dynamic ${curl_location} OUTPUT_VARIABLE curl_dynamic ERROR_QUIET)
    if(curl_dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        set(CURL_SONAME ${CMAKE_MATCH_1})
    endif()
endif()
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)

# The bakers.
pkg_check_modules(SVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
find_path(INTER_FOLDER Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
find_library(FLITE flite REQUIRED)
find_library(FLITE_VOICE flite_cmu_us_rms REQUIRED)
find_library(FLITE_ENGLISH flite_usenglish REQUIRED)
find_library(FLITE_LEXICON flite_cmulex REQUIRED)

# The tests.
find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
