# The product's name, version and every outside address. The addresses are placeholders: set them
# when configuring, for example with -DVYN_HOME_URL=https://...

set(VYN_HOME_URL "https://www.vynmarch.example" CACHE STRING "The project's web site")

configure_file("${CMAKE_CURRENT_LIST_DIR}/vynProduct.h.in"
               "${PROJECT_BINARY_DIR}/generated/vynProduct.h" @ONLY)

add_library(vyn_product INTERFACE)
target_include_directories(vyn_product INTERFACE "${PROJECT_BINARY_DIR}/generated")
