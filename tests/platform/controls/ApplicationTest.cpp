#include <gtest/gtest.h>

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

}  // namespace
