cmake_minimum_required(VERSION 3.25)
# Turns a gettext catalogue into a C++ table compiled into the program, for targets without a
# gettext library: cmake -DPO=po/en.po -DOUTPUT=Catalogue_en.cpp -DFUNCTION=Catalogue_en -P PoToCpp.cmake
# Reads msgctxt, msgid, msgid_plural and msgstr with their continuation lines. The program looks
# texts up without a context and without plural forms, so entries with either are left out, as
# are those without a translation and the header.
# Read whole and split at line ends by hand: semicolons and brackets in the texts must not
# count as CMake's list separators, so they travel as placeholders.
file(READ "${PO}" content)
string(REPLACE ";" "@SEMICOLON@" content "${content}")
string(REPLACE "[" "@OPEN@" content "${content}")
string(REPLACE "]" "@CLOSE@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(entries "")
set(kind "")
set(context "")
set(id "")
set(str "")
set(plural "")
# The key is TextKey() of the msgid written as the C literal that the .po file holds: the
# compiler unescapes it exactly as it does the text marked in the sources.
macro(finish_entry)
  if(NOT id STREQUAL "" AND NOT str STREQUAL "" AND context STREQUAL "" AND plural STREQUAL "")
    string(APPEND entries "    {TextKey(\"${id}\"), \"${str}\"},\n")
  endif()
  set(context "")
  set(id "")
  set(str "")
  set(plural "")
  set(kind "")
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^msgctxt \"(.*)\"$")
    finish_entry()
    set(kind context)
    set(context "${CMAKE_MATCH_1}+")
  elseif(line MATCHES "^msgid \"(.*)\"$")
    # A context has opened the entry already.
    if(NOT kind STREQUAL "context")
      finish_entry()
    endif()
    set(kind id)
    set(id "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^msgid_plural \"")
    set(kind plural)
    set(plural "+")
  elseif(line MATCHES "^msgstr \"(.*)\"$")
    set(kind str)
    set(str "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^msgstr@OPEN@")
    set(kind plural)
  elseif(line MATCHES "^\"(.*)\"$")
    if(kind STREQUAL "id" OR kind STREQUAL "str")
      string(APPEND ${kind} "${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()
finish_entry()
string(REPLACE "@SEMICOLON@" ";" entries "${entries}")
string(REPLACE "@OPEN@" "[" entries "${entries}")
string(REPLACE "@CLOSE@" "]" entries "${entries}")
file(WRITE "${OUTPUT}.new" "// Made from ${PO} at build time; edit that file instead.
#include \"translation/Catalogue.h\"

namespace {

constexpr CatalogueEntry kEntries[] = {
${entries}};

static_assert(KeysAreDistinct(kEntries), \"Two texts of ${PO} share a key; one of them must change a little\");

}  // namespace

std::span<const CatalogueEntry> ${FUNCTION}() { return kEntries; }
")
# Only a changed table is compiled again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
