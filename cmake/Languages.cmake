# The translations that po/LINGUAS names: each .po file compiled into a table, and the table of
# them, in the file's order, for the translation library. Sets CATALOGUE_SOURCES and LINGUAS.
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS LINGUAS REGEX "^[a-zA-Z_]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(CATALOGUE_SOURCES ${CMAKE_BINARY_DIR}/Languages.cpp)
set(declarations "")
set(rows "")
foreach(code ${LINGUAS})
  set(po ${CMAKE_SOURCE_DIR}/po/${code}.po)
  if(NOT EXISTS ${po})
    message(FATAL_ERROR "po/LINGUAS names ${code}, but there is no po/${code}.po")
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Catalogue_${code}.cpp
    COMMAND ${CMAKE_COMMAND} -DPO=${po} -DOUTPUT=${CMAKE_BINARY_DIR}/Catalogue_${code}.cpp
            -DFUNCTION=Catalogue_${code} -P ${CMAKE_SOURCE_DIR}/cmake/PoToCpp.cmake
    DEPENDS ${po} ${CMAKE_SOURCE_DIR}/cmake/PoToCpp.cmake
    COMMENT "Compiling the catalogue ${code}")
  list(APPEND CATALOGUE_SOURCES ${CMAKE_BINARY_DIR}/Catalogue_${code}.cpp)
  string(APPEND declarations "std::span<const CatalogueEntry> Catalogue_${code}();\n")
  string(APPEND rows "    {\"${code}\", &Catalogue_${code}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Languages.cpp CONTENT "// Made from po/LINGUAS at configure time; edit that file instead.
#include \"translation/Catalogue.h\"

@declarations@
namespace {

constexpr TranslatedLanguage kTranslated[] = {
@rows@};

}  // namespace

std::span<const TranslatedLanguage> TranslatedLanguages() { return kTranslated; }
" @ONLY)
