#pragma once

#include <cstdint>
#include <optional>

// Game time and the calendar. Nothing else asks the system for the time, so tests can simulate both.
namespace engine::Clock {

inline constexpr float kFixedDeltaTime = 0.02f;

// Seconds of game time at the start of this frame.
double Now();
// The length of this frame; during a fixed step, of that step.
float DeltaTime();
std::int64_t FrameCount();
// The calendar: milliseconds since 1970-01-01 00:00 UTC.
std::int64_t UnixMillis();

// Makes the calendar read this now and follow game time from here; none goes back to the system's.
void SetCalendar(std::optional<std::int64_t> unixMillis);

// For the frame loop.
void BeginFrame(float seconds);
// True for each fixed step that the frame still owes.
bool NextFixedStep();

}  // namespace engine::Clock
