# Writes a file's bytes as a C++ array and a function that returns them:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=name -P BytesToCpp.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of 32 bytes keep the file readable in an editor.
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made by cmake/BytesToCpp.cmake from ${INPUT}\n"
                     "#include <span>\n\n"
                     "namespace {\nconst unsigned char kBytes[${size}] = {\n${bytes}\n};\n}  // namespace\n\n"
                     "std::span<const unsigned char> ${FUNCTION}() { return kBytes; }\n")
