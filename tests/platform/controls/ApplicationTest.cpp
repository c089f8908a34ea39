#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "platform/controls/ErrorBox.h"
#include "support/ClickLog.h"
#include "support/OffscreenTest.h"
#include "support/SampleForm.h"

namespace {

class ApplicationTest : public OffscreenTest {};

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainFormAndRunShowsItInItsState) {
  SampleForm* first = nullptr;
  SampleForm* second = nullptr;
  app().CreateForm(first);
  app().CreateForm(second);
  EXPECT_EQ(app().MainForm(), first);
  first->WindowState = wsMaximized;
  app().Run();
  EXPECT_TRUE(first->Showing());
  EXPECT_FALSE(second->Showing());
  EXPECT_EQ(window().state(), wsMaximized);
  EXPECT_EQ(window().title(), "Beispiel");
  EXPECT_EQ(first->ActiveControl(), first->Button);
}

TEST_F(ApplicationTest, TitleDefaultsToTheExecutableName) { EXPECT_EQ(app().Title, "platform_tests"); }

// A running form whose right box's handler fails and whose left box's handler notes its clicks.
class ErrorInHandler : public ApplicationTest {
 protected:
  ErrorInHandler() {
    app().CreateForm(form);
    form->Right->OnClick = TNotifyEvent(&log, &ClickLog::Fail);
    form->Left_->OnClick = log.handler();
    form->WindowState = wsMaximized;
    app().Run();
  }
  SampleForm* form = nullptr;
  ClickLog log;
};

TEST_F(ErrorInHandler, IsShownAndTheLoopGoesOn) {
  click(420, 320);
  click(120, 320);
  ASSERT_EQ(backend().errors().size(), 1u);
  EXPECT_EQ(backend().errors()[0].first, app().Title);
  EXPECT_EQ(backend().errors()[0].second, "Testfehler im Handler");
  EXPECT_EQ(log.senders, std::vector<TObject*>{form->Left_});
  EXPECT_FALSE(app().Terminated());
}

TEST_F(ErrorInHandler, InputMadeWhileTheErrorBoxIsOpenIsDropped) {
  // The user clicks the left box and presses Enter before the box has been closed.
  post({.type = Event::MouseDown, .x = 420, .y = 320});
  post({.type = Event::MouseUp, .x = 420, .y = 320});
  post({.type = Event::MouseDown, .x = 120, .y = 320});
  post({.type = Event::MouseUp, .x = 120, .y = 320});
  post({.type = Event::KeyDown, .key = Key::Enter});
  post({.type = Event::Exposed});
  app().ProcessMessages();
  EXPECT_EQ(backend().errors().size(), 1u);
  EXPECT_TRUE(log.senders.empty());
  EXPECT_FALSE(window().mouseCaptured());
  // Afterwards input counts again.
  click(120, 320);
  EXPECT_EQ(log.senders, std::vector<TObject*>{form->Left_});
}

// A window system without an error box of its own, whose dialogs cannot be painted, as a screen
// the program cannot draw on: the layer's own box fails to show once it is on the screen.
class NoBoxBackend : public OffscreenBackend {
 public:
  struct UnpaintableWindow : OffscreenWindow {
    using OffscreenWindow::OffscreenWindow;
    // Nothing to draw on at first, as a window not yet on the screen (the focus goes to the
    // box's button then); a failure when it is painted once it is shown.
    Painter* painter() override {
      if (asked++ == 0) return nullptr;
      throw std::runtime_error("kein Bild");
    }
    int asked = 0;
  };
  int dialogs = 0;
  bool showError(const std::string&, const std::string&) override { return false; }
  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override {
    if (options.owner == nullptr) return OffscreenBackend::createWindow(options);
    ++dialogs;
    return std::make_unique<UnpaintableWindow>(*this, options);
  }
};

TEST(ErrorBox, ThatFailsToShowOpensNoOtherAndTheMessageGoesToStderr) {
  auto* backend = new NoBoxBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  SampleForm* form = nullptr;
  app.CreateForm(form);
  ClickLog log;
  form->Right->OnClick = TNotifyEvent(&log, &ClickLog::Fail);
  form->Left_->OnClick = log.handler();
  app.Run();
  app.ProcessMessages();
  ::testing::internal::CaptureStderr();
  for (const int x : {420, 120}) {
    backend->post({.type = Event::MouseDown, .x = x, .y = 320});
    backend->post({.type = Event::MouseUp, .x = x, .y = 320});
    app.ProcessMessages();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(backend->dialogs, 1);
  EXPECT_NE(said.find("Testfehler im Handler"), std::string::npos) << said;
  // The program goes on: the next click is the left box's.
  EXPECT_EQ(log.senders, std::vector<TObject*>{form->Left_});
  EXPECT_FALSE(app.Terminated());
}

// The layer's own box is made for one size: the keys that zoom or present leave it as it is,
// and Escape still closes it.
TEST_F(ApplicationTest, TheErrorBoxNeitherZoomsNorPresents) {
  SampleForm* form = nullptr;
  app().CreateForm(form);
  app().Run();
  TErrorBox box(&app(), form, "Titel", "Eine Meldung, die im Kasten Platz findet");
  showAndSettle(box);
  OffscreenWindow& boxWindow = window();
  const TPoint size{boxWindow.deviceWidth(), boxWindow.deviceHeight()};
  for (const Key key : {Key::Plus, Key::Plus, Key::Minus, Key::Plus})
    box.HandleEvent({.type = Event::KeyDown, .key = key, .ctrl = true});
  box.HandleEvent({.type = Event::KeyDown, .key = Key::F11});
  app().ProcessMessages();
  EXPECT_EQ(box.Scale(), 1);
  EXPECT_FALSE(boxWindow.fullScreen());
  EXPECT_EQ((TPoint{boxWindow.deviceWidth(), boxWindow.deviceHeight()}), size);
  EXPECT_FALSE(box.HorzScrollBar.Visible() || box.VertScrollBar.Visible());
  box.HandleEvent({.type = Event::KeyDown, .key = Key::Escape});
  EXPECT_FALSE(box.Showing());
}

// Without memory for its pixels a window shows nothing: the program says why and ends with 1.
TEST_F(ApplicationTest, AnErrorForWantOfMemoryEndsTheProgramWithExitCodeOne) {
  SampleForm* form = nullptr;
  app().CreateForm(form);
  struct NoMemory : TObject {
    void Click(TObject*) { throw std::bad_alloc(); }
  } noMemory;
  form->Left_->OnClick = TNotifyEvent(&noMemory, &NoMemory::Click);
  app().ErrorText = [](const std::exception&) { return std::string("Der Arbeitsspeicher reicht nicht."); };
  app().Run();
  app().ProcessMessages();
  ::testing::internal::CaptureStderr();
  click(120, 320);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), app().Title + ": Der Arbeitsspeicher reicht nicht.\n");
  EXPECT_TRUE(backend().errors().empty());
  EXPECT_TRUE(app().Terminated());
  EXPECT_EQ(app().ExitCode(), 1);
}

}  // namespace
