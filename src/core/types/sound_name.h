#pragma once

namespace ribbon {

// A member's name is also the name of its clip.
enum class SoundName {
  brush,
  button,
  cotton,
  cream,
  patch,
  photo,
  shine,
  shower,
  start_over,
  tweezers,
  logo_sound,
  swing
};

}  // namespace ribbon
