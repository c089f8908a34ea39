#include "platform/formats/Compression.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// stb_image_write's code, compiled here alone and static, so that what the program does not call
// (its JPEG, BMP, TGA and HDR writers) is left out. It is a library's code as Debian ships it,
// so its own warnings are not ours to fix. Files are written by the program, never by it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// The library's own compression level, spelled out so that a change of its default cannot
// change the files.
constexpr int kLevel = 8;

}  // namespace

std::string Deflate(std::string_view bytes) {
  int size = 0;
  std::unique_ptr<unsigned char, decltype(&std::free)> deflated(
      stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
                         static_cast<int>(bytes.size()), &size, kLevel),
      &std::free);
  if (!deflated) throw std::bad_alloc();
  return {reinterpret_cast<const char*>(deflated.get()), static_cast<size_t>(size)};
}

namespace {

// The shifts of the channels a PNG pixel takes from a 0xAARRGGBB one, in the file's order.
std::string encode(int width, int height, const std::function<const std::uint32_t*(int)>& row,
                   std::initializer_list<int> shifts) {
  const int channels = static_cast<int>(shifts.size());
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<size_t>(width) * height * channels);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* pixels = row(y);
    for (int x = 0; x < width; ++x)
      for (int shift : shifts) bytes.push_back(static_cast<unsigned char>(pixels[x] >> shift));
  }
  std::string png;
  stbi_write_png_compression_level = kLevel;
  const int written = stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
      },
      &png, width, height, channels, bytes.data(), width * channels);
  if (written == 0) throw std::bad_alloc();
  return png;
}

}  // namespace

std::string EncodePng(int width, int height, const std::function<const std::uint32_t*(int)>& row) {
  return encode(width, height, row, {16, 8, 0});
}

std::string EncodePngWithAlpha(int width, int height, const std::function<const std::uint32_t*(int)>& row) {
  return encode(width, height, row, {16, 8, 0, 24});
}
