// Writes the form resources of the forms that own wave components, as the form designer would:
// each component gets its sound by naming the file in assets/, which loads it, and the writer
// stores the sound's bytes as the component's "Data".
//
//   write_form_resource <assets-dir> <output-dir>

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "Wavez.h"
#include "platform/Exception.h"
#include "platform/Filer.h"

namespace {
// One wave component: its object name, the sound file in the assets folder and its position in the
// designer.
struct WaveSetting {
    const char* component;
    const char* file;
    int left;
    int top;
};

// One form: the class name, which is also the output file's name, the root component's name and
// its wave components.
struct FormSetting {
    const char* className;
    const char* name;
    std::vector<WaveSetting> waves;
};

const std::vector<FormSetting> kForms = {
    {"TfrmMain",
     "frmMain",
     {{"wveInvalidMove", "Lowbatt.wav", 200, 8}, {"wveRemovedLine", "WHOOSH.WAV", 232, 8}}},
    {"TfrmHighScore", "frmHighScore", {{"wveNewHighScore", "CLAP.WAV", 336, 16}}},
};

void WriteForm(const FormSetting& form, const QDir& assets, const QDir& output) {
    // The root whose children the writer stores. As their QObject parent, it deletes the waves
    // when the function returns.
    QObject owner;
    for (const WaveSetting& setting : form.waves) {
        const QString path = assets.filePath(QLatin1String(setting.file));
        // Checked first, so that a missing asset throws with its full path.
        if (!QFileInfo::exists(path)) {
            throw Exception(QStringLiteral("Missing sound %1").arg(path));
        }
        auto* wave = new TWaveFile(&owner);  // owned by owner
        wave->setObjectName(QLatin1String(setting.component));
        wave->SetWavePause(wpAsync);
        wave->SetWaveLoop(wlNoLoop);
        wave->SetDesignPosition(setting.left, setting.top);
        wave->SetWaveName(path);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // form leaves any earlier resource in place.
    QSaveFile file(output.filePath(QLatin1String(form.className)));
    if (!file.open(QIODevice::WriteOnly)) {
        throw Exception(
            QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    }
    TWriter(file).WriteRootComponent(form.className, QLatin1String(form.name), owner);
    if (!file.commit()) {
        throw Exception(
            QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    }
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_form_resource <assets-dir> <output-dir>\n");
        return 2;
    }
    try {
        const QDir assets(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        // Creates the output folder itself and its parents.
        if (!output.mkpath(QStringLiteral("."))) {
            throw Exception(QStringLiteral("Cannot create %1").arg(output.path()));
        }
        for (const FormSetting& form : kForms) {
            WriteForm(form, assets, output);
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "write_form_resource: %s\n", e.what());
        return 1;
    }
    return 0;
}
