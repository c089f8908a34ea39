/*
 * Passes the bits on as unpadded rows of width * 4 bytes.
 */
#include "platform/paint/gdi/GdiPainter.h"

GdiPainter::GdiPainter(std::uint32_t* bits, int width, int height, double scale)
    : RasterPainter(reinterpret_cast<unsigned char*>(bits), width * 4, width, height, scale) {}
