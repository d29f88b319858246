#include "graphics/FensterGraf.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "base/Translation.h"
#include "base/Windows1252.h"
#include "graphics/DrawingKernel.h"

namespace {

void DoNothing() {}

constexpr std::size_t KeyQueueCapacity = 255;
// Every key and every step is handled within a millisecond of its arrival.
// Each wake-up of the event loop costs far more than an idle tick itself, so
// the timer stops after a tick whose hook found nothing that could change
// without input (RestTicksUntilInput), and every input starts it again: a
// paused or waiting program then takes no time at all, and a key after the
// rest is handled on the next tick as before.
constexpr int TimerIntervalMs = 1;
constexpr int EnterCharacter = 13;
constexpr int EnterCode = 23;
constexpr int FirstFunctionKeyCode = 1;          // F1
constexpr int FirstShiftedFunctionKeyCode = 28;  // Shift+F1
constexpr int FunctionKeyCount = 12;
// Ctrl+C, closing the window and "Abbruch" are the user's wish, not failures.
constexpr int UserEndExitCode = 0;

std::deque<uint8_t> KeyQueue;

struct TClick {
    int32_t X = 0, Y = 0;
};
constexpr std::size_t ClickQueueCapacity = 16;
std::deque<TClick> ClickQueue;

// Codes of the navigation keys; they count whatever else is held.
struct TNavigationKey {
    int QtKey;
    uint8_t Code;
};
const TNavigationKey NavigationKeys[] = {
    // clang-format off
    {Qt::Key_Left, 13},  {Qt::Key_Right, 14},    {Qt::Key_Up, 15},       {Qt::Key_Down, 16},
    {Qt::Key_Home, 17},  {Qt::Key_End, 18},      {Qt::Key_PageUp, 19},   {Qt::Key_PageDown, 20},
    {Qt::Key_Insert, 21}, {Qt::Key_Delete, 22},
    // clang-format on
};

// Nesting depth of the states in which ticks must leave TimerHook alone: an
// error box or a fatal message waiting for its confirmation.
int HookSuspension = 0;
struct THookSuspension {
    THookSuspension() { ++HookSuspension; }
    ~THookSuspension() { --HookSuspension; }
    THookSuspension(const THookSuspension&) = delete;
    THookSuspension& operator=(const THookSuspension&) = delete;
};

QEventLoop* ConfirmationLoop = nullptr;

// The keypad flag tells where a key sits, not that something is held.
Qt::KeyboardModifiers HeldModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void RunTimerHook()
{
    std::string message;
    try {
        TimerHook();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = Tr("FensterGraf", "Unbekannter Fehler");
    }
    THookSuspension suspension;
    ShowErrorMessage(message);
}

}  // namespace

std::string ProgramBaseName;
THook StartHook = DoNothing;
THook TimerHook = DoNothing;
bool ProgramStarted = false;
TGrundfenster* Grundfenster = nullptr;

namespace {

TEndProgram EndSlot = EndProgramNow;
TShowErrorMessage ErrorMessageSlot = ShowErrorMessageBox;
int32_t ConfirmationTimeoutMs = 10000;

}  // namespace

void EndProgram(int exitCode)
{
    EndSlot(exitCode);
}

TEndProgram SetEndProgram(TEndProgram end)
{
    return std::exchange(EndSlot, end);
}

void ShowErrorMessage(const std::string& text)
{
    ErrorMessageSlot(text);
}

void SetShowErrorMessage(TShowErrorMessage show)
{
    ErrorMessageSlot = show;
}

void SetConfirmationTimeout(int32_t milliseconds)
{
    ConfirmationTimeoutMs = milliseconds;
}

// ---- kernel start and program name ---------------------------------------

