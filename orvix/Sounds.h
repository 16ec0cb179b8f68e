// The desktop's event sounds: the error beep of the assemble command, the "not found" beep of search.
#pragma once

#include <memory>

/// The kinds of event sound the editor makes.
enum class TSoundKind { Default, Speaker, Asterisk, Exclamation, Hand, Question };

/// The sound a stored beep choice (0..6) stands for; anything outside 0..6 counts as 4 (critical stop).
TSoundKind SoundForBeepKind(int beepKind);

/// Plays event sounds.
class TSoundPlayer {
 public:
  virtual ~TSoundPlayer() = default;
  /// Starts `kind` and returns at once.
  virtual void Play(TSoundKind kind) = 0;
};

/// The desktop's sound theme through libcanberra; QApplication::beep() where no sound server answers.
std::unique_ptr<TSoundPlayer> MakeDesktopSoundPlayer();
