# The program's texts are translatable the Qt way: tr() and QT_TRANSLATE_NOOP in the sources, Qt Linguist files
# in translations/, compiled by lrelease at build time into the resources under ":/i18n/". The English
# source texts are the program's own; lumo_en.ts gives the chart's Korean captions in English, which the
# "Chart language" choice draws.
#
# `cmake --build build --target update_translations` runs lupdate over every folder of the program and
# refreshes the .ts files with texts added since.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(LUMO_TRANSLATED_DIRS platform render controls report chart shell cli)
set(lumo_translated_sources)
foreach(dir ${LUMO_TRANSLATED_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${LUMO_ROOT}/${dir}/*.cpp ${LUMO_ROOT}/${dir}/*.h)
  list(APPEND lumo_translated_sources ${dir_sources})
endforeach()

# The translations live in the chart renderer's library, which the viewer and lumo-cli both link.
qt_add_translations(lumo_render
                    TS_FILES ${LUMO_ROOT}/translations/lumo_en.ts
                    RESOURCE_PREFIX /i18n
                    SOURCES ${lumo_translated_sources}
                    LUPDATE_OPTIONS -no-obsolete -locations none)
