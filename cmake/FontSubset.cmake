# Liberation Sans, regular and bold, from Debian's fonts-liberation, cut down to the characters
# that the program shows: printable ASCII, the German letters, the quotation marks of its
# languages, dash and ellipsis (po/font_covers.py holds the translations to them). Every target carries the same cut, so that text is measured alike everywhere.
set(FONT_CHARACTERS "U+0020-007E,U+00C4,U+00D6,U+00DC,U+00DF,U+00E4,U+00F6,U+00FC,U+2013,U+2019,U+201C,U+201D,U+201E,U+2026")
set(FONT_FOLDER /usr/share/fonts/truetype/liberation)
set(FONT_FACES Regular Bold)
find_program(PYFTSUBSET pyftsubset REQUIRED)

# The cut of a face as a TrueType file in the folder: hinting dropped, as the program's own
# rasteriser does not read it.
function(subset_font face folder output)
  add_custom_command(OUTPUT ${folder}/LiberationSans-${face}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${PYFTSUBSET} ${FONT_FOLDER}/LiberationSans-${face}.ttf --unicodes=${FONT_CHARACTERS} --no-hinting
            --output-file=${folder}/LiberationSans-${face}.ttf
    DEPENDS ${FONT_FOLDER}/LiberationSans-${face}.ttf ${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake
    COMMENT "Cutting Liberation Sans ${face} down to the program's characters")
  set(${output} ${folder}/LiberationSans-${face}.ttf PARENT_SCOPE)
endfunction()

# Both faces compiled into the library: LiberationSansRegular() and LiberationSansBold().
function(embed_fonts target)
  set(folder ${CMAKE_BINARY_DIR}/fonts)
  foreach(face ${FONT_FACES})
    subset_font(${face} ${folder} font)
    add_custom_command(OUTPUT ${folder}/LiberationSans${face}.cpp
      COMMAND ${CMAKE_COMMAND} -DINPUT=${font} -DOUTPUT=${folder}/LiberationSans${face}.cpp
              -DFUNCTION=LiberationSans${face} -P ${CMAKE_SOURCE_DIR}/cmake/BytesToCpp.cmake
      DEPENDS ${font} ${CMAKE_SOURCE_DIR}/cmake/BytesToCpp.cmake)
    target_sources(${target} PRIVATE ${folder}/LiberationSans${face}.cpp)
  endforeach()
endfunction()
