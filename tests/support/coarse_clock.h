#pragma once
// The clock the deferred drawing reads its tick on, and its step.
#include <time.h>

#include <cstdint>

inline std::int64_t CoarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

inline std::int64_t CoarseClockStep() {
  timespec step{};
  clock_getres(CLOCK_MONOTONIC_COARSE, &step);
  return std::int64_t{step.tv_sec} * 1000 + (step.tv_nsec + 999999) / 1000000;
}
