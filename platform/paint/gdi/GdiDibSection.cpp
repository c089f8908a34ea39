/*
 * Owns a DIB section, its memory DC and the painter that writes straight into its bits.
 */
#include "platform/paint/gdi/GdiDibSection.h"

GdiDibSection::GdiDibSection(int width, int height, double scale, TPoint origin)
    : width_(width), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width > 0 ? width : 1;
  // A negative height makes the rows run top-down; zero sizes become 1.
  info.bmiHeader.biHeight = -(height > 0 ? height : 1);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  old_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
  painter_ = std::make_unique<MemoryPainter>(bits_, width, height, width * 4, scale, origin);
}

GdiDibSection::~GdiDibSection() {
  painter_.reset();
  // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t* GdiDibSection::row(int y) const {
  // GDI batches its drawing; flushing brings it into the bits before they are read.
  GdiFlush();
  return bits_ + static_cast<long>(y) * width_;
}
