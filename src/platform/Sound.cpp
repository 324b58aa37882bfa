// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <canberra.h>

namespace {

ca_context* s_context = nullptr;
// Set from the player's thread when a sound ends; read on the user-interface thread.
std::atomic<bool> s_playing { false };
constexpr std::uint32_t kSoundId = 1;

void OnFinished(ca_context*, std::uint32_t, int, void*)
{
    s_playing.store(false);
}

ca_context* Context()
{
    if (s_context)
        return s_context;
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Fusenpad97", nullptr);
    // Without a device, opening fails fast; the next call tries again.
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return nullptr;
    }
    s_context = context;
    return s_context;
}

// A readable RIFF WAVE or Ogg file (the sound theme's .oga); anything else gets the default
// sound, and so does an Ogg stream the player cannot decode.
bool IsSoundFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        || head.startsWith("OggS");
}

int Play(ca_context* context, const char* key, const QByteArray& value)
{
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca_proplist_sets(props, key, value.constData());
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    s_playing.store(true);
    const int result = ca_context_play_full(context, kSoundId, props, OnFinished, nullptr);
    if (result != CA_SUCCESS)
        s_playing.store(false);
    ca_proplist_destroy(props);
    return result;
}

bool IsFileError(int result)
{
    return result == CA_ERROR_NOTFOUND || result == CA_ERROR_CORRUPT || result == CA_ERROR_NOTSUPPORTED
        || result == CA_ERROR_ACCESS || result == CA_ERROR_IO || result == CA_ERROR_TOOBIG;
}

} // namespace

void PlayWave(const std::string& fileName)
{
    if (s_playing.load())
        return;
    ca_context* context = Context();
    if (!context)
        return;
    const QString path = QFile::decodeName(QByteArray::fromStdString(fileName));
    if (IsSoundFile(path)) {
        const int result
            = Play(context, CA_PROP_MEDIA_FILENAME, QFile::encodeName(QFileInfo(path).absoluteFilePath()));
        if (!IsFileError(result))
            return;
    }
    Play(context, CA_PROP_EVENT_ID, "bell");
}

bool IsWavePlaying()
{
    return s_playing.load();
}
