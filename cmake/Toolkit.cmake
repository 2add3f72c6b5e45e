# One target for each wxWidgets library that the program uses, so that a layer can link exactly
# those it may.

find_package(Threads REQUIRED)

function(vyn_import_toolkit_library component)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${component})
    add_library(wx::${component} INTERFACE IMPORTED GLOBAL)
    target_include_directories(wx::${component} INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_link_libraries(wx::${component} INTERFACE ${wxWidgets_LIBRARIES} Threads::Threads ${ARGN})
    target_compile_definitions(wx::${component} INTERFACE ${wxWidgets_DEFINITIONS})
endfunction()

vyn_import_toolkit_library(base)
vyn_import_toolkit_library(xml wx::base)

if(VYN_BUILD_GUI)
    vyn_import_toolkit_library(core wx::base)
    vyn_import_toolkit_library(html wx::core)
endif()
