#pragma once

#include <QTemporaryDir>

#include "platform/RegIniFile.h"

// The settings and the saved game in a temporary directory on the disk (where saves pay what a
// player's do) while the object lives; then the location in force before.
class TemporaryLocation {
public:
    TemporaryLocation() : FPrevious(platform::SettingsLocation()) {
        platform::SetSettingsLocation(FDirectory.path());
    }
    ~TemporaryLocation() { platform::SetSettingsLocation(FPrevious); }
    TemporaryLocation(const TemporaryLocation&) = delete;
    TemporaryLocation& operator=(const TemporaryLocation&) = delete;

private:
    const QString FPrevious;
    QTemporaryDir FDirectory;
};
