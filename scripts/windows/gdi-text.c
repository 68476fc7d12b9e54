/* A plain Windows program, GDI only, that draws the windows' captions in Tahoma the
 * way a native program does at each display scale, to tell what Wine draws wrong on
 * its own from what the Qt program adds to it.
 *
 *   gdi-text.exe OUT.bmp
 *
 * Rows, for each of 96, 120, 144 and 192 pixels per inch (100, 125, 150, 200 %):
 *   native   Tahoma 8 pt as a program aware of the scale creates it (-MulDiv(8, dpi, 72)
 *            pixels) drawn with one TextOut, the font quality the system's (DEFAULT);
 *   native-gray, native-cleartype   the same, asking for ANTIALIASED_QUALITY and
 *            CLEARTYPE_QUALITY (what a toolkit asks for when smoothing is on);
 *   scaled   Tahoma 11 pixels drawn through a world transform of dpi / 96, the way a
 *            toolkit that lays text out at 96 dpi and scales the drawing does;
 *   scaled-glyphs   the same, each glyph drawn on its own at the place its 11-pixel
 *            advances (GetCharWidthI), times dpi / 96 and rounded, give it (how Qt's
 *            GDI font engine places the glyphs of a window scaled by a fractional
 *            factor).
 * Each row is drawn black on white; the picture is written as a 24-bit BMP. On
 * standard output, for each row and caption: whether every space between two words
 * left a blank column of pixels where TextOut placed it ("gap") or not ("JOINED").
 * The screen's own setting (LogPixels) does not matter here: the sizes are given.
 */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static const wchar_t* const kTexts[] = {
    L"Kraj rada", L"Kontrolni broj", L"Kraj provere", L"Provera", L"Republika Srbija",
    L"Provera JMBG", L"Provera PIB", L"Ra\x10dun kontrolnog broja", L"O Programu",
};
enum { kTextCount = sizeof kTexts / sizeof kTexts[0] };
static const int kDpis[] = {96, 120, 144, 192};
enum { kWidth = 1400, kRowHeight = 34 };

/* The device's pixels, top-down, 32 bits each. */
static DWORD* pixels;
static int height;

/* Whether device column x holds ink between rows top and bottom: a pixel at least
 * 40 % dark. */
