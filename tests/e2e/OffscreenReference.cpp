/*
 * Runs the off-screen drawing program through the shell, lets it write a PNG to the temporary
 * folder and decodes that with cairo into a Picture, row by row, for comparison with a grab of the
 * real window.
 */
#include "e2e/OffscreenReference.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

Picture OffscreenWindowPicture(int width, int height, double scale, const std::vector<std::string>& options) {
  const std::string path =
      std::filesystem::temp_directory_path() / ("wechselschalter-e2e-" + std::to_string(getpid()) + "-reference.png");
  std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + DESKTOP_WINDOW_PNG_PATH + " " + path + " " +
                        std::to_string(width) + " " + std::to_string(height) + " de --scale " + std::to_string(scale);
  // The tests' own words, without a quote of their own.
  for (const std::string& option : options) command += " '" + option + "'";
  Picture picture;
  // A failed run gives a picture without pixels, which callers can tell by pixels.empty().
  if (std::system(command.c_str()) != 0) return picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  picture = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      // The stride counts bytes, so the row's offset is added before the cast and x then steps by
      // whole pixels; of 0xFF112233 the top byte is dropped, leaving RGB(0x11, 0x22, 0x33).
      const auto xrgb = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
      picture.pixels.push_back(RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF));
    }
  cairo_surface_destroy(surface);
  std::filesystem::remove(path);
  return picture;
}
