/*
 * Maps stored beep choices to sound kinds and plays those kinds through the desktop sound theme.
 * The player holds one libcanberra context for its lifetime. It falls back to QApplication::beep()
 * when the context could not be created, when the kind is the plain speaker beep, or when playback
 * fails.
 */
#include "Sounds.h"

#include <canberra.h>

#include <QApplication>
#include <array>

TSoundKind SoundForBeepKind(int beepKind) {
  static constexpr std::array kinds{TSoundKind::Default,     TSoundKind::Speaker, TSoundKind::Asterisk,
                                    TSoundKind::Exclamation, TSoundKind::Hand,    TSoundKind::Question,
                                    TSoundKind::Default};
  // Example: 2 gives Asterisk and 6 gives Default, while -1 or 7 gives Hand.
  if (beepKind < 0 || beepKind >= static_cast<int>(kinds.size())) return TSoundKind::Hand;
  return kinds[static_cast<std::size_t>(beepKind)];
}

namespace {

// Event ids of the freedesktop sound theme for each kind.
const char* EventId(TSoundKind kind) {
  switch (kind) {
    case TSoundKind::Asterisk:
      return "dialog-information";
    case TSoundKind::Exclamation:
      return "dialog-warning";
    case TSoundKind::Hand:
      return "dialog-error";
    case TSoundKind::Question:
      return "dialog-question";
    case TSoundKind::Default:
    case TSoundKind::Speaker:
      break;
  }
  // Default and Speaker use the theme's generic bell event.
  return "bell";
}

class TCanberraPlayer : public TSoundPlayer {
 public:
  TCanberraPlayer() {
    // A failed create leaves context_ null, so Play goes straight to the beep and the destructor
    // has nothing to destroy.
    if (ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
  }
  ~TCanberraPlayer() override {
    if (context_) ca_context_destroy(context_);
  }
  // Copying is deleted because two copies would destroy the same context.
  TCanberraPlayer(const TCanberraPlayer&) = delete;
  TCanberraPlayer& operator=(const TCanberraPlayer&) = delete;

  void Play(TSoundKind kind) override {
    // The simple speaker beep has no theme sound; a missing sound server falls back to it too.
    if (kind == TSoundKind::Speaker || !context_ ||
        ca_context_play(context_, 0, CA_PROP_EVENT_ID, EventId(kind), nullptr) != CA_SUCCESS)
      QApplication::beep();
  }

 private:
  ca_context* context_ = nullptr;
};

}  // namespace

std::unique_ptr<TSoundPlayer> MakeDesktopSoundPlayer() { return std::make_unique<TCanberraPlayer>(); }
