#include "graphics/Eingabe.h"

#include <algorithm>
#include <string_view>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "base/DecimalReal.h"
#include "base/Windows1252.h"
#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"

TEingabeDialog* EingabeDialog = nullptr;

namespace {

// ---- design-time layout (pixels) ---------------------------------------------
constexpr int32_t ClientWidth = 336, ClientHeight = 167;
constexpr int32_t FrameWidth = 8;  // outer width 344 = client 336 + frame
constexpr int32_t DialogFontPixels = 11;
constexpr int32_t PromptFontPixels = 15;
const QRect PromptDesign(0, 24, 104, 16);
const QRect EditDesign(108, 65, 121, 21);
const QRect OKDesign(56, 108, 81, 29);
const QRect EscDesign(208, 108, 89, 29);
const char* const DialogFontName = "MS Sans Serif";

// ---- width rule of InputString -------------------------------------------------
constexpr int32_t InitialDialogWidth = 344;
constexpr int32_t SideRoom = 70;  // room beside the prompt and the edit
constexpr int32_t PixelsPerCharacter = 15;
constexpr int32_t MinimumEditWidth = 150;
// QLineEdit takes no more characters than this; longer values are measured
// as if cut there, which keeps the widths far inside 32 bits.
constexpr std::size_t MaximumValueLength = 32767;

constexpr char BellCharacter = '\x07';

QFont DialogFont(int32_t pixels)
{
    QFont font(QString::fromStdString(InstalledFontFamily(DialogFontName)));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QString DialogCaption()
{
    return QCoreApplication::translate("Eingabe", "Eingabe");
}

TEingabeDialog& Dialog()
{
    if (!EingabeDialog)
        new TEingabeDialog;
    return *EingabeDialog;
}

// Centre of the main window's client area on the screen, or of the screen.
QRect CentringArea()
{
    if (Grundfenster)
        return QRect(Grundfenster->mapToGlobal(QPoint(0, 0)), Grundfenster->size());
    return QGuiApplication::primaryScreen()->geometry();
}

void SignalRejectedEntry()
{
    WriteText(std::string(1, BellCharacter));
    QApplication::beep();
}

// ---- number syntax ---------------------------------------------------------------

struct TScanner {
    const std::string& Text;
    std::size_t Pos = 0;

    bool AtEnd() const { return Pos >= Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[Pos]; }
    int32_t ErrorPosition() const { return static_cast<int32_t>(std::min<std::size_t>(Pos, INT32_MAX - 1) + 1); }
    void SkipBlanks()
    {
        while (Peek() == ' ')
            ++Pos;
    }
    bool Take(char c)
    {
        if (AtEnd() || Text[Pos] != c)
            return false;
        ++Pos;
        return true;
    }
};

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool TakeHexPrefix(TScanner& s)
{
    if (s.Take('$') || s.Take('x') || s.Take('X'))
        return true;
    if (s.Peek() == '0' && s.Pos + 1 < s.Text.size() && (s.Text[s.Pos + 1] == 'x' || s.Text[s.Pos + 1] == 'X')) {
        s.Pos += 2;
        return true;
    }
    return false;
}

// Hex digits to the end; leading zeros do not count against the 32 bits.
int32_t ParseHexDigits(TScanner& s, int32_t& n)
{
    uint64_t value = 0;
    std::size_t digits = 0;
    for (; !s.AtEnd(); ++s.Pos, ++digits) {
        const int digit = HexDigitValue(s.Peek());
        if (digit < 0)
            return s.ErrorPosition();
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > UINT32_MAX)
            return s.ErrorPosition();
    }
    if (digits == 0)
        return s.ErrorPosition();
    n = static_cast<int32_t>(static_cast<uint32_t>(value));
    return 0;
}

int32_t ParseDecimalDigits(TScanner& s, bool negative, int32_t& n)
{
    const int64_t limit = negative ? -int64_t{INT32_MIN} : int64_t{INT32_MAX};
    int64_t value = 0;
    std::size_t digits = 0;
    for (; !s.AtEnd(); ++s.Pos, ++digits) {
        const char c = s.Peek();
        if (c < '0' || c > '9')
            return s.ErrorPosition();
        value = value * 10 + (c - '0');
        if (value > limit)
            return s.ErrorPosition();
    }
    if (digits == 0)
        return s.ErrorPosition();
    n = static_cast<int32_t>(negative ? -value : value);
    return 0;
}

}  // namespace

// ---- the dialog --------------------------------------------------------------------

TEingabeDialog::TEingabeDialog() : QDialog(Grundfenster, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    EingabeDialog = this;
    setWindowTitle(DialogCaption());
    setFont(DialogFont(DialogFontPixels));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setFixedSize(ClientWidth, ClientHeight);

    Edit = new QLineEdit(QStringLiteral("Eingabestring"), this);
    Edit->setGeometry(EditDesign);
    Label1 = new QLabel(QStringLiteral("String-Eingabe"), this);
    Label1->setFont(DialogFont(PromptFontPixels));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(PromptDesign);
    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                            QCoreApplication::translate("Eingabe", "OK"), this);
    OKBtn->setGeometry(OKDesign);
    OKBtn->setDefault(true);
    EscBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                             QCoreApplication::translate("Eingabe", "Abbruch"), this);
    EscBtn->setGeometry(EscDesign);
    EscBtn->setAutoDefault(false);
    EscBtn->setToolTip(QCoreApplication::translate("Eingabe", "Abbruch des Programmes"));
    setTabOrder(Edit, OKBtn);
    setTabOrder(OKBtn, EscBtn);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(EscBtn, &QPushButton::clicked, this, &TEingabeDialog::EscBtnClick);
}

