#pragma once
// The main window on the offscreen platform, with the program's end and the
// error box replaced by recorders, so that tests see what would happen.

#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"

struct TRecorded {
    std::vector<int> ExitCodes;
    std::vector<std::string> Errors;
    int HookCalls = 0;
};
inline TRecorded Recorded;

inline void RecordEnd(int exitCode)
{
    Recorded.ExitCodes.push_back(exitCode);
}

inline void RecordError(const std::string& text)
{
    Recorded.Errors.push_back(text);
}

inline void CountHookCall()
{
    ++Recorded.HookCalls;
}

class WindowTest : public ::testing::Test {
protected:
    static constexpr const char* ExecutablePath = "/opt/venus.app/bin/venusschatten";

    void SetUp() override
    {
        Recorded = {};
        StartGraphicsKernel(ExecutablePath);
        SetEndProgram(RecordEnd);
        SetShowErrorMessage(RecordError);
        window = new TGrundfenster;
        ASSERT_TRUE(QTest::qWaitFor([] { return MainWindowActive(); }, 5000)) << "the main window never became active";
    }

    void TearDown() override
    {
        delete window;
        SetEndProgram(EndProgramNow);
        SetShowErrorMessage(ShowErrorMessageBox);
        SetConfirmationTimeout(10000);
    }

    TGrundfenster* window = nullptr;
};
