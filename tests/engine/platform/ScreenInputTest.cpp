/*
 * Drives the screen and the input through Platform, one frame at a time. Orientation requests and
 * mouse, touch and key events are fed in first, beginFrame then turns them into the state the
 * getters report, and the checks read that state. A check placed before beginFrame therefore sees
 * the previous frame. Platform::reset at the top of a test drops what the test before it left
 * behind.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

using namespace engine;

TEST(Screen, OrientationAppliesAtTheNextFrameAndSwapsWidthAndHeight) {
    Platform& p = Platform::reset();
    p.screen.setSize(1280, 720);
    p.screen.setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(p.screen.width(), 1280);  // not yet
    EXPECT_EQ(p.screen.orientation(), ScreenOrientation::LandscapeLeft);
    std::vector<ScreenOrientation> seen;
    // Added after the request but before the frame that applies it, so the change to portrait is
    // still heard.
    p.addOrientationListener([&](ScreenOrientation o) { seen.push_back(o); });
    p.beginFrame();
    EXPECT_EQ(p.screen.orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(p.screen.width(), 720);
    EXPECT_EQ(p.screen.height(), 1280);
    EXPECT_EQ(p.screen.safeArea(), (ScreenArea{0, 0, 720, 1280}));
    // Landscape to the other landscape side: no swap.
    p.screen.setOrientation(ScreenOrientation::LandscapeRight);
    // Portrait is 720x1280, so this frame swaps back to 1280x720. The next request stays in
    // landscape, and a swap there would show up as a width of 720.
    p.beginFrame();
    p.screen.setOrientation(ScreenOrientation::LandscapeLeft);
    p.beginFrame();
    EXPECT_EQ(p.screen.width(), 1280);
    EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight,
                                                     ScreenOrientation::LandscapeLeft}));
    p.beginFrame();  // nothing asked: no event
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Screen, AutoRotationFollowsTheDeviceWithinTheAllowedSides) {
    Platform& p = Platform::reset();
    p.screen.setSize(1280, 720);
    p.screen.allowPortrait = false;
    p.screen.allowPortraitUpsideDown = false;
    p.screen.setOrientation(ScreenOrientation::AutoRotation);
    // The rows depend on their order: the second and third expect LandscapeRight because the first
    // one turned the screen there, and neither a forbidden side nor FaceUp moves it.
    const std::pair<DeviceOrientation, ScreenOrientation> steps[] = {
        {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::Portrait, ScreenOrientation::LandscapeRight},  // not allowed: stays
        {DeviceOrientation::FaceUp, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
    };
    for (auto [device, expected] : steps) {
        p.input.deviceOrientation = device;
        p.beginFrame();
        EXPECT_EQ(p.screen.orientation(), expected);
        EXPECT_EQ(p.screen.width(), 1280);
    }
    EXPECT_EQ(p.screen.requestedOrientation(), ScreenOrientation::AutoRotation);
    // Portrait only, from landscape: turns at once to portrait.
    p.screen.allowPortrait = true;
    // The device still reports LandscapeLeft from the last row, so the turn comes from the current
    // side losing its permission and not from a movement of the device.
    p.screen.allowLandscapeLeft = p.screen.allowLandscapeRight = false;
    p.beginFrame();
    EXPECT_EQ(p.screen.orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(p.screen.width(), 720);
}

TEST(Input, MouseButtonsDownHeldUpPerFrame) {
    Platform& p = Platform::reset();
    Input& in = p.input;
    in.pressMouse(0);
    in.moveMouse(10, 20);
    EXPECT_FALSE(in.mouseDown(0));  // until the snapshot
    p.beginFrame();
    EXPECT_TRUE(in.mouseDown(0));
    EXPECT_TRUE(in.mouseHeld(0));
    EXPECT_FALSE(in.mouseUp(0));
    EXPECT_EQ(in.mouseX(), 10);
    EXPECT_EQ(in.mouseY(), 20);
    // With no new event, the down edge is gone after one frame while held stays true until the
    // release is taken in.
    p.beginFrame();
    EXPECT_FALSE(in.mouseDown(0));
    EXPECT_TRUE(in.mouseHeld(0));
    in.releaseMouse(0);
    p.beginFrame();
    EXPECT_TRUE(in.mouseUp(0));
    EXPECT_FALSE(in.mouseHeld(0));
    // A click inside one frame is down and up in the same frame.
    in.pressMouse(1);
    // Both edges have to be recorded separately from the held state: comparing the held state of
    // two frames, false before and false after, would lose the click.
    in.releaseMouse(1);
    p.beginFrame();
    EXPECT_TRUE(in.mouseDown(1));
    EXPECT_TRUE(in.mouseUp(1));
    EXPECT_FALSE(in.mouseHeld(1));
    // Out of range buttons read false and are ignored.
    in.pressMouse(3);
    in.pressMouse(-1);
    p.beginFrame();
    EXPECT_FALSE(in.mouseHeld(3));
    EXPECT_FALSE(in.mouseDown(-1));
}

TEST(Input, TouchPhasesOverFrames) {
    Platform& p = Platform::reset();
    Input& in = p.input;
    // The first argument is a finger id, while touch() takes an index into the current list.
    // Finger 7 sits at index 0 and finger 8 at index 1 until finger 7 leaves.
    in.beginTouch(7, 100, 100);
    p.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    in.moveTouch(7, 110, 95);
    in.beginTouch(8, 5, 5);
    p.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    // Deltas are measured from the position in the previous frame: 110 - 100 = 10 and 95 - 100 =
    // -5.
    EXPECT_EQ(in.touch(0).deltaX, 10);
    EXPECT_EQ(in.touch(0).deltaY, -5);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);
    in.endTouch(7);
    p.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Stationary);
    // The ended touch stayed listed for the frame that reported Ended. This frame drops it, and
    // finger 8 moves down to index 0.
    p.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 8);
    // An index past the end gives a touch with finger id -1, so callers can tell it from a real
    // one.
    EXPECT_EQ(in.touch(5).fingerId, -1);
    in.moveTouch(99, 1, 1);  // unknown finger: ignored
    p.beginFrame();
    EXPECT_EQ(in.touchCount(), 1);
}

TEST(Input, KeysAccelerationAndVibration) {
    Platform& p = Platform::reset();
    Input& in = p.input;
    in.pressKey("Escape");
    p.beginFrame();
    EXPECT_TRUE(in.keyDown("Escape"));
    EXPECT_TRUE(in.keyHeld("Escape"));
    EXPECT_TRUE(in.anyKeyDown());
    p.beginFrame();
    EXPECT_FALSE(in.keyDown("Escape"));
    EXPECT_TRUE(in.keyHeld("Escape"));
    in.releaseKey("Escape");
    p.beginFrame();
    EXPECT_TRUE(in.keyUp("Escape"));
    EXPECT_FALSE(in.keyHeld("Escape"));
    // Acceleration and the vibration count are read back without a beginFrame in between, unlike
    // the key state above.
    in.acceleration = {0, -1, 0};
    EXPECT_EQ(in.acceleration.y, -1);
    in.vibrate();
    in.vibrate();
    EXPECT_EQ(in.vibrations(), 2);
    EXPECT_TRUE(in.cameraDevices.empty());
}
