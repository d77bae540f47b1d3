#pragma once

// Test doubles for the process-wide seams of the platform layer. Each installs its hook for the
// lifetime of the object and restores the real service afterwards.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateText.h"
#include "platform/MessageDlg.h"
#include "platform/Random.h"
#include "platform/Sleep.h"
#include "platform/SoundOutput.h"

// Records every pause and returns at once.
class PauseRecorder {
public:
    PauseRecorder() {
        platform::SetSleepHook([this](int ms) { pauses.push_back(ms); });
    }
    ~PauseRecorder() { platform::SetSleepHook({}); }
    PauseRecorder(const PauseRecorder&) = delete;
    PauseRecorder& operator=(const PauseRecorder&) = delete;

    std::vector<int> pauses;
};

// Answers Random(n) from a scripted queue. A draw beyond the script fails the test and answers 0,
// a value the game can use, so that the test goes on to report what else went wrong.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<int> values = {}) : values(std::move(values)) {
        platform::SetRandomHook([this](int n) {
            requests.push_back(n);
            if (this->values.empty()) {
                ADD_FAILURE() << "Random(" << n << ") drawn after the script ran out";
                return 0;
            }
            const int value = this->values.front();
            this->values.pop_front();
            return value;
        });
    }
    ~ScriptedRandom() { platform::SetRandomHook({}); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::deque<int> values;
    std::vector<int> requests;  // the n of every Random(n)
};

// Captures every message box and gives scripted answers (mrOk when none is left).
class MessageRecorder {
public:
    explicit MessageRecorder(std::deque<int> answers = {}) : answers(std::move(answers)) {
        platform::SetMessageHook([this](const platform::MessageRequest& request) {
            requests.push_back(request);
            if (this->answers.empty()) {
                return int(platform::mrOk);
            }
            const int answer = this->answers.front();
            this->answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() { platform::SetMessageHook({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the boxes shown so far, which must all be error boxes; they are forgotten.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> texts;
        for (const platform::MessageRequest& request : requests) {
            EXPECT_EQ(request.type, platform::TMsgDlgType::mtError);
            texts.push_back(request.text.toStdString());
        }
        requests.clear();
        return texts;
    }

    std::deque<int> answers;
    std::vector<platform::MessageRequest> requests;
};

// Records every sound request (a copy of its bytes and its flags) and answers with result, or
// with what decide says when it is set.
class SoundRecorder {
public:
    struct Request {
        QByteArray image;
        unsigned flags;
    };

    explicit SoundRecorder(bool result = true) : result(result) {
        platform::SetSoundHook([this](const QByteArray& image, unsigned flags) {
            requests.push_back({image, flags});
            return decide ? decide() : this->result;
        });
    }
    ~SoundRecorder() { platform::SetSoundHook({}); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    bool result;
    std::function<bool()> decide;
    std::vector<Request> requests;
};

// Fixes today's date.
class FixedToday {
public:
    explicit FixedToday(QDate date) {
        platform::SetTodayHook([date] { return date; });
    }
    ~FixedToday() { platform::SetTodayHook({}); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};
