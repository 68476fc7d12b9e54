/* iconv for libzbar on Windows, on Windows' own code pages.

   ZBar's QR decoder (zbar/qrcode/qrdectxt.c) turns the bytes of a code into UTF-8 with
   iconv; mingw-w64 has no iconv and Debian 12 has none built for it. This header is
   given to zbar's build in place of <iconv.h> (scripts/windows/build-qrlibs.sh) and
   carries the three functions itself, static, so that they are compiled into the one
   file that uses them and nothing else is linked or exported. It converts only into
   UTF-8 (all zbar asks for), from the character sets zbar names: UTF-8 (a check that
   the bytes are valid), ISO8859-1 to -9, -13 and -15, CP437, SJIS and BIG-5, through
   MultiByteToWideChar and WideCharToMultiByte. A character set Windows has no code
   page for (ISO8859-10, -11, -14, -16) cannot be opened, as with an iconv that lacks
   it. A conversion takes all of its input or fails: invalid or cut-short bytes are
   EILSEQ, too little room for the result E2BIG, and nothing is consumed or written.
   With ZBAR_CFG_BINARY set, zbar converts only text whose character set the code
   names (an ECI); the bytes of any other are given as they are.

   Part of libzbar's DLL and under its licence, the GNU Lesser General Public License,
   version 2.1 or (at your option) any later version. */
#ifndef KB_ZBAR_ICONV_H
#define KB_ZBAR_ICONV_H

#include <errno.h>
#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* From kernel32 (winnls.h), declared here so that <windows.h> does not reach zbar's
   decoder with its macros. */
__declspec(dllimport) int __stdcall MultiByteToWideChar(unsigned int code_page, unsigned long flags,
                                                        const char* bytes, int length,
                                                        wchar_t* wide, int wide_length);
__declspec(dllimport) int __stdcall WideCharToMultiByte(unsigned int code_page, unsigned long flags,
                                                        const wchar_t* wide, int wide_length,
                                                        char* bytes, int length,
                                                        const char* default_char,
                                                        int* default_used);

/* A conversion is the code page it reads, never (iconv_t)-1. */
typedef void* iconv_t;

/* The code page of a character set's name, or 0. */
static unsigned int kb_iconv_code_page(const char* name) {
    static const struct {
        const char* name;
        unsigned int code_page;
    } known[] = {
        {"UTF-8", 65001},     {"ISO8859-1", 28591}, {"ISO8859-2", 28592},  {"ISO8859-3", 28593},
        {"ISO8859-4", 28594}, {"ISO8859-5", 28595}, {"ISO8859-6", 28596},  {"ISO8859-7", 28597},
        {"ISO8859-8", 28598}, {"ISO8859-9", 28599}, {"ISO8859-13", 28603}, {"ISO8859-15", 28605},
        {"CP437", 437},       {"SJIS", 932},        {"BIG-5", 950},
    };
    size_t i;
    for (i = 0; i < sizeof known / sizeof *known; i++)
        if (strcmp(name, known[i].name) == 0) return known[i].code_page;
    return 0;
}

static iconv_t iconv_open(const char* to, const char* from) {
    unsigned int code_page = kb_iconv_code_page(from);
    if (strcmp(to, "UTF-8") != 0 || code_page == 0) {
        errno = EINVAL;
        return (iconv_t)-1;
    }
    return (iconv_t)(uintptr_t)code_page;
}

static size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left) {
    const unsigned int code_page = (unsigned int)(uintptr_t)cd;
    const unsigned long strict = 8; /* MB_ERR_INVALID_CHARS */
    wchar_t* wide;
    int length, wide_length, written;
    if (in == NULL || *in == NULL || *in_left == 0) return 0; /* no state to reset */
    if (*in_left > INT_MAX / 4) {
        errno = E2BIG;
        return (size_t)-1;
    }
    length = (int)*in_left;
    wide_length = MultiByteToWideChar(code_page, strict, *in, length, NULL, 0);
    if (wide_length <= 0) {
        errno = EILSEQ;
        return (size_t)-1;
    }
    wide = (wchar_t*)malloc((size_t)wide_length * sizeof *wide);
    if (wide == NULL) {
        errno = ENOMEM;
        return (size_t)-1;
    }
    MultiByteToWideChar(code_page, strict, *in, length, wide, wide_length);
    written = WideCharToMultiByte(65001, 0, wide, wide_length, NULL, 0, NULL, NULL);
    if (written <= 0 || (size_t)written > *out_left) {
        free(wide);
        errno = written <= 0 ? EILSEQ : E2BIG;
        return (size_t)-1;
    }
    WideCharToMultiByte(65001, 0, wide, wide_length, *out, written, NULL, NULL);
    free(wide);
    *in += length;
    *in_left = 0;
    *out += written;
    *out_left -= (size_t)written;
    return 0;
}

static int iconv_close(iconv_t cd) {
    (void)cd;
    return 0;
}

#endif