std::string DeriveProgramBaseName(const std::string& executablePath)
{
    std::string name = executablePath.substr(executablePath.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

void StartGraphicsKernel(const std::string& executablePath)
{
    ProgramBaseName = DeriveProgramBaseName(executablePath);
    StatusText.clear();
    ResetDrawingState();
    StartHook = DoNothing;
    TimerHook = DoNothing;
    ClearKeyQueue();
    ClearMouseClicks();
    ProgramStarted = false;
}

// ---- key queue ---------------------------------------------------------------

uint8_t ReadKey()
{
    if (KeyQueue.empty())
        return 0;
    const uint8_t code = KeyQueue.front();
    KeyQueue.pop_front();
    return code;
}

bool KeyPressed()
{
    return !KeyQueue.empty();
}

void ClearKeyQueue()
{
    KeyQueue.clear();
}

bool TakeMouseClick(int32_t& x, int32_t& y)
{
    if (ClickQueue.empty())
        return false;
    x = ClickQueue.front().X;
    y = ClickQueue.front().Y;
    ClickQueue.pop_front();
    return true;
}

void ClearMouseClicks()
{
    ClickQueue.clear();
}

void QueueKeyCode(uint8_t code)
{
    if (KeyQueue.size() < KeyQueueCapacity)
        KeyQueue.push_back(code);
    WakeTicks();
}

int KeyCodeForKeyDown(int qtKey, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    for (const auto& key : NavigationKeys)
        if (key.QtKey == qtKey)
            return key.Code;
    if (qtKey < Qt::Key_F1 || qtKey >= Qt::Key_F1 + FunctionKeyCount || buttons != Qt::NoButton)
        return -1;
    const int number = qtKey - Qt::Key_F1;
    const Qt::KeyboardModifiers held = HeldModifiers(modifiers);
    if (held == Qt::NoModifier)
        return FirstFunctionKeyCode + number;
    if (held == Qt::ShiftModifier)
        return FirstShiftedFunctionKeyCode + number;
    return -1;
}

int KeyCodeForCharacter(char32_t character)
{
    if (character == EnterCharacter)
        return EnterCode;
    // ReadKey's 0 means "no key"; a typed NUL would only pretend a key is waiting.
    if (character == 0)
        return -1;
    return UnicodeToWindows1252(character);
}

bool MainWindowActive()
{
    return Grundfenster && Grundfenster->isActiveWindow() && !QApplication::activeModalWidget();
}

// ---- resting ticks -------------------------------------------------------------

void RestTicksUntilInput()
{
    if (Grundfenster)
        Grundfenster->RestAfterTick = true;
}

void WakeTicks()
{
    if (Grundfenster && Grundfenster->Timer && !Grundfenster->Timer->isActive())
        Grundfenster->Timer->start();
}

bool TicksResting()
{
    return Grundfenster && Grundfenster->Timer && !Grundfenster->Timer->isActive();
}

// ---- ending and messages -----------------------------------------------------

void EndProgramNow(int exitCode)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::exit(exitCode);
}

void ShowErrorMessageBox(const std::string& text)
{
    QMessageBox::critical(Grundfenster, QStringFromWindows1252(ProgramBaseName), QStringFromWindows1252(text));
}

void WaitForConfirmation()
{
    if (!Grundfenster)
        return;
    THookSuspension suspension;
    QEventLoop loop;
    ConfirmationLoop = &loop;
    QTimer::singleShot(ConfirmationTimeoutMs, &loop, &QEventLoop::quit);
    Grundfenster->activateWindow();
    Grundfenster->update();
    loop.exec();
    ConfirmationLoop = nullptr;
}

// ---- the window ------------------------------------------------------------------

TGrundfenster::TGrundfenster(QSize clientSize)
{
    Grundfenster = this;
    SetShownSize([](int32_t& width, int32_t& height) {
        width = Grundfenster->width();
        height = Grundfenster->height();
        return true;
    });
    const bool framed = !clientSize.isEmpty();
    setWindowFlags(framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    const QRect available = screen()->availableGeometry();
    if (framed)
        clientSize = clientSize.boundedTo(available.size());
    OnCreate(framed ? clientSize : screen()->geometry().size());
    Timer = new QTimer(this);
    Timer->setInterval(TimerIntervalMs);
    connect(Timer, &QTimer::timeout, this, &TGrundfenster::OnTimer);
    Timer->start();
    if (framed) {
        // The picture is made once, at the client size; a window that could
        // be resized would show a part of it or a white border.
        setFixedSize(clientSize);
        move(available.center() - rect().center());
        FramePending = true;
        show();
    } else {
        // Without a window manager showMaximized() alone leaves a small window
        // that never becomes active: give it the screen and ask for activation.
        setGeometry(screen()->geometry());
        showMaximized();
    }
    activateWindow();
}

TGrundfenster::~TGrundfenster()
{
    if (Grundfenster == this) {
        Grundfenster = nullptr;
        SetShownSize(nullptr);
    }
}

void TGrundfenster::OnCreate(QSize pictureSize)
{
    CreateSurface(pictureSize.width(), pictureSize.height());
    MeasureCurrentFont();
    Caption = ProgramBaseName;
    setWindowTitle(QStringFromWindows1252(Caption));
    SetTextCursor(CharWidth, CharHeight);
}

void TGrundfenster::OnTimer()
{
    // Re-armed first: Qt does not deliver this timer again while its slot
    // runs, and a modal dialog opened by TimerHook must keep ticking.
    Timer->start();
    RestAfterTick = false;
    RefreshCaption();
    if (HookSuspension == 0)
        RunTimerHook();
    RepaintChangedArea();
    // A key or a click that came during the tick is the next tick's work.
    if (RestAfterTick && KeyQueue.empty() && ClickQueue.empty())
        Timer->stop();
}

void TGrundfenster::RefreshCaption()
{
    std::string caption = ProgramBaseName;
    if (!StatusText.empty())
        caption += ": " + StatusText;
    if (caption == Caption)
        return;
    Caption = std::move(caption);
    setWindowTitle(QStringFromWindows1252(Caption));
}

void TGrundfenster::RepaintChangedArea()
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (TakeDirtyRect(left, top, right, bottom))
        update(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void TGrundfenster::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& picture = Surface();
    const QRect area = event->rect();
    if (!picture.rect().contains(area))
        painter.fillRect(area, Qt::white);
    painter.drawImage(area.topLeft(), picture, area);
}

void TGrundfenster::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (ConfirmationLoop) {
        ConfirmationLoop->quit();
        return;
    }
    if (OnKeyDown(event))
        OnKeyPressed(event);
}

void TGrundfenster::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || ClickQueue.size() >= ClickQueueCapacity)
        return;
    const QPoint at = event->position().toPoint();
    ClickQueue.push_back({at.x(), at.y()});
}

