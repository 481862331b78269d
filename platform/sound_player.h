// SoundPlayer: the seam through which an alarm makes its sound. The real
// player, CanberraSoundPlayer, asks libcanberra to play a sound file or a
// named sound of the desktop's sound theme; both calls return at once while
// the sound plays in libcanberra's own thread. On a machine without a sound
// server every play reports failure. One player is used by the UI thread only.
#ifndef MINDWICK_PLATFORM_SOUND_PLAYER_H_
#define MINDWICK_PLATFORM_SOUND_PLAYER_H_

#include <string>

struct ca_context;

namespace mindwick {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing the file and returns at once; false when it cannot play.
  virtual bool PlayFile(const std::string& path) = 0;
  // Starts playing a named sound of the sound theme; false when it cannot.
  virtual bool PlayEvent(const std::string& event_id) = 0;
};

inline constexpr char kAlarmEventId[] = "alarm-clock-elapsed";  // the default sound
inline constexpr char kBellEventId[] = "bell";                  // the simple beep

// What an alarm ended up playing.
enum class AlarmSound {
  kFile,        // the user's sound file
  kThemeAlarm,  // the theme's alarm sound, in place of a file that would not play
  kBell,        // the simple beep
  kNothing,     // no sound could play: the caller falls back to its own beep
};

// The alarm's sound: the file when play_file is on and the file is named,
// the theme's alarm sound when that file cannot be played, else the bell.
AlarmSound PlayAlarmSound(SoundPlayer* player, bool play_file, const std::string& sound_file);

class CanberraSoundPlayer : public SoundPlayer {
 public:
  CanberraSoundPlayer() = default;
  ~CanberraSoundPlayer() override;
  CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
  CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

  bool PlayFile(const std::string& path) override;
  bool PlayEvent(const std::string& event_id) override;

 private:
  // The context is made at the first play, so a run without alarms never
  // loads the sound backend.
  bool EnsureContext();
  ca_context* context_ = nullptr;
  unsigned next_id_ = 1;
};

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_SOUND_PLAYER_H_
