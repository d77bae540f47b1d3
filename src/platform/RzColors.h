#pragma once

#include <QColor>

// The colours of the dialogs' controls, shared by the widgets and the forms that build on them.
namespace rz {

// A colour stored as 0x00BBGGRR, the form the forms' colour values come in.
constexpr QColor FromTColor(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Every dialog button: off-white face, blue highlight, amber while the mouse is over it.
inline constexpr QColor kButtonFace = FromTColor(15791348);
inline constexpr QColor kButtonHighlight = FromTColor(16026986);
inline constexpr QColor kHotTrack = FromTColor(3983359);

// The check box of the options dialog.
inline constexpr QColor kCheckFrame{28, 81, 128};
inline constexpr QColor kCheckHighlight{33, 161, 33};

// The named colours the forms use.
inline constexpr QColor clMaroon{128, 0, 0};
inline constexpr QColor clNavy{0, 0, 128};
inline constexpr QColor clPurple{128, 0, 128};
inline constexpr QColor clBlue{0, 0, 255};
inline constexpr QColor clBlack{0, 0, 0};
inline constexpr QColor clWhite{255, 255, 255};

}  // namespace rz
