#pragma once
// The click played with stones and commands. Loaded once; skipped silently when the
// machine has no audio output or the file is missing.

#include <QString>
#include <memory>

class QSoundEffect;

namespace ui {

class ClickSound {
public:
    explicit ClickSound(const QString& wavPath);
    ~ClickSound();
    // Starts the click without waiting for it.
    void play();
    // True when the click can be heard (an output device and a readable file).
    bool available() const { return effect_ != nullptr; }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace ui
