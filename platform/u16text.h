#pragma once
// Text between Qt and the engine: the engine takes and gives UTF-16 strings of the
// standard library, the controls hold QString. Both are UTF-16, so nothing is lost.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace platform {

inline std::u16string u16(const QString& text) { return text.toStdU16String(); }
inline QString qs(std::u16string_view text) { return QStringView(text).toString(); }

}  // namespace platform