static int inkAt(int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        DWORD p = pixels[y * kWidth + x];
        int gray = (int)(((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32;
        if (gray < 153) return 1;
    }
    return 0;
}

/* Reads `text` drawn from column `left` over `width` columns. With k spaces between
 * words, the k widest blank runs must each be wider than every other run (the gaps
 * between letters) and at least four fifths of a space's width: the reading the scale test makes of the Qt windows, without asking
 * where GDI put the spaces. */
static void checkSpaces(HDC dc, const wchar_t* text, int left, int width, int top,
                        double scale, const char* row, int dpi) {
    int n = (int)wcslen(text), words = 0;
    for (int i = 1; i + 1 < n; ++i) words += text[i] == L' ';
    if (!words) return;
    int gaps[64], runs = 0, start = -1, seen = 0;
    GdiFlush();
    for (int x = left; x < left + width + 2 && x < kWidth && runs < 64; ++x) {
        if (inkAt(x, top, top + kRowHeight)) {
            if (start >= 0 && seen) gaps[runs++] = x - start;
            seen = 1;
            start = -1;
        } else if (start < 0) {
            start = x;
        }
    }
    /* Widest first. */
    for (int i = 0; i < runs; ++i)
        for (int j = i + 1; j < runs; ++j)
            if (gaps[j] > gaps[i]) {
                int t = gaps[i];
                gaps[i] = gaps[j], gaps[j] = t;
            }
    SIZE space;
    GetTextExtentPoint32W(dc, L" ", 1, &space);
    int narrowest = runs >= words ? gaps[words - 1] : 0;
    int widest = runs > words ? gaps[words] : 0;
    int median = runs > words ? gaps[words + (runs - words) / 2] : 0;
    int joined = narrowest <= widest || narrowest < 0.8 * space.cx * scale;
    printf("%-16s %3d dpi  %-28ls %s (words %d px apart, letters %d, up to %d, a space %.1f)\n",
           row, dpi, text, joined ? "JOINED" : "apart", narrowest, median, widest, space.cx * scale);
}

static const struct Row {
    const char* name;
    int scaled;
    DWORD quality;
} kRows[] = {
    {"native", 0, DEFAULT_QUALITY},
    {"native-gray", 0, ANTIALIASED_QUALITY},
    {"native-cleartype", 0, CLEARTYPE_QUALITY},
    {"scaled", 1, DEFAULT_QUALITY},
    {"scaled-glyphs", 2, DEFAULT_QUALITY},
};
enum { kRowCount = sizeof kRows / sizeof kRows[0] };

static void drawRow(HDC dc, int dpi, const struct Row* row, int top) {
    int scaled = row->scaled;
    int px = scaled ? 11 : MulDiv(8, dpi, 72);
    double scale = scaled ? dpi / 96.0 : 1.0;
    HFONT font = CreateFontW(-px, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, row->quality, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ old = SelectObject(dc, font);
    int x = 4;
    for (int t = 0; t < kTextCount; ++t) {
        const wchar_t* text = kTexts[t];
        int n = (int)wcslen(text);
        SIZE size;
        GetTextExtentPoint32W(dc, text, n, &size);
        if (scaled == 2) {
            /* Each glyph on its own, where its 11-pixel advances (GetCharWidthI) times
             * the scale put it, rounded to a device pixel, drawn through the transform:
             * how Qt's GDI font engine places and draws glyphs in a window scaled by a
             * fractional factor. */
            WORD glyphs[64];
            GetGlyphIndicesW(dc, text, n, glyphs, 0);
            int pen = 0;
            SetGraphicsMode(dc, GM_ADVANCED);
            for (int i = 0; i < n; ++i) {
                XFORM xf = {(FLOAT)scale, 0, 0, (FLOAT)scale, (FLOAT)(x + (int)(pen * scale + 0.5)),
                            (FLOAT)top};
                SetWorldTransform(dc, &xf);
                ExtTextOutW(dc, 0, 2, ETO_GLYPH_INDEX, NULL, (LPCWSTR)&glyphs[i], 1, NULL);
                ModifyWorldTransform(dc, NULL, MWT_IDENTITY);
                INT advance = 0;
                GetCharWidthI(dc, glyphs[i], 1, NULL, &advance);
                pen += advance;
            }
            SetGraphicsMode(dc, GM_COMPATIBLE);
        } else if (scaled) {
            XFORM xf = {(FLOAT)scale, 0, 0, (FLOAT)scale, (FLOAT)x, (FLOAT)top};
            SetGraphicsMode(dc, GM_ADVANCED);
            SetWorldTransform(dc, &xf);
            TextOutW(dc, 0, 2, text, n);
            ModifyWorldTransform(dc, NULL, MWT_IDENTITY);
            SetGraphicsMode(dc, GM_COMPATIBLE);
        } else {
            TextOutW(dc, x, top + 2, text, n);
        }
        checkSpaces(dc, text, x, (int)(size.cx * scale), top, scale, row->name, dpi);
        x += (int)(size.cx * scale) + 12;
    }
    SelectObject(dc, old);
    DeleteObject(font);
}

/* The letter "j" (its hook reaches left of the pen) drawn alone at each pixel size
 * from 11 to 21, against the box GDI reports for it (GetGlyphOutline): the first
 * and last inked column from the pen, as drawn and as reported. */
static void lettersAgainstMetrics(HDC dc) {
    for (int px = 11; px <= 21; ++px) {
        HFONT font = CreateFontW(-px, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
        HGDIOBJ old = SelectObject(dc, font);
        GLYPHMETRICS gm;
        const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        GetGlyphOutlineW(dc, L'j', GGO_METRICS, &gm, 0, NULL, &identity);
        const int pen = 50;
        memset(pixels, 0xff, (size_t)kWidth * height * 4);
        TextOutW(dc, pen, 2, L"j", 1);
        GdiFlush();
        int first = -1, last = -1;
        for (int x = 0; x < 100; ++x)
            if (inkAt(x, 0, kRowHeight)) {
                if (first < 0) first = x;
                last = x;
            }
        long boxFrom = gm.gmptGlyphOrigin.x, boxTo = boxFrom + (long)gm.gmBlackBoxX - 1;
        printf("\"j\" at %2d px: reported %ld..%ld, drawn %d..%d%s\n", px, boxFrom, boxTo,
               first - pen, last - pen, first - pen == boxFrom ? "" : "  MOVED");
        SelectObject(dc, old);
        DeleteObject(font);
    }
}

static int writeBmp(const char* path) {
    FILE* f = fopen(path, "wb");
    if (!f) return 0;
    BITMAPFILEHEADER fh = {0};
    BITMAPINFOHEADER ih = {0};
    ih.biSize = sizeof ih;
    ih.biWidth = kWidth;
    ih.biHeight = -height;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    ih.biCompression = BI_RGB;
    fh.bfType = 0x4d42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + (DWORD)kWidth * height * 4;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    /* Opaque: GDI leaves the fourth byte of the pixels it draws at 0. */
    for (size_t i = 0; i < (size_t)kWidth * height; ++i) pixels[i] |= 0xff000000u;
    fwrite(pixels, 4, (size_t)kWidth * height, f);
    fclose(f);
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: gdi-text.exe OUT.bmp\n");
        return 2;
    }
    height = kRowCount * 4 * kRowHeight;
    BITMAPINFO bi = {0};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, (void**)&pixels, NULL, 0);
    ReleaseDC(NULL, screen);
    if (!dib) return 1;
    SelectObject(dc, dib);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    lettersAgainstMetrics(dc);
    memset(pixels, 0xff, (size_t)kWidth * height * 4);
    for (int d = 0; d < 4; ++d)
        for (int r = 0; r < kRowCount; ++r)
            drawRow(dc, kDpis[d], &kRows[r], (kRowCount * d + r) * kRowHeight);
    GdiFlush();
    BOOL smoothing = FALSE;
    UINT type = 0;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0);
    printf("smoothing %s, type %u, screen %d dpi\n", smoothing ? "on" : "off", type,
           GetDeviceCaps(dc, LOGPIXELSY));
    return writeBmp(argv[1]) ? 0 : 1;
}
