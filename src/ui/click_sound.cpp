#include "ui/click_sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

ClickSound::ClickSound(const QString& wavPath) {
    // Qt reports nothing itself when there is no output or no file, so test both here.
    if (QMediaDevices::audioOutputs().isEmpty() || !QFileInfo(wavPath).isReadable()) return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(wavPath).absoluteFilePath()));
    effect_->setVolume(0.8);
}

ClickSound::~ClickSound() = default;

void ClickSound::play() {
    if (!effect_) return;
    if (effect_->isPlaying()) effect_->stop();
    effect_->play();
}

}  // namespace ui
