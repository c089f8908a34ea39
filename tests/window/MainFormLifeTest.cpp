#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/offscreen/OffscreenBackend.h"
#include "platform/controls/Application.h"
#include "window/Form1.h"

namespace {

// A window system that makes no window, as a page without its canvas.
class NoWindows : public OffscreenBackend {
 public:
  std::unique_ptr<NativeWindow> createWindow(const WindowOptions&) override { throw WindowNotCreated("kein Fenster"); }
};

// The application goes when its main form cannot show, and the form with it: whoever looks at
// Form1 afterwards, as the page's entry point does, finds nothing rather than freed memory.
TEST(MainForm, ThatCannotShowLeavesForm1NamingNothingOnceGone) {
  {
    TApplication app{std::make_unique<NoWindows>()};
    app.CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    app.Run();
    EXPECT_FALSE(Form1->Showing());
  }
  EXPECT_EQ(Form1, nullptr);
}

}  // namespace