bool TGrundfenster::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Paint:  // an exposure of the window comes as one
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        WakeTicks();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TGrundfenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && FramePending && isActiveWindow()) {
        FramePending = false;
        FitFrameIntoScreen();
    }
}

// A window manager frames the window only after it is shown. Once the window
// is active the frame is known, and nothing has been drawn yet (the program
// starts on the first tick with an active window): a window whose frame
// reaches beyond the available area gets a smaller client area and picture.
void TGrundfenster::FitFrameIntoScreen()
{
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize fitting = size().boundedTo(available.size() - frame);
    if (fitting == size() || fitting.isEmpty())
        return;
    setFixedSize(fitting);
    CreateSurface(fitting.width(), fitting.height());
    SetTextCursor(CharWidth, CharHeight);
    move(available.center() - QRect(QPoint(), fitting + frame).center());
}

void TGrundfenster::closeEvent(QCloseEvent*)
{
    EndProgram(UserEndExitCode);
}

bool TGrundfenster::OnKeyDown(QKeyEvent* event)
{
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (event->key() == Qt::Key_C && HeldModifiers(event->modifiers()) == Qt::ControlModifier &&
        buttons == Qt::NoButton) {
        EndProgram(UserEndExitCode);
        return false;
    }
    const int code = KeyCodeForKeyDown(event->key(), event->modifiers(), buttons);
    if (code >= 0)
        QueueKeyCode(static_cast<uint8_t>(code));
    return true;
}

void TGrundfenster::OnKeyPressed(QKeyEvent* event)
{
    // Navigation and function keys deliver their code through OnKeyDown only;
    // on X, Delete also brings the character 127.
    if (KeyCodeForKeyDown(event->key(), Qt::NoModifier, Qt::NoButton) >= 0)
        return;
    for (char32_t character : event->text().toUcs4()) {
        const int code = KeyCodeForCharacter(character);
        if (code >= 0)
            QueueKeyCode(static_cast<uint8_t>(code));
    }
}
