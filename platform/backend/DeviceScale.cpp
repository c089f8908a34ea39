#include "platform/backend/DeviceScale.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A decimal number, [-]digits[.digits], the whole text but for blanks around it.
std::optional<double> number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  double value = 0;
  double unit = 1;
  bool digits = false;
  bool fraction = false;
  for (const char c : text) {
    if (c == '.' && !fraction) {
      fraction = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (fraction) {
        unit /= 10;
        value += (c - '0') * unit;
      } else {
        value = value * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digits || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<int> gdkScale(const char* value) {
  if (value == nullptr) return std::nullopt;
  const auto n = number(value);
  if (!n || *n < 1 || *n != std::floor(*n)) return std::nullopt;
  return static_cast<int>(std::min<double>(*n, ScaleRequest::Largest));
}

// The value of "Xft.dpi:" on a line of its own in the resource database's text.
std::optional<int> xftDpiScale(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    if (line.substr(0, kName.size()) != kName) continue;
    const auto dpi = number(line.substr(kName.size()));
    if (!dpi || *dpi <= 0) return std::nullopt;
    return ScaleForDpi(*dpi);
  }
  return std::nullopt;
}

}  // namespace

int ScaleForDpi(double dpi) {
  const int scale = static_cast<int>(std::ceil(dpi / 96.0 - 0.5));
  return std::clamp(scale, 1, ScaleRequest::Largest);
}

ScaleRequest ChooseScale(std::optional<int> option, const char* gdk, std::string_view x11Resources) {
  if (option) return {std::clamp(*option, 1, ScaleRequest::Largest), true};
  if (const auto scale = gdkScale(gdk)) return {*scale, false};
  if (const auto scale = xftDpiScale(x11Resources)) return {*scale, false};
  return {};
}

int ScaleThatFits(const ScaleRequest& request, TPoint extent, TPoint workArea) {
  int scale = request.scale;
  if (request.explicitly) return scale;
  while (scale > 1 && (extent.X * scale > workArea.X || extent.Y * scale > workArea.Y)) --scale;
  return scale;
}
