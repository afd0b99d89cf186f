# Helpers that turn a folder into a library, a program or a test executable.
# Each folder's sources are globbed, so adding a file needs no edit here.

set(LUMO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(lumo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(LUMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(LUMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A fuzz build instruments the libraries for coverage and checks them with the sanitizers, so the fuzzer is
# guided by the branches of the parsers it calls and a fault inside them is caught where it happens. Only the
# fuzz targets themselves link the fuzzer's main. LUMO_FUZZ_INSTRUMENT_LIBRARIES=OFF instruments the targets
# alone, to compare what the fuzzer reaches without the libraries' coverage.
if(LUMO_BUILD_FUZZ AND LUMO_FUZZ_INSTRUMENT_LIBRARIES)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(lumo_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS
    ${LUMO_ROOT}/${dir}/*.cpp ${LUMO_ROOT}/${dir}/*.h ${LUMO_ROOT}/${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# lumo_add_library(name folder deps...): a static library of the folder's sources.
function(lumo_add_library name dir)
  lumo_sources(srcs ${dir})
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    file(WRITE ${CMAKE_BINARY_DIR}/empty/${name}.cpp "// ${name} has no sources yet\n")
    list(APPEND srcs ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${LUMO_ROOT})
  target_link_libraries(${name} PUBLIC ${ARGN})
  lumo_warnings(${name})
endfunction()

# lumo_add_program(name folder deps...): the folder's main.cpp as a program, if it exists.
function(lumo_add_program name dir)
  if(EXISTS ${LUMO_ROOT}/${dir}/main.cpp)
    add_executable(${name} ${LUMO_ROOT}/${dir}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    lumo_warnings(${name})
  endif()
endfunction()

# lumo_add_test(area deps...): tests/<area>/*.cpp as one GoogleTest program run by CTest.
# Qt areas get a main that makes a QApplication on the offscreen platform.
function(lumo_add_test area)
  cmake_parse_arguments(T "NO_QT" "" "" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${LUMO_ROOT}/tests/${area}/*.cpp ${LUMO_ROOT}/tests/${area}/*.h)
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    return()
  endif()
  set(exe test_${area})
  if(T_NO_QT)
    add_executable(${exe} ${srcs})
    target_link_libraries(${exe} PRIVATE ${T_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  else()
    add_executable(${exe} ${srcs} ${LUMO_ROOT}/tests/support/QtTestMain.cpp)
    target_link_libraries(${exe} PRIVATE ${T_UNPARSED_ARGUMENTS} lumo_test_support GTest::gtest GTest::gmock Qt6::Widgets)
  endif()
  target_include_directories(${exe} PRIVATE ${LUMO_ROOT} ${LUMO_ROOT}/tests)
  target_compile_definitions(${exe} PRIVATE LUMO_SOURCE_DIR="${LUMO_ROOT}" LUMO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  lumo_warnings(${exe})
  add_test(NAME ${area} COMMAND ${exe})
  set(env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set_tests_properties(${area} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
endfunction()
