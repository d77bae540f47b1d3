#pragma once

// For the tests of the main window's settings store: the values of a settings file as text, the
// options and the table entries a run reads, their defaults, and a fixture that runs the main
// window from start-up to shutdown on a settings file of its own.

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Seams.h"
#include "SettingsSeam.h"
#include "uMain.h"

namespace settingsstore {

using Texts = std::map<std::string, std::string>;

// The values of a settings file, "Section/Name" to the text exactly as the file holds it.
inline Texts StoredTexts(const QByteArray& bytes) {
    Texts texts;
    std::string section;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).toStdString();
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            texts[section + '/' + line.left(equals).toStdString()] =
                line.mid(equals + 1).toStdString();
        }
    }
    return texts;
}

// What a first run leaves: the marker, the four options and all thirty entries at their defaults,
// the described keys and no other.
inline Texts DefaultTexts() {
    Texts texts = {{"RegCleared/Default", ""},
                   {"Options/EnableSound", "1"},
                   {"Options/EnableMagic", "0"},
                   {"Options/MagicFreq", "0"},
                   {"Options/NumbColours", "7"}};
    for (int n = 1; n <= 30; ++n) {
        const std::string section = "Player" + std::to_string(n);
        texts[section + "/PlayerName"] = "Quillo!";
        texts[section + "/When"] = "24-Apr-2003";
        texts[section + "/Score"] = "100";
    }
    return texts;
}

inline const QByteArray kMarker = "[RegCleared]\nDefault=\n";

struct StoredOptions {
    bool sound;
    bool magic;
    int freq;
    int colours;
    bool symbols = false;
    bool operator==(const StoredOptions&) const = default;
};

inline void PrintTo(const StoredOptions& o, std::ostream* out) {
    *out << "{sound " << o.sound << ", magic " << o.magic << ", freq " << o.freq << ", colours "
         << o.colours << ", symbols " << o.symbols << '}';
}

inline StoredOptions StoredOptionsOf(const TfrmMain& frm) {
    return {frm.FSoundOn, frm.FMagicOn, frm.FMagicFreq, frm.FNumColours, frm.FBallSymbols};
}

inline constexpr StoredOptions kDefaultOptions{true, false, 0, 7};

struct Entry {
    std::string name;
    std::string when;
    qint32 score;
    bool operator==(const Entry&) const = default;
};

inline void PrintTo(const Entry& e, std::ostream* out) {
    *out << '{' << e.name.substr(0, 40) << (e.name.size() > 40 ? "..." : "") << ", " << e.when
         << ", " << e.score << '}';
}

inline Entry EntryOf(const TfrmMain& frm, int n) {
    const TBestplayer& best = frm.FBest[n - 1];
    return {best.PlayerName.toStdString(), best.When.toStdString(), best.Score};
}

inline const Entry kDefaultEntry{"Quillo!", "24-Apr-2003", 100};

class Store : public testing::Test {
protected:
    struct Messages {
        std::vector<std::string> atStart;
        std::vector<std::string> atShutdown;
    };

    // One run of the program's main window: start-up, what happens during it, shutdown. Returns
    // the error messages shown at start-up and at shutdown.
    Messages Run(const std::function<void(TfrmMain&)>& during = {}) {
        Messages seen;
        messages.requests.clear();
        {
            TfrmMain frm;
            seen.atStart = Errors();
            if (during) {
                during(frm);
            }
            messages.requests.clear();
        }
        seen.atShutdown = Errors();
        return seen;
    }

    std::vector<std::string> Errors() { return messages.TakeErrors(); }

    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
};

}  // namespace settingsstore
