/*
 * Works out how many device pixels a logical pixel takes, from the option, the desktop's settings
 * and the room on the screen, and moves that scale along the zoom steps. ChooseScale asks its
 * sources in order and stops at the first usable one. ScaleThatFits takes such a request and,
 * unless it is explicit, lowers it by way of FittingScale. Text that cannot be read becomes
 * nullopt on the way, which is what lets the next source have its turn. Nothing here keeps state.
 */
#include "platform/backend/DeviceScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr std::array kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// Scales closer than this are one: 1.684 from a fit is not a step, 1.2500001 is.
constexpr double kSame = 1e-6;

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
      // Each digit after the point weighs a tenth of the one before: "1.25" goes 1, 1.2, 1.25.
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
  // Text without a digit, such as "-" or ".", is no number, nor is a run of digits long enough to
  // overflow to infinity. "5." and ".5" both pass.
  if (!digits || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> gdkScale(const char* value) {
  if (value == nullptr) return std::nullopt;
  const auto n = number(value);
  // The value counts, not the spelling: "2.0" passes, "1.5" does not and leaves the choice to
  // Xft.dpi. 16 is cut to 8.
  if (!n || *n < 1 || *n != std::floor(*n)) return std::nullopt;
  return std::min(*n, ScaleRequest::Largest);
}

// The value of "Xft.dpi:" on a line of its own in the resource database's text.
std::optional<double> xftDpiScale(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    if (line.substr(0, kName.size()) != kName) continue;
    const auto dpi = number(line.substr(kName.size()));
    // The first line with the name decides: if its value is unusable, later ones are not tried.
    if (!dpi || *dpi <= 0) return std::nullopt;
    return ScaleForDpi(*dpi);
  }
  return std::nullopt;
}

}  // namespace

double ScaleForDpi(double dpi) { return std::clamp(dpi / 96.0, 1.0, ScaleRequest::Largest); }

ScaleRequest ChooseScale(std::optional<double> option, const char* gdk, std::string_view x11Resources) {
  if (option) return {std::clamp(*option, ScaleRequest::Smallest, ScaleRequest::Largest), true};
  if (const auto scale = gdkScale(gdk)) return {*scale, false};
  if (const auto scale = xftDpiScale(x11Resources)) return {*scale, false};
  return {};
}

double FittingScale(TPoint extent, TPoint deviceArea) {
  // An empty extent would divide by zero below.
  if (extent.X <= 0 || extent.Y <= 0) return 1;
  const double fits =
      std::min(static_cast<double>(deviceArea.X) / extent.X, static_cast<double>(deviceArea.Y) / extent.Y);
  return std::clamp(fits, ScaleRequest::Smallest, ScaleRequest::Largest);
}

double ScaleThatFits(const ScaleRequest& request, TPoint extent, TPoint workArea) {
  if (request.explicitly) return request.scale;
  // A request of 2 where 1.25 fits gives 1.25; where only 0.8 fits, it gives 1.
  return std::max(1.0, std::min(request.scale, FittingScale(extent, workArea)));
}

// 1.684 goes to 1.75. 1.2499999 counts as 1.25 and so goes to 1.5; without kSame the key would
// seem to do nothing.
double ZoomedIn(double scale) {
  for (const double step : kZoomSteps)
    if (step > scale + kSame) return step;
  return scale;
}

// 1.684 goes to 1.5 and 5 to 4; 1 and anything below it stay.
double ZoomedOut(double scale) {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
    if (*step < scale - kSame) return *step;
  return scale;
}
