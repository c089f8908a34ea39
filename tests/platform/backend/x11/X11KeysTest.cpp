#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/backend/x11/X11Keys.h"

namespace {

// The symbols that the layouts give the keys the program acts on: the German layout's own plus
// key, the US one's "=", the keypad with Num Lock on and off, and Shift+Tab's own symbol. The
// digits 1 to 9 are keys of their own; the keypad's 1 with Num Lock off is End, which is not.
TEST(X11Keys, SymbolsOfEveryLayoutMeanTheirKey) {
  const std::vector<std::pair<KeySym, Key>> cases{
      {XK_plus, Key::Plus},        {XK_equal, Key::Plus},        {XK_KP_Add, Key::Plus},
      {XK_minus, Key::Minus},      {XK_KP_Subtract, Key::Minus}, {XK_0, Key::Zero},
      {XK_KP_0, Key::Zero},        {XK_KP_Insert, Key::Zero},    {XK_Tab, Key::Tab},
      {XK_ISO_Left_Tab, Key::Tab}, {XK_Return, Key::Enter},      {XK_KP_Enter, Key::Enter},
      {XK_space, Key::Space},      {XK_Left, Key::Left},         {XK_KP_Left, Key::Left},
      {XK_Right, Key::Right},      {XK_KP_Right, Key::Right},    {XK_F4, Key::F4},
      {XK_F11, Key::F11},          {XK_Escape, Key::Escape},     {XK_l, Key::Letter},
      {XK_R, Key::Letter},         {XK_adiaeresis, Key::Other},  {XK_1, Key::Digit},
      {XK_9, Key::Digit},          {XK_KP_5, Key::Digit},        {XK_KP_End, Key::Other},
  };
  for (const auto& [symbol, key] : cases) EXPECT_EQ(KeyFromSymbol(symbol), key) << XKeysymToString(symbol);
}

TEST(X11Keys, LettersAreLowerCaseAndDigitsThemselves) {
  EXPECT_EQ(LetterFromSymbol(XK_l), 'l');
  EXPECT_EQ(LetterFromSymbol(XK_R), 'r');
  EXPECT_EQ(LetterFromSymbol(XK_3), '3');
  EXPECT_EQ(LetterFromSymbol(XK_KP_3), '3');
  EXPECT_EQ(LetterFromSymbol(XK_plus), 0);
}

}  // namespace
