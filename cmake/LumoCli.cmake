# lumo-cli and the module its chart-drawing commands run in.
#
# image and report draw charts, so they need Qt's GUI library, fonts and image plugins; loading those takes
# most of a start. Their code (`LUMO_CLI_DRAWING_SOURCES`) is built into a module of its own, which lumo-cli
# loads from a fixed place relative to its own file only when one of them runs; every other command starts
# with Qt's core library alone. The module goes to the package's private library folder; the build tree is
# laid out the same way (bin/lumo-cli, lib/lumo-viewer/), with build/lumo-cli a link to bin/lumo-cli.

include(GNUInstallDirs)

set(LUMO_CLI_DRAWING_SOURCES ImageCommand.cpp ReportCommand.cpp PngWriter.cpp PngWriter.h ChartLanguageOption.cpp
                             ChartLanguageOption.h DrawingModuleEntry.cpp)
set(LUMO_CLI_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/lumo-viewer)
set(LUMO_CLI_MODULE_NAME lumo-cli-drawing)
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR} OR IS_ABSOLUTE ${LUMO_CLI_MODULE_DIR})
  message(FATAL_ERROR "lumo-cli finds its drawing module relative to itself: CMAKE_INSTALL_BINDIR and "
                      "CMAKE_INSTALL_LIBDIR must be relative to the prefix")
endif()
file(RELATIVE_PATH module_from_program /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${LUMO_CLI_MODULE_DIR}/${LUMO_CLI_MODULE_NAME}.so)

lumo_sources(cli_sources cli)
set(cli_core_sources ${cli_sources})
set(cli_drawing_sources)
foreach(name ${LUMO_CLI_DRAWING_SOURCES})
  list(REMOVE_ITEM cli_core_sources ${LUMO_ROOT}/cli/${name})
  list(APPEND cli_drawing_sources ${LUMO_ROOT}/cli/${name})
endforeach()

# The commands that draw nothing; they use the Qt-free parts of the libraries below them (--as-needed keeps
# the GUI libraries those are linked with out of lumo-cli).
add_library(lumo_cli_core STATIC ${cli_core_sources})
target_include_directories(lumo_cli_core PUBLIC ${LUMO_ROOT})
target_link_libraries(lumo_cli_core PUBLIC lumo_render lumo_measurement Qt6::Core)
target_compile_definitions(lumo_cli_core PRIVATE LUMO_CLI_DRAWING_MODULE="${module_from_program}")
lumo_warnings(lumo_cli_core)

# The commands that draw, for the module and for the tests and benchmarks that run them in process.
add_library(lumo_cli_drawing STATIC ${cli_drawing_sources})
target_link_libraries(lumo_cli_drawing PUBLIC lumo_cli_core lumo_report Qt6::Gui PNG::PNG)
lumo_warnings(lumo_cli_drawing)

# The module links its own copy of the libraries and gives out only its entry (DrawingModule.h), so that
# nothing of it stands in for the program's own code. Static libraries in it must be position-independent.
set_property(TARGET lumo_measurement PROPERTY POSITION_INDEPENDENT_CODE ON)
set(module_symbols ${CMAKE_CURRENT_BINARY_DIR}/${LUMO_CLI_MODULE_NAME}.map)
file(WRITE ${module_symbols} "{ global: lumo_cli_run_drawing_command; local: *; };\n")
add_library(${LUMO_CLI_MODULE_NAME} MODULE)
target_link_libraries(${LUMO_CLI_MODULE_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,lumo_cli_drawing>")
target_link_options(${LUMO_CLI_MODULE_NAME} PRIVATE LINKER:--version-script=${module_symbols})
set_target_properties(${LUMO_CLI_MODULE_NAME} PROPERTIES
                      PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${LUMO_CLI_MODULE_DIR}
                      LINK_DEPENDS ${module_symbols})

lumo_add_program(lumo-cli cli lumo_cli_core)
target_link_options(lumo-cli PRIVATE LINKER:--as-needed)
set_target_properties(lumo-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
add_dependencies(lumo-cli ${LUMO_CLI_MODULE_NAME})
add_custom_command(TARGET lumo-cli POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_INSTALL_BINDIR}/lumo-cli
                           ${CMAKE_BINARY_DIR}/lumo-cli
                   VERBATIM)
