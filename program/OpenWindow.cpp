/*
 * Opens the display, builds the application and its main form, applies the start options and runs
 * the event loop. The backend has to exist before the application that takes it over, and the form
 * before the options set on it. The result is the application's exit code, or kNoDisplay when the
 * display could not be opened.
 */
#include "program/OpenWindow.h"

#include <cstdio>
#include <memory>

#include "model/Model.h"
#include "platform/backend/NativeBackend.h"
#include "platform/controls/Application.h"
#include "program/FailureMessages.h"
#include "window/Form1.h"
#include "window/MainIcon.h"

namespace {

constexpr int kNoDisplay = 1;

}  // namespace

int OpenWindow(const WindowStart& start) {
  std::unique_ptr<Backend> backend;
  try {
    backend = OpenNativeBackend(SayDisplayLost, SayDisplayError);
  } catch (const DisplayUnavailable& error) {
    std::fputs(("wechselschalter: " + DisplayUnavailableMessage(error) + "\n").c_str(), stderr);
    return kNoDisplay;
  }
  // Has to come before the move below, which leaves backend null. A scale in the start options
  // wins, and the desktop is then not asked.
  const ScaleRequest scale = start.scale ? ScaleRequest{*start.scale, true} : backend->desktopScale();
  // Where the window system owns the loop, Run returns at once and the application lives on
  // for the events to come; elsewhere it has ended when Run returns.
  static std::unique_ptr<TApplication> application;
  application = std::make_unique<TApplication>(std::move(backend));
  Application->Scale = scale;
  Application->ErrorText = FailureMessage;
  Application->Icon = MainIcon(scale.scale);
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->FitsWindow = start.fit;
  Form1->StacksWhenUpright = start.stackWhenUpright;
  if (start.circuit != &Form1->ShownCircuit()) Form1->ShowCircuit(*start.circuit);
  Form1->ShowClearView(start.clearView);
  TheModel().ShowVoltage(start.voltage);
  Form1->ShowTruthTable(start.truthTable);
  if (start.prediction) Form1->StartPrediction(PredictionRounds::Task::Predict);
  if (start.board) TheModel().StartWiring(*start.board);
  if (start.fault) TheModel().StartFaultFinding(*start.fault);
  if (start.connect) start.connect(*Form1);
  Application->Run();
  const int exitCode = Application->ExitCode();
  // The exit code is read beforehand because reset destroys the application.
  if (!Application->Running()) application.reset();
  return exitCode;
}
