// The form-resource reader fed arbitrary bytes, on a form with the program's wave components. A
// damaged resource may only raise the read error. What it does read must play as the player
// decides and must survive being written and read again unchanged.

#include <QBuffer>
#include <QObject>
#include <array>
#include <cstddef>
#include <cstdint>

#include "PlayChecks.h"
#include "Wavez.h"
#include "platform/Exception.h"
#include "platform/Filer.h"

using fuzz::Require;

namespace {

// The components that the program's form resources fill, on one form.
class Form {
public:
    Form() {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            waves[i] = new TWaveFile(&root);  // owned by root
            waves[i]->setObjectName(QLatin1String(kNames[i]));
        }
    }

    // Whether the resource was read whole; a damaged one raises the read error and nothing else.
    bool Read(QByteArrayView resource) {
        try {
            TReader(resource).ReadRootComponent(root);
            return true;
        } catch (const EReadError&) {
            return false;
        }
    }

    QByteArray Written() const {
        QByteArray bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        TWriter(stream).WriteRootComponent("TfrmMain", QStringLiteral("frmMain"), root);
        return bytes;
    }

    static constexpr std::array<const char*, 3> kNames = {"wveInvalidMove", "wveRemovedLine",
                                                          "wveNewHighScore"};
    QObject root;
    std::array<TWaveFile*, kNames.size()> waves{};
};

bool SameState(const TWaveFile& a, const TWaveFile& b) {
    return a.WaveName() == b.WaveName() && a.WaveLoop() == b.WaveLoop() &&
           a.WavePause() == b.WavePause() && a.DesignLeft() == b.DesignLeft() &&
           a.DesignTop() == b.DesignTop() && HeldBytes(a) == HeldBytes(b);
}

void PlayEach(const Form& form) {
    const fuzz::PlayChecker player;
    for (TWaveFile* wave : form.waves) {
        Require(!wave->IsLoading(), "loading ends with the read");
        if (wave->IsEmpty()) {
            continue;
        }
        bool played = false;
        try {
            wave->Play();
            played = true;
        } catch (const EWaveError&) {
        }
        Require(!player.requests.empty() && played == player.requests.back().playable,
                "Play fails exactly when the player refuses");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Form form;
    const bool read = form.Read(QByteArrayView(data, qsizetype(size)));
    PlayEach(form);
    if (!read) {
        return 0;
    }
    Form again;
    Require(again.Read(form.Written()), "what was read can be written and read again");
    for (std::size_t i = 0; i < form.waves.size(); ++i) {
        Require(SameState(*form.waves[i], *again.waves[i]), "writing and reading keep every value");
    }
    return 0;
}
