# The build tree has the shape of an installation, so that the program finds its data in both.

set(VYN_DATA_DIR "share/${PROJECT_NAME}")
set(VYN_PLUGINS_DIR "${VYN_DATA_DIR}/plugins")

set(VYN_BUILD_BIN_DIR "${PROJECT_BINARY_DIR}/bin")
set(VYN_BUILD_DATA_DIR "${PROJECT_BINARY_DIR}/${VYN_DATA_DIR}")
set(VYN_BUILD_PLUGINS_DIR "${PROJECT_BINARY_DIR}/${VYN_PLUGINS_DIR}")
