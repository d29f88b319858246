#pragma once
// The real program started through its entry on the offscreen platform, in a
// fresh working directory holding the shipped map data and title screen. The
// program's end and its error box are recorded instead of acted on, and a
// driver answers the input dialog from a list, as a user at the keyboard would.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "app/Program.h"
#include "base/Windows1252.h"
#include "earthmap/MapDrawing.h"
#include "graphics/DrawingKernel.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"

// An answer that clicks "Abbruch" instead of typing.
inline const std::string ClickAbbruch = "<Abbruch>";

// The drawing square's colour indices, row by row.
inline std::vector<uint8_t> SquareIndices()
{
    std::vector<uint8_t> indices;
    for (int32_t y = 0; y <= MaxY(); ++y)
        for (int32_t x = 0; x <= MaxY(); ++x)
            indices.push_back(static_cast<uint8_t>(PixelColorIndex(x, y)));
    return indices;
}

// The drawing square of the picture, and the strip right of it where the
// status column tells the run's state (which the keys change).
inline QImage SquareImage()
{
    return Surface().copy(0, 0, MaxY() + 1, MaxY() + 1);
}
inline QImage ColumnImage()
{
    return Surface().copy(MaxY() + 1, 0, MaxX() - MaxY(), MaxY() + 1);
}

struct TProgramRecord {
    std::vector<int> ExitCodes;
    std::vector<std::string> Errors;
};
inline TProgramRecord ProgramRecord;

class ProgramTest : public ::testing::Test {
protected:
    // One answer per prompt: the text typed over the proposed one (empty:
    // keep the proposal), then Enter.
    std::deque<std::string> Answers;
    std::vector<std::string> Prompts;    // as shown, Windows-1252
    std::vector<std::string> Proposals;  // the edit's text when the dialog came up
    std::vector<int32_t> TextCursorAtPrompt;

    void SetUp() override
    {
        ProgramRecord = {};
        CopyShippedData(dir.Path());
        StartProgram(ProgramPath, TEnteredTexts{});
        SetEndProgram([](int code) { ProgramRecord.ExitCodes.push_back(code); });
        SetShowErrorMessage([](const std::string& text) { ProgramRecord.Errors.push_back(text); });
        QObject::connect(&driver, &QTimer::timeout, [this] { AnswerDialog(); });
        driver.start(2);
    }

    void TearDown() override
    {
        driver.stop();
        delete Grundfenster;
        delete EingabeDialog;
        ReleaseMapData();
        SetEndProgram(EndProgramNow);
        SetShowErrorMessage(ShowErrorMessageBox);
    }

    static bool Running() { return ProgramStarted && !Aborted; }

    // Runs the event loop (and so the program's ticks) until the condition holds.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000)
    {
        return QTest::qWaitFor(condition, timeoutMs);
    }

    // Answers the prompts in order and waits until the start has completed.
    void Start(std::deque<std::string> answers = {"", "", "", "", ""})
    {
        Answers = std::move(answers);
        ASSERT_TRUE(WaitFor([this] { return Running() && Answers.empty(); }))
            << "the start did not complete; errors: " << ProgramRecord.Errors.size();
    }

    void PressKey(char c) { QTest::keyClick(Grundfenster, c); }

    static TEingabeDialog* OpenDialog()
    {
        auto* dialog = qobject_cast<TEingabeDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->Edit->hasFocus())
            return nullptr;
        return dialog;
    }

    ScopedWorkDir dir;
    QTimer driver;

private:
    void AnswerDialog()
    {
        TEingabeDialog* dialog = OpenDialog();
        if (!dialog || Answers.empty())
            return;
        Prompts.push_back(Windows1252FromQString(dialog->Label1->text()));
        Proposals.push_back(Windows1252FromQString(dialog->Edit->text()));
        TextCursorAtPrompt.push_back(TextCursorX);
        const std::string answer = Answers.front();
        Answers.pop_front();
        if (answer == ClickAbbruch) {
            QTest::mouseClick(dialog->EscBtn, Qt::LeftButton);
            return;
        }
        if (!answer.empty())
            QTest::keyClicks(dialog->Edit, QStringFromWindows1252(answer));
        QTest::keyClick(dialog->Edit, Qt::Key_Return);
    }
};
