cmake_minimum_required(VERSION 3.25)
# Turns a gettext catalogue into a C++ table compiled into the program, for targets without a
# gettext library: cmake -DPO=po/en.po -DOUTPUT=Catalogue_en.cpp -DFUNCTION=EnglishCatalogue -P PoToCpp.cmake
# Reads msgid and msgstr with their continuation lines; entries without a translation, and the
# header, are left out.
# Read whole and split at line ends by hand: semicolons and brackets in the texts must not
# count as CMake's list separators, so they travel as placeholders.
file(READ "${PO}" content)
string(REPLACE ";" "@SEMICOLON@" content "${content}")
string(REPLACE "[" "@OPEN@" content "${content}")
string(REPLACE "]" "@CLOSE@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(entries "")
set(kind "")
set(id "")
set(str "")
# FNV-1a, 32 bits, of the text's bytes as the compiler stores the literal: the key that the
# program looks the text up by, so that the German texts need not be stored twice.
function(text_key text out)
  # The escapes of a C string literal, as the .po file writes them.
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\\"" "\"" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  string(REPLACE "@OPEN@" "[" text "${text}")
  string(REPLACE "@CLOSE@" "]" text "${text}")
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" length)
  set(hash 2166136261)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR hash "((${hash} ^ 0x${byte}) * 16777619) & 0xFFFFFFFF")
    math(EXPR i "${i} + 2")
  endwhile()
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

set(keys "")
macro(finish_entry)
  if(NOT id STREQUAL "" AND NOT str STREQUAL "")
    text_key("${id}" key)
    if(key IN_LIST keys)
      message(FATAL_ERROR "Two texts of ${PO} share the key ${key}; one of them must change a little")
    endif()
    list(APPEND keys ${key})
    string(APPEND entries "    {${key}u, \"${str}\"},\n")
  endif()
  set(id "")
  set(str "")
  set(kind "")
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^msgid \"(.*)\"$")
    finish_entry()
    set(kind id)
    set(id "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^msgstr \"(.*)\"$")
    set(kind str)
    set(str "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^\"(.*)\"$")
    if(kind STREQUAL "id")
      string(APPEND id "${CMAKE_MATCH_1}")
    elseif(kind STREQUAL "str")
      string(APPEND str "${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()
finish_entry()
string(REPLACE "@SEMICOLON@" ";" entries "${entries}")
string(REPLACE "@OPEN@" "[" entries "${entries}")
string(REPLACE "@CLOSE@" "]" entries "${entries}")
file(WRITE "${OUTPUT}.new" "// Made from ${PO} at build time; edit that file instead.
#include \"circuit/Catalogue.h\"

namespace {

const CatalogueEntry kEntries[] = {
${entries}};

}  // namespace

std::span<const CatalogueEntry> ${FUNCTION}() { return kEntries; }
")
# Only a changed table is compiled again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
