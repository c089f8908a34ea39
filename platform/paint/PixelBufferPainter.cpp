/*
 * Allocates the picture filled with white and hands its words to the raster painter. PixelBuffer
 * is the first base, so the pixels exist before RasterPainter takes their address.
 */
#include "platform/paint/PixelBufferPainter.h"

PixelBuffer::PixelBuffer(int width, int height, TColor background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, ImageRaster::Pixel(background)) {}

PixelBufferPainter::PixelBufferPainter(int width, int height, double scale)
    : PixelBuffer(width, height, clWhite),
      RasterPainter(reinterpret_cast<unsigned char*>(PixelBuffer::pixels_.data()), width * 4, width, height, scale) {}
