/*
 * Checks that the later of two toasts is the one on show, that its text fits its plate in the
 * upper half of the view, and that it leaves in time.
 */
#include "device/desktop.h"
#include "device/device_support.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "support/device_test.h"

namespace device {
namespace {

using Toasts = support::DeviceTest;

TEST_F(Toasts, TheLatestShowsAtTheTopForItsTime) {
  RestartDevice({.resourcesFolder = DesktopOptions(dataFolder.Path()).contentFolder + "/resources"});
  const engine::Rect view = engine::Node::Create("camera").AddComponent<engine::Camera>().WorldRect();
  DeviceSupport::showToast("Earlier", 80, 0);
  StepSeconds(1);
  DeviceSupport::showToast("Image saved to Gallery!", 49, 1);
  StepSeconds(3);

  const auto text = engine::FindObjectOfType<engine::Text>();
  EXPECT_EQ(text->GetText(), "Image saved to Gallery!");
  EXPECT_EQ(text->GetColor().a, 1);
  const engine::Rect plate = text->node().Parent()->WorldRect();
  EXPECT_TRUE(plate.Contains(text->Bounds().min) && plate.Contains(text->Bounds().max));
  EXPECT_TRUE(view.Contains(plate.min) && view.Contains(plate.max));
  EXPECT_GT(plate.min.y, view.Center().y);

  // At 3 seconds the toast was still opaque, and by 3.6 it is destroyed, which turns the reference
  // false.
  StepSeconds(0.6);
  EXPECT_FALSE(text);
}

}  // namespace
}  // namespace device
