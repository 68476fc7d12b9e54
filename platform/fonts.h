#pragma once
// Fonts as the window definitions give them: a negative height is the character
// height in pixels, a positive height the character cell height (internal leading
// included).

#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringList>

namespace platform {
// Where the font family "Tahoma" came from.
enum class TahomaSource {
    System,   // the font database knew it (Windows, or a Tahoma fontconfig lists)
    Folder,   // registered from tahoma.ttf in one of the folders searched
    Missing,  // nowhere: the windows are drawn in the font the system substitutes
};
// The folders searched for tahoma.ttf (and tahomabd.ttf): the Windows fonts folder on
// Windows, Wine's metric-compatible Tahoma (fonts-wine) elsewhere.
QStringList tahomaFolders();
// Makes sure a font family "Tahoma" is there: when the font database has none, it
// registers the first tahoma.ttf of `folders` that is a usable font. Called by the
// application object.
TahomaSource ensureTahoma(const QStringList& folders = tahomaFolders());
// What the clerk is told at start-up when no Tahoma was found: what is missing, what
// it means for the windows and what brings it back.
QString missingTahomaText();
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
