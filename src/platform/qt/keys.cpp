// Toolkit keys and buttons against the virtual-key codes that scripts know.
#include <array>

#include "platform/qt/glue.h"

namespace qel::qt {
namespace {

struct KeyPair {
    int qtKey;
    int virtualKey;
};

// Searched from the top in both directions, so where two entries share a code, the first one
// decides what QtKeyOf answers. Key::Return gives back Key_Return, not the keypad's Key_Enter, and
// 0xBA gives Key_Semicolon, not Key_Colon. Reordering such a pair leaves VirtualKeyOf as it was
// but changes QtKeyOf.
constexpr std::array kNamedKeys{
    KeyPair{Qt::Key_Backspace, Key::Backspace},
    KeyPair{Qt::Key_Tab, Key::Tab},
    KeyPair{Qt::Key_Return, Key::Return},
    KeyPair{Qt::Key_Enter, Key::Return},
    KeyPair{Qt::Key_Shift, Key::Shift},
    KeyPair{Qt::Key_Control, Key::Control},
    KeyPair{Qt::Key_Alt, Key::Alt},
    KeyPair{Qt::Key_Escape, Key::Escape},
    KeyPair{Qt::Key_Space, Key::Space},
    KeyPair{Qt::Key_PageUp, Key::PageUp},
    KeyPair{Qt::Key_PageDown, Key::PageDown},
    KeyPair{Qt::Key_End, Key::End},
    KeyPair{Qt::Key_Home, Key::Home},
    KeyPair{Qt::Key_Left, Key::Left},
    KeyPair{Qt::Key_Up, Key::Up},
    KeyPair{Qt::Key_Right, Key::Right},
    KeyPair{Qt::Key_Down, Key::Down},
    KeyPair{Qt::Key_Insert, Key::Insert},
    KeyPair{Qt::Key_Delete, Key::Delete},
    KeyPair{Qt::Key_Pause, 0x13},
    KeyPair{Qt::Key_CapsLock, 0x14},
    KeyPair{Qt::Key_Print, 0x2C},
    KeyPair{Qt::Key_Meta, 0x5B},
    KeyPair{Qt::Key_Menu, 0x5D},
    KeyPair{Qt::Key_NumLock, 0x90},
    KeyPair{Qt::Key_ScrollLock, 0x91},
    // The punctuation keys, by what they print on a US keyboard.
    KeyPair{Qt::Key_Semicolon, 0xBA},
    KeyPair{Qt::Key_Colon, 0xBA},
    KeyPair{Qt::Key_Equal, 0xBB},
    KeyPair{Qt::Key_Plus, 0xBB},
    KeyPair{Qt::Key_Comma, 0xBC},
    KeyPair{Qt::Key_Less, 0xBC},
    KeyPair{Qt::Key_Minus, 0xBD},
    KeyPair{Qt::Key_Underscore, 0xBD},
    KeyPair{Qt::Key_Period, 0xBE},
    KeyPair{Qt::Key_Greater, 0xBE},
    KeyPair{Qt::Key_Slash, 0xBF},
    KeyPair{Qt::Key_Question, 0xBF},
    KeyPair{Qt::Key_QuoteLeft, 0xC0},
    KeyPair{Qt::Key_AsciiTilde, 0xC0},
    KeyPair{Qt::Key_BracketLeft, 0xDB},
    KeyPair{Qt::Key_BraceLeft, 0xDB},
    KeyPair{Qt::Key_Backslash, 0xDC},
    KeyPair{Qt::Key_Bar, 0xDC},
    KeyPair{Qt::Key_BracketRight, 0xDD},
    KeyPair{Qt::Key_BraceRight, 0xDD},
    KeyPair{Qt::Key_Apostrophe, 0xDE},
    KeyPair{Qt::Key_QuoteDbl, 0xDE},
};

/// The code of a key that the desktop names but the table does not: still a key that was pressed.
constexpr int kOtherKey = 0xFF;

}  // namespace

// Digits, letters and function keys are runs of consecutive codes on both sides, so an offset maps
// them; the rest are looked up in the table. The keypad flag matters for digits alone.
int VirtualKeyOf(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Key_5 gives '5', which is 0x35, from the main row, and Numpad0 + 5 from the keypad.
        return keypad ? Key::Numpad0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return Key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.qtKey == qtKey) return pair.virtualKey;
    }
    // 0 means that there was no key to speak of; a real key without an entry still counts as
    // pressed.
    return qtKey == 0 || qtKey == Qt::Key_unknown ? 0 : kOtherKey;
}

// Not a full inverse of VirtualKeyOf: both kinds of digit give the same toolkit key, so a caller
// that needs the keypad must mark it otherwise. 0xFF has no entry and gives Key_unknown.
int QtKeyOf(int virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
    if (virtualKey >= Key::Numpad0 && virtualKey <= Key::Numpad0 + 9) return Qt::Key_0 + (virtualKey - Key::Numpad0);
    if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
    // The bound is exclusive: F1 + 23 is F24, the last one taken.
    if (virtualKey >= Key::F1 && virtualKey < Key::F1 + 24) return Qt::Key_F1 + (virtualKey - Key::F1);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.virtualKey == virtualKey) return pair.qtKey;
    }
    return Qt::Key_unknown;
}

// Keeps Shift, Control and Alt; other modifiers, such as the keypad's or Meta, are dropped.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = kNoShift;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) shift |= kControlKey;
    if (modifiers & Qt::AltModifier) shift |= kAltKey;
    return shift;
}

Qt::KeyboardModifiers ModifiersOf(int shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift & kShiftKey) modifiers |= Qt::ShiftModifier;
    if (shift & kControlKey) modifiers |= Qt::ControlModifier;
    if (shift & kAltKey) modifiers |= Qt::AltModifier;
    return modifiers;
}

// Buttons beyond the three named ones give 0.
int VirtualButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return Key::LeftButton;
        case Qt::RightButton: return Key::RightButton;
        case Qt::MiddleButton: return Key::MiddleButton;
        default: return 0;
    }
}

// Whatever is neither right nor middle counts as left, so the 0 that VirtualButtonOf gives for an
// extra button comes back as the left one.
Qt::MouseButton QtButtonOf(int virtualButton) {
    switch (virtualButton) {
        case Key::RightButton: return Qt::RightButton;
        case Key::MiddleButton: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

}  // namespace qel::qt