TEingabeDialog::~TEingabeDialog()
{
    if (EingabeDialog == this)
        EingabeDialog = nullptr;
}

bool TEingabeDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Naechster();
    return QDialog::event(event);
}

void TEingabeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a window manager a new window is not activated by itself.
    activateWindow();
}

void TEingabeDialog::reject()
{
    EscBtnClick();
}

void TEingabeDialog::Naechster()
{
    Edit->setFocus(Qt::ActiveWindowFocusReason);
    Edit->selectAll();
}

void TEingabeDialog::EscBtnClick()
{
    EndProgram(0);
    QDialog::reject();  // reached only when EndProgram is watched by a test
}

// ---- InputString ---------------------------------------------------------------------

TInputLayout ArrangeInput(int32_t promptWidth, int32_t valueLength, int32_t previousEditWidth)
{
    TInputLayout layout;
    const int32_t valueWidth = PixelsPerCharacter * valueLength;
    int32_t d = InitialDialogWidth;
    if (d - SideRoom < promptWidth)
        d = promptWidth + SideRoom;
    int32_t e = previousEditWidth;
    if (valueWidth + SideRoom > e)
        e = valueWidth + SideRoom;
    else if (3 * valueWidth < e)
        e = 3 * valueWidth;
    if (e + SideRoom > d)
        d = e + SideRoom;
    layout.DialogWidth = d;
    layout.RequiredEditWidth = e;
    layout.OKLeft = (d - OKDesign.width() - EscDesign.width()) / 3;
    layout.EscLeft = 2 * layout.OKLeft + OKDesign.width();
    layout.EditWidth = std::max(valueWidth, MinimumEditWidth);
    layout.EditLeft = (d - layout.EditWidth) / 2;
    layout.PromptWidth = promptWidth;
    layout.PromptLeft = (d - promptWidth) / 2;
    return layout;
}

void InputString(const std::string& prompt, std::string& value)
{
    TEingabeDialog& dialog = Dialog();
    const QString promptText = QStringFromWindows1252(prompt);
    const QFontMetrics promptMetrics(dialog.Label1->font());
    const int32_t valueLength = static_cast<int32_t>(std::min(value.size(), MaximumValueLength));
    const TInputLayout layout =
        ArrangeInput(promptMetrics.horizontalAdvance(promptText), valueLength, dialog.Edit->width());

    dialog.setFixedSize(layout.DialogWidth - FrameWidth, ClientHeight);
    dialog.OKBtn->move(layout.OKLeft, OKDesign.top());
    dialog.EscBtn->move(layout.EscLeft, EscDesign.top());
    dialog.Edit->setGeometry(layout.EditLeft, EditDesign.top(), layout.EditWidth, EditDesign.height());
    dialog.Edit->setText(QStringFromWindows1252(value));
    dialog.Label1->setText(promptText);
    dialog.Label1->setGeometry(layout.PromptLeft, PromptDesign.top(), layout.PromptWidth,
                               std::max(PromptDesign.height(), promptMetrics.height()));

    const QRect area = CentringArea();
    dialog.winId();  // a created window knows its frame
    const int32_t frameHeight = dialog.frameGeometry().height() - dialog.geometry().height();
    dialog.move(area.left() + (area.width() - layout.DialogWidth) / 2,
                area.top() + (area.height() - (ClientHeight + frameHeight)) / 2);
    dialog.setWindowTitle(DialogCaption());

    if (dialog.exec() == QDialog::Accepted)
        value = Windows1252FromQString(dialog.Edit->text());
    // The main window is not activated again by itself everywhere.
    if (Grundfenster)
        Grundfenster->activateWindow();
}

// ---- numbers -------------------------------------------------------------------------

int32_t ParseInteger(const std::string& text, int32_t& n)
{
    TScanner s{text};
    s.SkipBlanks();
    if (TakeHexPrefix(s))
        return ParseHexDigits(s, n);
    const bool negative = s.Peek() == '-';
    if (!s.Take('-'))
        s.Take('+');
    return ParseDecimalDigits(s, negative, n);
}

int32_t ParseReal(const std::string& text, long double& x)
{
    TScanner s{text};
    s.SkipBlanks();
    const TDecimalReal number = ReadDecimalReal(std::string_view(text).substr(s.Pos));
    if (!number.Valid) {
        s.Pos += number.Stop;
        return s.ErrorPosition();
    }
    x = number.Value;
    return 0;
}

void RejectEntry(const std::string& message)
{
    // The dialog stands in the middle of the main window: the message goes
    // below it, word by word so that it wraps at the window's right edge.
    const int32_t dialogBottom =
        (ScreenHeight + (EingabeDialog ? EingabeDialog->frameGeometry().height() : 0)) / 2 + CharHeight;
    SetTextCursor(CharWidth, std::max(TextCursorY, dialogBottom));
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t end = std::min(message.find(' ', start), message.size());
        WriteText(message.substr(start, end - start) + (end < message.size() ? " " : ""));
        start = end + 1;
    }
    SetTextCursor(CharWidth, TextCursorY + CharHeight);
    SignalRejectedEntry();
}

void InputInteger(const std::string& prompt, std::string& text, int32_t& n)
{
    for (;;) {
        InputString(prompt, text);
        if (ParseInteger(text, n) == 0)
            return;
        SignalRejectedEntry();
    }
}

int32_t ParseEnteredReal(const std::string& text, long double& x)
{
    std::string withPoints = text;
    std::replace(withPoints.begin(), withPoints.end(), ',', '.');
    return ParseReal(withPoints, x);
}

void InputReal(const std::string& prompt, std::string& text, long double& x)
{
    for (;;) {
        InputString(prompt, text);
        if (ParseEnteredReal(text, x) == 0)
            return;
        SignalRejectedEntry();
    }
}
