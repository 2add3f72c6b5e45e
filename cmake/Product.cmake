# The product's name, version and every outside address. The addresses are placeholders: set them
# when configuring, for example with -DVYN_HOME_URL=https://...

set(VYN_HOME_URL "https://www.vynmarch.example" CACHE STRING "The project's web site")
set(VYN_PROJECT_URL "http://code.repovia.example/p/vynmarch/" CACHE STRING "Its page on Repovia")
set(VYN_CONTACT_EMAIL "contact@vynmarch.example" CACHE STRING "Where users may write")

set(VYN_KESTRION_HOST "play.kestrion.example" CACHE STRING "The Kestrion game server")
set(VYN_KESTRION_URL "https://www.kestrion.example" CACHE STRING "Kestrion's home page")
set(VYN_CHESSCAPE_HOST "play.chesscape.example" CACHE STRING "The Chesscape game server")
set(VYN_CHESSCAPE_URL "https://www.chesscape.example" CACHE STRING "Chesscape's home page")

set(VYN_UPDATES_HOST "code.repovia.example" CACHE STRING "The web host that lists the downloads")
set(VYN_UPDATES_PORT "http" CACHE STRING "Its port: a number or the name of a service")
set(VYN_DOWNLOADS_URL "http://vynmarch.repovia.example/files/"
    CACHE STRING "Where the links of that list point, ending in a slash")

configure_file("${CMAKE_CURRENT_LIST_DIR}/vynProduct.h.in"
               "${PROJECT_BINARY_DIR}/generated/vynProduct.h" @ONLY)

add_library(vyn_product INTERFACE)
target_include_directories(vyn_product INTERFACE "${PROJECT_BINARY_DIR}/generated")
