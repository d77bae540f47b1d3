#pragma once

// For the tests of the settings store: the message of the store error that an action raises, and a
// fixture that gives each test a settings file of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SettingsSeam.h"
#include "platform/RegIniFile.h"

namespace regini {

inline const std::string kNoError = "no error";

// The message of the store error that action raises.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.Message().toStdString();
    }
    return kNoError;
}

// Each test with a settings file of its own, in a folder of its own.
class RegIniFileTest : public ::testing::Test {
protected:
    TemporarySettings settings;
};

}  // namespace regini
