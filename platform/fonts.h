#pragma once
// Fonts as the window definitions give them: a negative height is the character
// height in pixels, a positive height the character cell height (internal leading
// included).

#include <QFont>
#include <QMargins>
#include <QString>

namespace platform {
// Makes sure a font family "Tahoma" is there: when the font database has none, it
// registers the Windows system's Tahoma on Windows and Wine's metric-compatible
// Tahoma elsewhere. Called by the application object.
void ensureTahoma();
QFont makeFont(const QString& family, int height);
// Tahoma, height -11: the windows' font.
QFont windowFont();
// Tahoma, height 25: the font of fields, results and the large labels.
QFont fieldFont();
// The character cell height of `font` in pixels: its ascent plus descent as the
// font file states them for the system (OS/2 usWinAscent + usWinDescent), which is
// what a positive height counts. Falls back to the horizontal header, then to Qt's
// own metrics, for fonts that lack those tables.
int cellHeight(const QFont& font);
// Qt may measure a line shorter than the cell (Wine's Tahoma asks for its smaller
// typographic metrics, which Windows ignores), and the carons of Š, Č and Ž then
// stand above the line. These margins put the baseline of a line of `font` where
// Windows puts it, at the cell's ascent, and make the line as tall as the cell.
QMargins cellMargins(const QFont& font);
}  // namespace platform
