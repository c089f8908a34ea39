/*
 * Gives the shared painter the words as rows without padding.
 */
#include "platform/paint/web/WebPainter.h"

WebPainter::WebPainter(std::uint32_t* pixels, int width, int height, double scale)
    : RasterPainter(reinterpret_cast<unsigned char*>(pixels), width * 4, width, height, scale) {}
